/*
 * Reads raw store values into level and stage numbers that stay within the stage counts given at
 * construction. HighestOpen is the base: Done and Continue both build on it, so a locked level has
 * nothing done and cannot be continued. OddValues runs the same readings again and words a line
 * where the stored value and its reading differ. Nothing here writes to the store, which is held
 * by reference and must outlive this object.
 */
#include "game/flow/StoredProgress.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Store.h"
#include "engine/render/QualitySettings.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"

namespace bw::game {

namespace {
std::string LevelKey(int level) { return Numbered(keys::kLevelPrefix, level); }
}  // namespace

StoredProgress::StoredProgress(const Store& store, std::vector<int> stageCounts)
    : store_(store), stageCounts_(std::move(stageCounts)) {}

// A key that is present but yields no whole number counts as a fraction; a missing key does not.
bool StoredProgress::IsFraction(const std::string& key) const {
  return store_.HasKey(key) && !store_.FindInt(key);
}

int StoredProgress::Whole(const std::string& key) const { return store_.FindInt(key).value_or(0); }

// Levels count from 1 and the vector from 0. An unknown level has 0 stages, which HighestOpen
// takes as locked.
int StoredProgress::stages(int level) const {
  return level >= 1 && level <= levels() ? stageCounts_[static_cast<size_t>(level - 1)] : 0;
}

// For a level of 3 stages, a stored 1 gives 1, 7 gives 2, a fraction gives 0, and -2 or a missing
// key gives -1.
int StoredProgress::HighestOpen(int level) const {
  const std::string key = LevelKey(level);
  if (stages(level) == 0 || !store_.HasKey(key)) return -1;
  const int value = Whole(key);
  if (value < 0) return -1;
  return std::min(value, stages(level) - 1);
}

// With 4 stages and a stored 3, this gives 4 if the next level's key exists and 3 if not. A stored
// 1 gives 1 either way. For the last level the key looked up is one past levels().
int StoredProgress::Done(int level) const {
  const int open = HighestOpen(level);
  if (open < 0) return 0;
  // The next level opens when this one's last stage is done; a lesson may open it earlier, so
  // only a level that has reached its last stage counts as done through it.
  if (open == stages(level) - 1 && store_.HasKey(LevelKey(level + 1))) return stages(level);
  return open;
}

int StoredProgress::LevelOfLastPlayed() const {
  // The fraction test comes first because Whole would turn a fraction into build index 0.
  if (!store_.HasKey(keys::kPlayedLastlevel) || IsFraction(keys::kPlayedLastlevel)) return 0;
  const int level = scenes::LevelOfBuildIndex(Whole(keys::kPlayedLastlevel));
  return level >= 1 && level <= levels() ? level : 0;
}

std::optional<StoredProgress::Resume> StoredProgress::Continue() const {
  const int level = LevelOfLastPlayed();
  // A locked level must leave here: its -1 would put the clamp's upper bound below its lower one,
  // which std::clamp does not allow.
  if (level == 0 || HighestOpen(level) < 0) return std::nullopt;
  const int stage = std::clamp(Whole(keys::kStage), 0, HighestOpen(level));
  return Resume{scenes::BuildIndexOfLevel(level), stage};
}

std::vector<std::string> StoredProgress::OddValues(int sceneCount) const {
  std::vector<std::string> lines;
  // Tests and reports in one go: true means the line is already added, so callers skip their range
  // checks and a key does not get two lines.
  auto fraction = [&](const char* key, const std::string& reading) {
    if (!IsFraction(key)) return false;
    lines.push_back(std::string(key) + " holds a fraction where a whole number belongs; " + reading);
    return true;
  };

  if (!fraction(keys::kQlty, "quality level 0 is used") && store_.HasKey(keys::kQlty)) {
    const int q = Whole(keys::kQlty);
    if (q < QualitySettings::kLowest || q > QualitySettings::kHighest)
      lines.push_back("Qlty " + std::to_string(q) + " is no quality level; level " +
                      std::to_string(std::clamp(q, QualitySettings::kLowest, QualitySettings::kHighest)) + " is used");
  }

  if (!fraction(keys::kLoadLevel, "it is written afresh before any scene loads") && store_.HasKey(keys::kLoadLevel)) {
    const int index = Whole(keys::kLoadLevel);
    if (index < 0 || index >= sceneCount)
      lines.push_back("LoadLevel " + std::to_string(index) +
                      " names no scene; it is written afresh before any scene loads");
  }

  // Goes one past the last level because Done reads that key too. It has no stage count, so only a
  // fraction or a negative value is odd there.
  for (int level = 1; level <= levels() + 1; ++level) {
    const std::string key = LevelKey(level);
    if (!store_.HasKey(key)) continue;
    if (fraction(key.c_str(), "it reads as 0")) continue;
    const int value = Whole(key);
    if (value < 0)
      lines.push_back(key + " " + std::to_string(value) + " is below 0; level " + std::to_string(level) +
                      " stays locked");
    else if (level <= levels() && value >= stages(level))
      lines.push_back(key + " " + std::to_string(value) + " is past level " + std::to_string(level) +
                      "'s last stage; only its " + std::to_string(stages(level)) + " stages open");
  }

  if (store_.HasKey(keys::kPlayedLastlevel)) {
    // After a fraction is reported the else branch still runs, but LevelOfLastPlayed gives 0 then,
    // so no second line follows.
    if (!fraction(keys::kPlayedLastlevel, "there is nothing to continue") && LevelOfLastPlayed() == 0)
      lines.push_back("PlayedLastlevel " + std::to_string(Whole(keys::kPlayedLastlevel)) +
                      " names no level; there is nothing to continue");
    else if (const int level = LevelOfLastPlayed(); level > 0 && HighestOpen(level) < 0)
      lines.push_back("PlayedLastlevel names level " + std::to_string(level) +
                      ", which is locked; there is nothing to continue");
  }

  // A stage can only be judged against a level that can be continued. With stages 0 to 2 open, a
  // stored 6 is reported as continuing at 2.
  if (!fraction(keys::kStage, "it reads as 0") && store_.HasKey(keys::kStage))
    if (const std::optional<Resume> resume = Continue()) {
      const int stored = Whole(keys::kStage);
      if (stored != resume->stage)
        lines.push_back("Stage " + std::to_string(stored) + " is not open in level " +
                        std::to_string(scenes::LevelOfBuildIndex(resume->buildIndex)) + "; continue opens stage " +
                        std::to_string(resume->stage));
    }

  if (IsFraction(keys::kMoney)) lines.push_back("Money holds a fraction where a whole number belongs; it reads as 0");
  return lines;
}

}  // namespace bw::game
