/*
 * Two command-line tools that work on the data files and return an exit status. CheckData collects
 * the lines of three checks in one list before printing any, so a fault in one does not keep the
 * others from running. DumpScene needs a World, set up in a fixed order: resource roots, then the
 * build list read through them, then the scene looked up in that list. It writes the scene to
 * `out` and its complaints to `err`, so the dump can be piped on its own.
 */
#include "app/DataTools.h"

#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/SceneDump.h"
#include "game/publisher/ADList.h"
#include "game/story/LangTable.h"

namespace bw::app {

namespace {

// The string table is read by the game's labels rather than built like a scene, so it is looked
// at on its own.
void CheckStringTable(const std::vector<std::filesystem::path>& roots, std::vector<std::string>& faults) {
  Resources resources;
  resources.SetRoots(roots);
  std::string error;
  const std::optional<std::string> xml = resources.Read(game::LangTable::kResource, &error);
  // Without the text there is nothing to check, so an unreadable table gives one line naming the
  // resource.
  if (!xml) {
    faults.push_back(std::string(game::LangTable::kResource) + ": " + error);
    return;
  }
  for (std::string& line : game::LangTable::Check(*xml)) faults.push_back(std::move(line));
}

// The ad record is read by the ad manager at run time; a broken one would quietly turn every
// control into an anywhere-ad control.
void CheckAdRecord(const std::vector<std::filesystem::path>& roots, std::vector<std::string>& faults) {
  Resources resources;
  resources.SetRoots(roots);
  std::string error;
  if (const std::optional<std::string> json = resources.Read(game::ADList::kResource, &error)) {
    // One string serves both steps: text from a failed read stays for the test below, while a
    // successful read starts Parse with an empty one. The parsed record itself is not needed.
    error.clear();
    game::ADList::Parse(*json, error);
  }
  if (!error.empty()) faults.push_back(std::string(game::ADList::kResource) + ": " + error);
}

}  // namespace

int CheckData(const std::vector<std::filesystem::path>& roots, std::ostream& out) {
  std::vector<std::string> faults = DataCheck::Run(roots, content::ContentTypes());
  CheckStringTable(roots, faults);
  CheckAdRecord(roots, faults);
  for (const std::string& line : faults) out << line << '\n';
  if (faults.empty()) out << "data: no faults\n";
  return faults.empty() ? 0 : 1;
}

int DumpScene(const std::vector<std::filesystem::path>& roots, const std::string& name, std::ostream& out,
              std::ostream& err) {
  // The in-memory name takes the place of a store file, so a dump does not touch the player's
  // progress.
  World world(WorldOptions{":memory:", 1, false, true});
  Resources::Of(world).SetRoots(roots);
  DataReport report;
  SceneBuildOptions options;
  options.visuals = true;
  BuildList list;
  if (!content::ReadGameBuildList(world, report, list, options)) {
    for (const auto& line : report.errors()) err << line << '\n';
    return 1;
  }
  world.scenes().SetBuildList(std::move(list));
  std::string failure;
  auto scene = world.scenes().BuildDetached(name, failure);
  // Printed before the result is tested, so warnings from a scene that did build are seen too;
  // they do not change the exit status.
  for (const auto& line : world.log().Captured())
    if (line.level != LogLevel::Info) err << line.text << '\n';
  if (!scene) {
    err << "bogwood: scene '" << name << "' cannot be built: " << failure << '\n';
    return 1;
  }
  out << SceneDump::Text(SceneDump::Of(*scene, *content::ContentTypes())) << '\n';
  return 0;
}

}  // namespace bw::app
