#pragma once

#include "engine/scene/TypeRegistry.h"

namespace bw::content {

// The engine's part of the type table, by subsystem; RegisterEngineTypes calls them all.
void RegisterEngineUiTypes(TypeRegistry& types);
void RegisterEngineRenderTypes(TypeRegistry& types);
void RegisterEngineCameraTypes(TypeRegistry& types);
void RegisterEnginePhysicsTypes(TypeRegistry& types);
void RegisterEngineAudioTypes(TypeRegistry& types);
// File loaders for pictures, sounds and materials, and the maker of inline materials.
void RegisterEngineResources(TypeRegistry& types);

}  // namespace bw::content
