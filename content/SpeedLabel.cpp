/*
 * Writes the speed of the object tagged kPlayer as a rounded whole number; both references are
 * fetched once in Start, and Update does nothing while either is missing.
 */
#include "content/SpeedLabel.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "game/common/SceneNames.h"

namespace bw::content {

void SpeedLabel::Start() {
  label_ = GetComponent<Text>();
  if (GameObject* truck = world().FindWithTag(game::tags::kPlayer))
    truck_ = truck->GetComponent<vehicle::ZVC_CarController>();
}

void SpeedLabel::Update() {
  if (!label_ || !truck_) return;
  label_->text = std::to_string(static_cast<int>(std::lround(truck_->speed))) + " km/h";
}

}  // namespace bw::content
