#pragma once

#include <string>

namespace bw::game {

// A number with exactly one decimal and no leading zero before the point: 0.5 -> ".5",
// 4 -> "4.0", 0 -> ".0", -0.25 -> "-.3". Halves round away from zero, judged on the shortest
// decimal that reads back as the same float, so 0.45f gives ".5" as it reads.
std::string OneDecimal(float value);

}  // namespace bw::game
