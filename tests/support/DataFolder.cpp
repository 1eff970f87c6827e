/*
 * Keeps a randomly named folder on disk for one object's lifetime and fills it with files on
 * request.
 */
#include "tests/support/DataFolder.h"

#include <fstream>
#include <random>

namespace bw::test {

DataFolder::DataFolder() {
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() / ("bogwood-data-" + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

DataFolder::~DataFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void DataFolder::Write(const std::string& name, const std::string& text) const {
  const auto file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace bw::test
