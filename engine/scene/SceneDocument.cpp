/*
 * Turns scene and prefab JSON into trees of SceneNodes with the prefab instances resolved.
 * LoadScene, LoadPrefab and ExpandInstance lead into Expand, which for an instance copies the
 * prefab from the per-document cache, merges the overrides and then the instance's own keys into
 * the copy, and expands that copy in turn. A false result has gone through Fatal and stops the
 * load. Lesser faults are reported, and a node that is left out keeps a null desc, by which the
 * callers drop it. Merging also records in the node which file a value came from.
 */
#include "engine/scene/SceneDocument.h"

#include <algorithm>

#include "engine/core/Resources.h"

namespace bw {

namespace {

// The two "$" keys are accepted here because merging writes them into nodes that Expand checks
// afterwards.
constexpr const char* kObjectKeys[] = {"name",  "tag",        "layer",    "active",   "position", "rotation",
                                       "scale", "components", "children", "instance", "overrides", "generate",
                                       kFromKey, kFileKey};

bool KnownKey(const std::string& key) {
  return std::any_of(std::begin(kObjectKeys), std::end(kObjectKeys), [&](const char* k) { return key == k; });
}

// Empty parts are dropped: "Cab//Seat/" gives Cab and Seat, and "" gives an empty list, which
// ApplyOverride takes to mean the node itself.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Remembers which file wrote a merged value, so its faults name that file.
void NoteOrigin(Json& node, const std::string& key, const std::string& origin) {
  if (!node.contains(kFromKey) || !node[kFromKey].is_object()) node[kFromKey] = Json::object();
  node[kFromKey][key] = origin;
}

// Merges a patch written in `origin` into an object node: plain keys replace, component fields
// merge, a component set to null goes, children are added, overrides of a nested instance merge
// by path. (An ordered object is a vector: references into the node are not held across adds.)
void MergePatch(Json& node, const Json& patch, const std::string& origin) {
  // Keys whose origin is noted after the loop. Merging {"components": {"Light": {"range": 5}}}
  // into a node without a Light records "Light" and "Light.range"; if the Light was there already,
  // it records just "Light.range", so the component stays credited to its first file.
  std::vector<std::string> written;
  for (const auto& [key, value] : patch.items()) {
    if (key == kFromKey || key == kFileKey) continue;
    if (key == "components" && value.is_object()) {
      if (!node["components"].is_object()) node["components"] = Json::object();
      for (const auto& [type, fields] : value.items()) {
        Json& components = node["components"];
        if (fields.is_null()) {
          components.erase(type);
          continue;
        }
        // A component that is new, or is not an object on both sides, starts afresh here.
        // Otherwise the existing fields stay and the loop below replaces those the patch names.
        if (!(components.contains(type) && components[type].is_object() && fields.is_object())) {
          components[type] = fields.is_object() ? Json::object() : fields;
          written.push_back(type);
        }
        if (!fields.is_object()) continue;
        for (const auto& [field, v] : fields.items()) {
          node["components"][type][field] = v;
          written.push_back(type + "." + field);
        }
      }
    } else if (key == "children" && value.is_array()) {
      if (!node["children"].is_array()) node["children"] = Json::array();
      for (const auto& child : value) {
        Json& added = node["children"].emplace_back(child);
        // A patch held back for a nested instance can be merged more than once on its way down.
        // The child keeps the file noted first, which is the one that wrote it.
        if (added.is_object() && !added.contains(kFileKey)) added[kFileKey] = origin;
      }
    } else if (key == "overrides" && value.is_object() && node.contains("overrides") && node["overrides"].is_object()) {
      for (const auto& [path, p] : value.items()) {
        if (node["overrides"].contains(path)) MergePatch(node["overrides"][path], p, origin);
        else node["overrides"][path] = p;
      }
    } else {
      node[key] = value;
      written.push_back(key);
    }
  }
  for (const std::string& key : written) NoteOrigin(node, key, origin);
}

// Applies an override at a path of names below `node`. A path that enters a nested instance
// becomes an override of that instance, applied when it is expanded.
bool ApplyOverride(Json& node, const std::vector<std::string>& path, size_t at, const Json& patch,
                   const std::string& origin) {
  // The path is used up, so this node is the one the patch is for.
  if (at == path.size()) {
    MergePatch(node, patch, origin);
    return true;
  }
  if (node.contains("instance")) {
    // The nested prefab's objects are not in this node yet, so the remaining names are joined
    // again and stored. For Truck/Cab/Seat with Truck an instance, `at` is 1 and the stored path
    // is "Cab/Seat". True here means handed on; whether the path exists shows when that instance
    // is expanded.
    std::string rest;
    for (size_t i = at; i < path.size(); ++i) rest += (rest.empty() ? "" : "/") + path[i];
    Json wrapped = Json::object();
    wrapped["overrides"] = Json::object();
    wrapped["overrides"][rest] = patch;
    // With an object in place, MergePatch combines patches path by path instead of replacing the
    // whole "overrides" value.
    if (!node.contains("overrides") || !node["overrides"].is_object()) node["overrides"] = Json::object();
    MergePatch(node, wrapped, origin);
    return true;
  }
  if (!node.contains("children") || !node["children"].is_array()) return false;
  // The first child with a matching name is taken; a later sibling of the same name is not tried,
  // even if the rest of the path fails below the first.
  for (Json& child : node["children"])
    if (child.is_object() && child.value("name", std::string()) == path[at]) return ApplyOverride(child, path, at + 1, patch, origin);
  return false;
}

}  // namespace

// Returns false so that a caller can report and give up in one statement. fatal_ keeps the first
// line; later ones go to the report alone.
bool SceneDocument::Fatal(DataReport& report, std::string line) {
  if (fatal_.empty()) fatal_ = line;
  report.Error(std::move(line));
  return false;
}

// Null means that Fatal has been called. The returned pointer stays valid while nested expansion
// loads further prefabs, because inserting into a std::map does not move its entries.
const Json* SceneDocument::Prefab(const std::string& name, DataReport& report, const std::string& from) {
  if (auto it = prefabs_.find(name); it != prefabs_.end()) return &it->second;
  std::string error;
  auto text = resources_.Read(name, &error);
  if (!text) {
    Fatal(report, from + ": " + error);
    return nullptr;
  }
  auto json = ParseDataJson(*text, error);
  if (!json) {
    Fatal(report, name + ": " + error);
    return nullptr;
  }
  if (!json->is_object()) {
    Fatal(report, name + ": a prefab is one object, got " + Brief(*json));
    return nullptr;
  }
  return &prefabs_.emplace(name, std::move(*json)).first->second;
}

// `prefabs` is the stack of prefabs being expanded at this moment, not a list of those used so
// far, so two sibling instances of one prefab are no cycle. `out` is left untouched when the node
// is skipped.
bool SceneDocument::Expand(const Json& node, const std::string& parentFile, const std::string& parentPath,
                           std::vector<std::string>& prefabs, DataReport& report, SceneNode& out) {
  // A child added by a merge names its own file, and its descendants inherit that through the
  // `file` passed down.
  const std::string file = node.is_object() && node.contains(kFileKey) && node[kFileKey].is_string()
                               ? node[kFileKey].get<std::string>()
                               : parentFile;
  std::string here = parentPath.empty() ? std::string("(root)") : parentPath;
  if (node.is_object() && node.contains("name") && node["name"].is_string())
    here = parentPath.empty() ? node["name"].get<std::string>() : parentPath + "/" + node["name"].get<std::string>();
  else if (node.is_object() && node.contains("instance") && node["instance"].is_string())
    here = (parentPath.empty() ? std::string() : parentPath + "/") + node["instance"].get<std::string>();
  if (!node.is_object()) {
    report.Error(file + ": " + here + ": expected an object, got " + Brief(node));
    return true;  // left out; the rest of the scene is still good
  }
  for (const auto& [key, value] : node.items())
    if (!KnownKey(key)) report.Error(file + ": " + here + ": unknown key \"" + key + "\"");

  if (node.contains("instance")) {
    const Json& instance = node["instance"];
    if (!instance.is_string()) {
      report.Error(file + ": " + here + ": \"instance\" must name a prefab, got " + Brief(instance));
      return true;
    }
    const std::string prefab = instance.get<std::string>();
    // The chain in the error shows the way round: a.prefab holding b.prefab holding a.prefab reads
    // "a.prefab -> b.prefab -> a.prefab".
    if (std::find(prefabs.begin(), prefabs.end(), prefab) != prefabs.end()) {
      std::string chain;
      for (const auto& p : prefabs) chain += p + " -> ";
      return Fatal(report, file + ": " + here + ": prefab cycle: " + chain + prefab);
    }
    const Json* source = Prefab(prefab, report, file + ": " + here);
    if (!source) return false;
    // Changes go into a copy, since the cached prefab serves later instances too.
    Json copy = *source;
    if (node.contains("overrides")) {
      const Json& overrides = node["overrides"];
      if (!overrides.is_object()) {
        report.Error(file + ": " + here + ": \"overrides\" must map paths to changes, got " + Brief(overrides));
      } else {
        for (const auto& [path, patch] : overrides.items()) {
          if (!patch.is_object()) {
            report.Error(file + ": " + here + ": override \"" + path + "\" must be an object, got " + Brief(patch));
            continue;
          }
          // "." addresses the prefab's root through an empty path. A path that fits nothing costs
          // that one override; the instance is still built.
          if (!ApplyOverride(copy, path == "." ? std::vector<std::string>{} : Split(path), 0, patch, file))
            report.Error(file + ": " + here + ": override: no object \"" + path + "\" in " + prefab);
        }
      }
    }
    // What is left after these two keys go is the instance's own name, transform, components and
    // children. It is merged after the overrides, so it wins over a "." override of the same key.
    Json own = node;
    own.erase("instance");
    own.erase("overrides");
    MergePatch(copy, own, file);
    prefabs.push_back(prefab);
    // The parent path starts empty because paths inside a prefab are relative to its root. If the
    // prefab's root is itself an instance, this call resolves it in the same way.
    const bool ok = Expand(copy, prefab, "", prefabs, report, out);
    prefabs.pop_back();
    out.instanceRoot = true;
    return ok;
  }

  const std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
  // The object is still built, with an empty name.
  if (name.empty()) report.Error(file + ": " + here + ": an object needs a \"name\"");
  out.file = file;
  out.path = parentPath.empty() ? name : parentPath + "/" + name;
  out.desc = node;
  out.desc.erase("children");
  if (!node.contains("children")) return true;
  const Json& children = node["children"];
  if (!children.is_array()) {
    report.Error(file + ": " + out.path + ": \"children\" must be an array, got " + Brief(children));
    return true;
  }
  for (const auto& child : children) {
    SceneNode built;
    if (!Expand(child, file, out.path, prefabs, report, built)) return false;
    // A null desc marks a child that was reported and left out.
    if (!built.desc.is_null()) out.children.push_back(std::move(built));
  }
  return true;
}

bool SceneDocument::LoadScene(std::string_view file, DataReport& report, std::vector<SceneNode>& roots) {
  const std::string name(file);
  std::string error;
  auto text = resources_.Read(name, &error);
  if (!text) return Fatal(report, name + ": " + error);
  auto json = ParseDataJson(*text, error);
  if (!json) return Fatal(report, name + ": " + error);
  if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array())
    return Fatal(report, name + ": a scene is {\"objects\": [...]}");
  for (const auto& [key, value] : json->items())
    if (key != "objects") report.Error(name + ": unknown key \"" + key + "\"");
  std::vector<std::string> prefabs;
  for (const auto& node : (*json)["objects"]) {
    SceneNode built;
    // On a fatal fault `roots` keeps the objects expanded before it, so the caller must go by the
    // result and not by the list.
    if (!Expand(node, name, "", prefabs, report, built)) return false;
    if (!built.desc.is_null()) roots.push_back(std::move(built));
  }
  return true;
}

bool SceneDocument::LoadPrefab(std::string_view file, DataReport& report, SceneNode& root) {
  // Wrapping the name in an instance node puts a prefab through the same cache, cycle check and
  // merge as one placed in a scene, and marks its root with instanceRoot.
  Json instance = Json::object();
  instance["instance"] = std::string(file);
  return ExpandInstance(instance, std::string(file), report, root);
}

bool SceneDocument::ExpandInstance(const Json& node, const std::string& file, DataReport& report, SceneNode& out) {
  std::vector<std::string> prefabs;
  return Expand(node, file, "", prefabs, report, out);
}

}  // namespace bw
