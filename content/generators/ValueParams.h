#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Params.h"

namespace bw::content {

// A seed: a whole number from 0 up.
std::uint32_t ReadSeed(Params& p, std::string_view key, std::uint32_t fallback);
// A size or length that must be above zero; an error and the fallback otherwise.
float ReadPositive(Params& p, std::string_view key, float fallback);

}  // namespace bw::content
