#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw {

// A scene's fog and ambient light as its data sets them: handed to the world's RenderSettings
// when the object wakes, so loading a scene brings its own weather.
class SceneEnvironment : public ComponentOf<SceneEnvironment> {
 public:
  ~SceneEnvironment() override;

  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
  float fogStartDistance = 0.f;
  float fogEndDistance = 300.f;
  Color ambientLight{0.25f, 0.25f, 0.28f, 1.f};

  void Apply() const;

  void Awake() override { Apply(); }
};

}  // namespace bw
