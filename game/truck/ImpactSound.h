#pragma once

#include <string_view>

namespace bw::game {

// What a truck collision sounds like, chosen by the other object's name. The tests are
// case-sensitive: "Tree" or "Rock" get the ordinary crash.
enum class ImpactSound { Wood, Stone, Crash };

ImpactSound ClassifyImpact(std::string_view otherName);

// The argument of the "PlaySound" message to "Audier": 2 wood, 1 stone.
inline constexpr int kWoodSound = 2;
inline constexpr int kStoneSound = 1;

}  // namespace bw::game
