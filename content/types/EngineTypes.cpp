#include "content/types/ContentTypes.h"
#include "content/types/EngineTypeParts.h"

namespace bw::content {

void RegisterEngineTypes(TypeRegistry& types) {
  // Resources first: nothing depends on the order, but a printout reads better this way.
  RegisterEngineResources(types);
  RegisterEngineUiTypes(types);
  RegisterEngineRenderTypes(types);
  RegisterEngineCameraTypes(types);
  RegisterEnginePhysicsTypes(types);
  RegisterEngineAudioTypes(types);
}

}  // namespace bw::content
