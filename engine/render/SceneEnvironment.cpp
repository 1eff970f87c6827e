/*
 * Copies a scene's fog and ambient values over those in its world's RenderSettings; later edits to
 * the fields need another Apply to take effect.
 */
#include "engine/render/SceneEnvironment.h"

#include "engine/render/RenderSettings.h"

namespace bw {

SceneEnvironment::~SceneEnvironment() = default;

void SceneEnvironment::Apply() const {
  RenderSettings& settings = RenderSettings::Of(world());
  settings.fog = fog;
  settings.fogColor = fogColor;
  settings.fogStartDistance = fogStartDistance;
  settings.fogEndDistance = fogEndDistance;
  settings.ambientLight = ambientLight;
}

}  // namespace bw
