/*
 * Loads a language table and looks strings up in it, passing faults through a per-world set so
 * that each distinct line is logged once.
 */
#include "game/story/LangManager.h"

#include <set>
#include <vector>

#include "engine/core/PerWorld.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace bw::game {

namespace {
struct SaidLines {
  std::set<std::string> lines;
};
}  // namespace

void LangErrorOnce(World& world, const std::string& line) {
  // The insert reports false for a line already in the set, which keeps repeats silent.
  if (PerWorld<SaidLines>::Of(world).lines.insert(line).second) world.log().Error(line);
}

void LangManager::Load(World& world, const std::string& language) {
  std::vector<std::string> faults;
  table_ = LangTable::Load(Resources::Of(world), language, faults);
  for (const std::string& line : faults) LangErrorOnce(world, line);
}

std::string LangManager::Get(World& world, const std::string& key) const {
  if (const std::string* found = table_.Find(key)) return *found;
  // The language is also empty before the first Load.
  if (!table_.language().empty()) LangErrorOnce(world, "The specified string does not exist: " + key);
  return "";
}

}  // namespace bw::game
