#include "engine/scene/DataCheck.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/DataBuildList.h"
#include "engine/scene/SceneBuilder.h"

namespace bw {

std::vector<std::string> DataCheck::Run(const std::vector<std::filesystem::path>& roots,
                                        std::shared_ptr<const TypeRegistry> types) {
  World world(WorldOptions{":memory:", 1, false, false});
  Resources& resources = Resources::Of(world);
  resources.SetRoots(roots);
  auto report = std::make_shared<DataReport>();
  SceneBuildOptions options;
  options.visuals = true;
  options.report = report;

  BuildList list;
  if (!DataBuildList::Read(resources, types, *report, list, options)) return report->errors();
  // Prefabs are checked on their own too, so one that no scene uses yet is still sound.
  for (const std::string& prefab : resources.List("prefabs", ".prefab"))
    list.AddNamed("prefab:" + prefab, [types, options, prefab](SceneSteps& steps) {
      SceneBuilder::AddPrefabSteps(steps, types, prefab, options);
    });
  const std::vector<std::string> names = list.names();
  world.scenes().SetBuildList(std::move(list));
  for (const std::string& name : names) {
    std::string failure;
    // The builder has reported why a scene could not be built; the scene itself is dropped.
    world.scenes().BuildDetached(name, failure);
  }
  // A prefab used several times repeats its faults once per copy: each is said once.
  std::vector<std::string> lines;
  for (const std::string& line : report->errors())
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  return lines;
}

}  // namespace bw
