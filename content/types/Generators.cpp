/*
 * Registers the generators on one registry in a fixed order: textures, sounds, meshes, then
 * scenery.
 */
#include "content/generators/Registration.h"
#include "content/types/ContentTypes.h"

namespace bw::content {

void RegisterGenerators(TypeRegistry& types) {
  RegisterTextureGenerators(types);
  RegisterSoundGenerators(types);
  RegisterMeshGenerators(types);
  RegisterSceneryGenerators(types);
}

}  // namespace bw::content
