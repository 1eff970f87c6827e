#pragma once

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/scene/DataReport.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace bw::content {

// Every component type, generator and resource maker the game's data can name, registered once
// for the process.
std::shared_ptr<const TypeRegistry> ContentTypes();

// The game's build list, read from the data the world's resources point at; false (with the
// faults reported) when it cannot be read.
bool ReadGameBuildList(World& world, DataReport& report, BuildList& out, const SceneBuildOptions& options = {});

// The parts of the table, one per layer.
void RegisterEngineTypes(TypeRegistry& types);     // engine components, file loaders, materials
void RegisterVehicleTypes(TypeRegistry& types);    // the vehicle package's components
void RegisterGameTypes(TypeRegistry& types);       // the game's own components
void RegisterGenerators(TypeRegistry& types);      // procedural meshes, textures, sounds, scenery
void RegisterSupportTypes(TypeRegistry& types);    // menus, load notices, impact sounds, package settings

}  // namespace bw::content
