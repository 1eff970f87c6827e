#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/scene/DataReport.h"
#include "engine/scene/SceneBuilder.h"

namespace bw {

class Resources;
class TypeRegistry;

// The build list as data ("scenes.json"):
//   {"scenes": [{"name": "StartScreen", "file": "scenes/start.scene"}, ...],   // index = place
//    "byName": [{"name": "Loading", "file": "scenes/loading.scene"}]}          // no index
// Each entry's recipe builds its file with the scene builder.
class DataBuildList {
 public:
  static constexpr const char* kFile = "scenes.json";

  // False (with the faults reported) when the list cannot be read; entries with faults are
  // reported and left out.
  static bool Read(const Resources& resources, std::shared_ptr<const TypeRegistry> types, DataReport& report,
                   BuildList& out, const SceneBuildOptions& options = {});
};

}  // namespace bw
