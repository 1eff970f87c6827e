#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/scene/DataReport.h"

namespace bw {

class Scene;
class TypeRegistry;
class World;

struct SceneBuildOptions {
  // Make what only drawing needs (meshes, materials, scenery generators). Unset: when the world
  // has a renderer.
  std::optional<bool> visuals;
  // Objects made per build step, so a loading bar moves and no frame stalls.
  int objectsPerStep = 48;
  // Keep every fault in this report (the data check) besides logging it.
  std::shared_ptr<DataReport> report;
};

// Builds a scene file into the scene under construction in the scene manager's steps: read and
// expand the file, make the objects a bounded number per step, resolve references, run the
// generators (each in steps of its own), then check the built components. A file that cannot
// be used at all fails the load; lesser faults give one error line each and leave the part out.
class SceneBuilder {
 public:
  static void AddSteps(SceneSteps& steps, std::shared_ptr<const TypeRegistry> types, std::string file,
                       SceneBuildOptions options = {});
  // One copy of a prefab as the scene's only root, for the data check and tests.
  static void AddPrefabSteps(SceneSteps& steps, std::shared_ptr<const TypeRegistry> types, std::string file,
                             SceneBuildOptions options = {});
};

}  // namespace bw
