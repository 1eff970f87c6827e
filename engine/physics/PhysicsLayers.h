#pragma once

#include <cstdint>

namespace bw {

constexpr int kLayerCount = 32;
constexpr int kIgnoreRaycastLayer = 2;
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast".
constexpr std::uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

// Whether queries report trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace bw
