/*
 * Turns the truck's drive state into a label each frame. Start finds the text and the truck, and
 * with either missing nothing is written.
 */
#include "game/truck/GearInfo.h"

#include <string>

#include "game/common/SceneError.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

namespace {
// The order decides when several flags are set: park beats reverse, reverse beats heavy drive, and
// heavy drive beats neutral. With none set, the zero-based gear is counted from one, so
// currentGear 2 reads "D3".
std::string Label(const ZVC_CarControllerV3& car) {
  if (car.ParkPos) return "P";
  if (car.reversele) return "R";
  if (car.applyEngineTorqueToExtraRearWheelColliders) return "H";
  if (car.NullPos) return "N";
  // Appended rather than prepended: GCC 12 misreads the prepend as an overlapping copy.
  return std::string("D").append(std::to_string(car.currentGear + 1));
}
}  // namespace

void GearInfo::Start() {
  txt = GetComponent<Text>();
  myc = PlayerTruck(world());
  if (!txt) SceneError(*this, "GearInfo has no Text on its object; the gear label stays blank");
  if (!myc) SceneError(*this, "no truck tagged Player; the gear label stays blank");
}

void GearInfo::Update() {
  if (txt && myc) txt->text = Label(*myc);
}

}  // namespace bw::game
