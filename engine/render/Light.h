#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw {

enum class LightShadows { None, Hard, Soft };

// A directional light (the sun): it shines along the object's forward axis. The renderer lights
// the scene with the first enabled one it finds; shadows need quality level 2 or more.
class Light : public ComponentOf<Light> {
 public:
  ~Light() override;

  Color color = Color::white();
  float intensity = 1.f;
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 1.f;  // 0 leaves shadowed ground as bright as lit ground
};

}  // namespace bw
