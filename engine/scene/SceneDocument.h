#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/DataJson.h"
#include "engine/scene/DataReport.h"

namespace bw {

class Resources;

// Kept in a merged node: which file wrote each value ("Type.field" or key -> file), and which
// file an added child comes from. Not written by authors.
inline constexpr const char* kFromKey = "$from";
inline constexpr const char* kFileKey = "$file";

// One object as data describes it, once prefab instances are expanded and their overrides
// applied: its own keys (name, tag, layer, active, position, rotation, scale, components,
// generate) and its children.
struct SceneNode {
  std::string file;  // the file that describes it, for error lines
  std::string path;  // its path inside that file
  Json desc;         // without "children"
  std::vector<SceneNode> children;
  bool instanceRoot = false;  // the root of a prefab's copy: paths written inside it start here
};

// Reads scene files ({"objects": [...]}) and prefab files (one object) into object trees.
// An instance ({"instance": "prefabs/truck.prefab", "overrides": {"Cab/Seat": {...}}, plus any
// of the object keys, components and children of its own}) is the prefab's tree with the
// overrides merged in: a value replaces the prefab's, a component's fields merge field by field,
// a component set to null is removed, children are added.
class SceneDocument {
 public:
  explicit SceneDocument(const Resources& resources) : resources_(resources) {}

  // The roots of a scene file. False when the file cannot be used at all (missing, not JSON,
  // a missing prefab or a prefab cycle); lesser faults are reported and left out.
  bool LoadScene(std::string_view file, DataReport& report, std::vector<SceneNode>& roots);
  // A prefab's expanded tree, for templates and the data check.
  bool LoadPrefab(std::string_view file, DataReport& report, SceneNode& root);
  // An instance node written in `file`, expanded.
  bool ExpandInstance(const Json& node, const std::string& file, DataReport& report, SceneNode& out);

  const std::string& fatal() const { return fatal_; }

 private:
  bool Expand(const Json& node, const std::string& file, const std::string& parentPath,
              std::vector<std::string>& prefabs, DataReport& report, SceneNode& out);
  const Json* Prefab(const std::string& name, DataReport& report, const std::string& from);
  bool Fatal(DataReport& report, std::string line);

  const Resources& resources_;
  std::map<std::string, Json, std::less<>> prefabs_;  // read once per document
  std::string fatal_;
};

}  // namespace bw
