#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bw::fuzz {

// A folder of this process's own for files a target must hand to code that reads from disk.
// Made on first use, removed at exit; several fuzzers running side by side never share one.
class Scratch {
 public:
  static Scratch& Get();
  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to the logical name below the folder, making its folders.
  std::filesystem::path Write(const std::string& name, std::string_view bytes) const;
  // Removes everything below the folder, so one input's files never reach the next.
  void Clear() const;

 private:
  Scratch();
  ~Scratch();
  std::filesystem::path path_;
};

}  // namespace bw::fuzz
