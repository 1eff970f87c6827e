#include "content/SpeedLabel.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/common/SceneNames.h"
#include "vehicle/ZVC_CarController.h"

namespace bw::content {

void SpeedLabel::Update() {
  auto* label = GetComponent<Text>();
  GameObject* truck = world().FindWithTag(game::tags::kPlayer);
  auto* car = truck ? truck->GetComponent<vehicle::ZVC_CarController>() : nullptr;
  if (!label || !car) return;
  label->text = std::to_string(static_cast<int>(std::lround(car->speed))) + " km/h";
}

}  // namespace bw::content
