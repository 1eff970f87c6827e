/*
 * Gives the process one folder, named by its process id, where files are written for a target and
 * cleared again.
 */
#include "fuzz/Scratch.h"

#include <unistd.h>

#include <fstream>

namespace bw::fuzz {

namespace fs = std::filesystem;

Scratch& Scratch::Get() {
  static Scratch scratch;
  return scratch;
}

Scratch::Scratch() {
  // A tmpfs when there is one: fuzzers write a file per input.
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  path_ = base / ("bogwood-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(path_);
}

Scratch::~Scratch() {
  // Passing an error_code keeps a failed removal from throwing out of the destructor, which would
  // end the process.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path Scratch::Write(const std::string& name, std::string_view bytes) const {
  const fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so its buffer is flushed before the
  // path is returned.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

void Scratch::Clear() const {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(path_, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace bw::fuzz
