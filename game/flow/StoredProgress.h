#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bw {
class Store;
}

namespace bw::game {

// The progress keys as the main menu reads them. "Level" + n holding s opens stages 0..s of
// level n and says 0..s-1 are done; the next level's key appears once the last stage is done.
// Values a store should never hold (negative, past the last stage, fractions) are read so that
// they open nothing a player has not reached; OddValues names each one.
class StoredProgress {
 public:
  // stageCounts[n - 1] is the number of stages of level n.
  StoredProgress(const Store& store, std::vector<int> stageCounts);

  int levels() const { return static_cast<int>(stageCounts_.size()); }
  int stages(int level) const;
  // The highest stage of the level a player may open, or -1 while it is locked.
  int HighestOpen(int level) const;
  int Done(int level) const;

  struct Resume {
    int buildIndex;
    int stage;
  };
  // Where continue goes: the level last started, at the stored stage kept within the stages that
  // level has open; nothing when no level was started or the stored level is not open.
  std::optional<Resume> Continue() const;

  // One line for each stored value that is read otherwise than it says; `sceneCount` is the
  // number of scenes in the build list.
  std::vector<std::string> OddValues(int sceneCount) const;

 private:
  // The stored whole number; a fraction stored there reads as 0, so it opens nothing past stage 0.
  int Whole(const std::string& key) const;
  bool IsFraction(const std::string& key) const;
  int LevelOfLastPlayed() const;  // 0 when it names no level the menu offers

  const Store& store_;
  std::vector<int> stageCounts_;
};

}  // namespace bw::game
