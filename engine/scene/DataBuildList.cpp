/*
 * Reads the scene list from its data file, checks its shape and registers a build recipe for each
 * entry. Indexed scenes are added first and named ones after. A fault among the indexed scenes
 * stops the reading, while one among the named scenes costs just that entry.
 */
#include "engine/scene/DataBuildList.h"

#include <set>

#include "engine/core/Resources.h"
#include "engine/scene/DataJson.h"

namespace bw {

// On false, `out` may already hold the indexed scenes that came before the faulty one.
bool DataBuildList::Read(const Resources& resources, std::shared_ptr<const TypeRegistry> types, DataReport& report,
                         BuildList& out, const SceneBuildOptions& options) {
  std::string error;
  auto text = resources.Read(kFile, &error);
  if (!text) {
    report.Error(std::string(kFile) + ": " + error);
    return false;
  }
  auto json = ParseDataJson(*text, error);
  if (!json) {
    report.Error(std::string(kFile) + ": " + error);
    return false;
  }
  if (!json->is_object() || !json->contains("scenes") || !(*json)["scenes"].is_array()) {
    report.Error(std::string(kFile) + ": expected {\"scenes\": [...], \"byName\": [...]}");
    return false;
  }
  for (const auto& [key, value] : json->items())
    if (key != "scenes" && key != "byName") report.Error(std::string(kFile) + ": unknown key \"" + key + "\"");

  // Shared by both arrays, so a named scene cannot repeat an indexed one. A name counts as seen
  // even if its file then proves to be missing.
  std::set<std::string> seen;
  auto entry = [&](const Json& e, const std::string& where, std::string& name, std::string& file) {
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("file") ||
        !e["file"].is_string()) {
      report.Error(std::string(kFile) + ": " + where + ": expected {\"name\": ..., \"file\": ...}, got " + Brief(e));
      return false;
    }
    name = e["name"].get<std::string>();
    file = e["file"].get<std::string>();
    if (!seen.insert(name).second) {
      report.Error(std::string(kFile) + ": " + where + ": scene \"" + name + "\" is listed twice");
      return false;
    }
    if (!resources.Exists(file)) {
      report.Error(std::string(kFile) + ": " + where + ": no scene file \"" + file + "\"");
      return false;
    }
    return true;
  };
  // The recipe runs after this function may have returned, so it holds its own copies of the
  // options and file name and a share in the type registry.
  auto recipe = [types, options](std::string file) {
    return [types, options, file](SceneSteps& steps) { SceneBuilder::AddSteps(steps, types, file, options); };
  };

  const Json& indexed = (*json)["scenes"];
  for (size_t i = 0; i < indexed.size(); ++i) {
    std::string name, file;
    if (!entry(indexed[i], "scenes[" + std::to_string(i) + "]", name, file)) {
      // A hole would shift every later index; the rest of the list cannot be trusted.
      return false;
    }
    out.Add(name, recipe(file));
  }
  // "byName" is optional, and faults in it do not make the read fail, since no index depends on
  // these entries.
  if (json->contains("byName")) {
    const Json& named = (*json)["byName"];
    if (!named.is_array()) {
      report.Error(std::string(kFile) + ": \"byName\" must be an array");
    } else {
      for (size_t i = 0; i < named.size(); ++i) {
        std::string name, file;
        if (entry(named[i], "byName[" + std::to_string(i) + "]", name, file)) out.AddNamed(name, recipe(file));
      }
    }
  }
  return true;
}

}  // namespace bw
