#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bw {

// Keeps what the text layer made (open fonts, layouts, rasterised lines) for as long as frames
// keep asking for it. Each lookup stamps its entry with the frame; Sweep, at the start of a frame,
// drops entries idle for more than `idleFrames`, then the longest-idle ones while the total cost
// is above `maxCost`, so neither a label that changes every frame nor a screen full of old ones
// grows it without bound.
template <class Key, class Value, class Hash = std::hash<Key>>
class TextFrameCache {
 public:
  TextFrameCache(int idleFrames, std::size_t maxCost) : idleFrames_(idleFrames), maxCost_(maxCost) {}

  // Null when absent. Valid until the next Insert or Sweep.
  Value* Find(const Key& key, int frame) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second.value;
  }

  Value& Insert(const Key& key, Value value, std::size_t cost, int frame) {
    auto [it, added] = entries_.try_emplace(key);
    if (!added) cost_ -= it->second.cost;
    it->second = Entry{std::move(value), cost, frame};
    cost_ += cost;
    return it->second.value;
  }

  void Sweep(int frame) {
    std::erase_if(entries_, [&](auto& kv) {
      if (frame - kv.second.lastUsed <= idleFrames_) return false;
      cost_ -= kv.second.cost;
      return true;
    });
    if (cost_ <= maxCost_) return;
    std::vector<typename Map::iterator> byAge;
    byAge.reserve(entries_.size());
    for (auto it = entries_.begin(); it != entries_.end(); ++it) byAge.push_back(it);
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : byAge) {
      if (cost_ <= maxCost_) break;
      cost_ -= it->second.cost;
      entries_.erase(it);
    }
  }

  void Clear() {
    entries_.clear();
    cost_ = 0;
  }
  std::size_t size() const { return entries_.size(); }
  std::size_t cost() const { return cost_; }

 private:
  struct Entry {
    Value value{};
    std::size_t cost = 0;
    int lastUsed = 0;
  };
  using Map = std::unordered_map<Key, Entry, Hash>;

  int idleFrames_;
  std::size_t maxCost_;
  std::size_t cost_ = 0;
  Map entries_;
};

}  // namespace bw
