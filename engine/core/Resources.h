#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace bw {

// Logical names -> bytes: "scenes/level1.scene", "sounds/crash1.wav". Everything the game reads
// besides its save store comes through here, from one assets folder; a name never leaves it.
// Typed things made from those bytes (or by generators) are kept by key, so equal requests in a
// world share one texture, mesh or clip.
class Resources : public WorldService {
 public:
  static Resources& Of(World& world) { return world.FindOrAddService<Resources>(); }

  // Folders searched in order for each name: the game's data, then what the build adds to it
  // (fonts copied from the system's packages).
  void SetRoots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // A logical name is relative, '/'-separated, and names no parent folder, so data can never
  // reach outside the assets folder.
  static bool SafeName(std::string_view name);

  bool Exists(std::string_view name) const;
  // The bytes of the resource, or nullopt with `error` saying why.
  std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const;
  // Logical names under a folder ending in `suffix`, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;
  // Where a resource lives on disk, for libraries that open files themselves (fonts).
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  // The object of that type kept under `key`, or null.
  std::shared_ptr<void> CachedAny(std::type_index type, const std::string& key) const {
    auto it = cache_.find({type, key});
    return it == cache_.end() ? nullptr : it->second;
  }
  void KeepAny(std::type_index type, const std::string& key, std::shared_ptr<void> value) {
    cache_[{type, key}] = std::move(value);
  }

 private:
  std::vector<std::filesystem::path> roots_{"data"};
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

}  // namespace bw
