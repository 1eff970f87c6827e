#pragma once

#include <memory>

#include "engine/core/Texture.h"

namespace bw::content {

// A truck's steering wheel seen face on: a thick dark rim with an orange band at the top, so its
// turn reads at a glance, three spokes (left, right, down) and a hub, outlined in white against
// the scenery; transparent around it. Square, the wheel filling it.
std::shared_ptr<Texture> SteeringWheelTexture();

}  // namespace bw::content
