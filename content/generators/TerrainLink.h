#pragma once

#include <functional>
#include <string>

#include "engine/scene/Params.h"

namespace bw::content {

class TerrainShape;

// Hands a generator the terrain it dresses, named by an object path (the object a Terrain
// generator filled). Generators run in the order the file lists them: when that terrain is not
// built yet, the work waits for a later build step, after every generator has had its turn. No
// terrain there at all is one error line, and the work is dropped.
class TerrainLink {
 public:
  // Reads the path from the parameter "terrain" (default "Terrain") of the generator named
  // `generator`. `work` must not touch `g` or its parameters: it may run after both are gone.
  static void With(GenerateContext& g, const std::string& generator, std::function<void(const TerrainShape&)> work);
};

}  // namespace bw::content
