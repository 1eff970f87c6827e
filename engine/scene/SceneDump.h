#pragma once

#include <string>

#include "engine/scene/DataJson.h"

namespace bw {

class Scene;
class TypeRegistry;

// A built scene as data: every object with its keys, each registered component with the value
// of every field the type table lists, and its children. Unregistered components are named
// only, so nothing the scene holds is hidden.
class SceneDump {
 public:
  static Json Of(const Scene& scene, const TypeRegistry& types);
  // Indented JSON with short lists of numbers on one line, so a vector reads as one.
  static std::string Text(const Json& dump);
};

}  // namespace bw
