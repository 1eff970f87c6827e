/*
 * Turns logical names into files under the root folders, and reads or lists them. Exists and Read
 * find their file through PathOf, which checks the name and takes the first root that has it, so
 * an earlier root hides the same name in a later one. List merges all roots instead.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bw {

bool Resources::SafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  // The bound includes the size so that a trailing slash is refused: for "a/" start becomes 2,
  // equal to the size, and the last part is empty.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::PathOf(std::string_view name) const {
  if (!SafeName(name)) return std::nullopt;
  std::error_code ec;
  for (const auto& root : roots_) {
    auto path = root / std::filesystem::path(std::string(name));
    if (std::filesystem::exists(path, ec)) return path;
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view name) const {
  auto path = PathOf(name);
  std::error_code ec;
  // PathOf accepts folders too, so the file check is made here.
  return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> Resources::Read(std::string_view name, std::string* error) const {
  if (!SafeName(name)) {
    if (error) *error = "not a resource name: \"" + std::string(name) + "\"";
    return std::nullopt;
  }
  auto path = PathOf(name);
  std::ifstream in;
  if (path) in.open(*path, std::ios::binary);
  if (!path || !in) {
    if (error) *error = "no resource \"" + std::string(name) + "\"";
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view suffix) const {
  std::vector<std::string> names;
  if (!SafeName(folder)) return names;
  std::error_code ec;
  for (const auto& root : roots_) {
    const auto dir = root / std::filesystem::path(std::string(folder));
    if (!std::filesystem::is_directory(dir, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      // Taken relative to the root rather than the folder, so the name begins with the folder, as
      // Read expects.
      std::string rel = std::filesystem::relative(it->path(), root, ec).generic_string();
      if (rel.size() >= suffix.size() && rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0)
        names.push_back(std::move(rel));
    }
  }
  std::sort(names.begin(), names.end());
  // A name present in two roots is listed once; unique needs the sort before it.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace bw
