/*
 * Collects a frame's draws, sorts them by state or distance, and folds neighbours into runs. Sort
 * before BuildRuns: runs hold indices into the items, and only adjacent items merge. The sorts are
 * stable, so equal items keep the order they were added in.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace bw {

void DrawList::Clear() {
  items_.clear();
  runs_.clear();
}

namespace {

// What a draw changes on the GPU, in the order switching it costs most.
auto StateOf(const DrawItem& d) { return std::make_tuple(d.program, d.material.get(), d.mesh, d.range.first, d.range.count); }

}  // namespace

void DrawList::SortByState() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return StateOf(a) < StateOf(b); });
}

void DrawList::SortNearFirstByState(float band) {
  // With a band of 10, distances 4 and 9 fall in band 0 and 12 in band 1. The band must be
  // positive.
  auto depth = [band](const DrawItem& d) { return static_cast<int>(d.distance / band); };
  std::stable_sort(items_.begin(), items_.end(), [&](const DrawItem& a, const DrawItem& b) {
    return std::make_pair(depth(a), StateOf(a)) < std::make_pair(depth(b), StateOf(b));
  });
}

void DrawList::SortBackToFront() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

void DrawList::BuildRuns(std::vector<glm::mat4>& instances) {
  runs_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    const DrawItem& it = items_[i];
    if (!runs_.empty()) {
      Run& run = runs_.back();
      const DrawItem& head = items_[run.item];
      const bool sameState = head.program == it.program && head.material == it.material &&
                             head.mesh == it.mesh && !head.worldSpace && !it.worldSpace;
      if (sameState && it.range == run.range) {
        ++run.instances;
        instances.push_back(it.model);
        continue;
      }
      // Ranges of 36 from 0 and 12 from 36 become one of 48 from 0. This needs a single instance,
      // because a longer range would be drawn for every instance in the run.
      if (sameState && run.instances == 1 && it.range.first == run.range.first + run.range.count &&
          it.model == head.model) {
        run.range.count += it.range.count;
        continue;
      }
    }
    // firstInstance indexes the caller's vector, which is appended to and not cleared, so several
    // lists can share one.
    runs_.push_back({i, it.range, 1, instances.size()});
    instances.push_back(it.model);
  }
}

}  // namespace bw
