#pragma once

#include <array>

#include "engine/core/Math.h"

namespace bw {

// The engine is left-handed and OpenAL right-handed, both y-up: mirroring z keeps left and
// right where the player sees them.
inline std::array<float, 3> ToAlSpace(Vector3 v) { return {v.x, v.y, -v.z}; }

}  // namespace bw
