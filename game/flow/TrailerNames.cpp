/*
 * Checks one trailer's name in two steps: against the game's own store keys, then against the
 * trailers that come before it under the same root. Both faults can be returned together.
 */
#include "game/flow/TrailerNames.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/StoreKeys.h"
#include "vehicle/ZVC_TruckTrailer.h"

namespace bw::game {

std::vector<std::string> TrailerNameFaults(const vehicle::ZVC_TruckTrailer& trailer) {
  std::vector<std::string> faults;
  const std::string& name = trailer.gameObject().name;
  if (IsGameKey(name))
    faults.push_back("trailer named \"" + name +
                     "\", a key the game stores; the checkpoint keeps each trailer's number under its name, "
                     "so rename the trailer");
  // Inactive trailers too: a stage may switch one on.
  GameObject& truck = trailer.transform().root().gameObject();
  for (const vehicle::ZVC_TruckTrailer* other : truck.GetComponentsInChildren<vehicle::ZVC_TruckTrailer>(true)) {
    // Stopping at this trailer leaves the first holder of a name without a fault. Of three with
    // the same name, the second and third each get one line.
    if (other == &trailer) break;
    if (other->gameObject().name == name) {
      faults.push_back("another trailer under \"" + truck.name + "\" is named \"" + name +
                       "\" too; the checkpoint could not tell them apart, so rename one");
      break;
    }
  }
  return faults;
}

}  // namespace bw::game
