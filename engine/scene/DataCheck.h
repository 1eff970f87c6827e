#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bw {

class TypeRegistry;

// Loads every data file the game has in a world of its own, as the game would and with
// everything drawing needs made too: the build list, each scene it names, each prefab. Returns
// every fault found, one line each naming the file and the place.
class DataCheck {
 public:
  static std::vector<std::string> Run(const std::vector<std::filesystem::path>& roots,
                                      std::shared_ptr<const TypeRegistry> types);
};

}  // namespace bw
