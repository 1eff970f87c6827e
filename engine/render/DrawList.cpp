#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace bw {

void DrawList::Clear() {
  items_.clear();
  runs_.clear();
}

void DrawList::SortByState() {
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::make_tuple(a.program, a.material.get(), a.mesh, a.range.first, a.range.count) <
           std::make_tuple(b.program, b.material.get(), b.mesh, b.range.first, b.range.count);
  });
}

void DrawList::SortNearFirstByState(float band) {
  auto depth = [band](const DrawItem& d) { return static_cast<int>(d.distance / band); };
  std::stable_sort(items_.begin(), items_.end(), [&](const DrawItem& a, const DrawItem& b) {
    return std::make_tuple(depth(a), a.program, a.material.get(), a.mesh, a.range.first, a.range.count) <
           std::make_tuple(depth(b), b.program, b.material.get(), b.mesh, b.range.first, b.range.count);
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
      if (sameState && run.instances == 1 && it.range.first == run.range.first + run.range.count &&
          it.model == head.model) {
        run.range.count += it.range.count;
        continue;
      }
    }
    runs_.push_back({i, it.range, 1, instances.size()});
    instances.push_back(it.model);
  }
}

}  // namespace bw
