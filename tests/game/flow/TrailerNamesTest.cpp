#include "game/flow/TrailerNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/types/ContentTypes.h"
#include "engine/scene/DataCheck.h"
#include "tests/support/DataFolder.h"
#include "tests/support/TestAssets.h"

namespace bw::game {
namespace {

bool Names(const std::vector<std::string>& lines, const std::string& fragment) {
  for (const std::string& line : lines)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

// The checkpoint keeps each trailer's number under the trailer's name: the data check refuses a
// name the store already uses, and a second trailer of one truck with the same name.
TEST(TrailerNames, TheDataCheckRefusesTrailersNamedLikeStoreKeysOrLikeEachOther) {
  struct Case {
    const char* name;
    bool refused;
  } cases[] = {
      {"PPX", true},     {"Qlty", true},   {"Stage", true},   {"Money", true}, {"CheckPoint", true},
      {"Level1", true},  {"Level12", true}, {"TPX0", true},   {"TRZ3", true},  {"Trailer", false},
      {"Level", false},  {"TPX", false},    {"Level1b", false}, {"ppx", false},
  };
  std::string children;
  for (const Case& c : cases)
    children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + c.name +
                R"(", "components": {"ZVC_TruckTrailer": {}}})";
  test::DataFolder data;
  data.Write("prefabs/rig.prefab", R"({"name": "Rig", "children": [)" + children + "]}");
  // Two of one name under one truck, below different parents; one of them switched off.
  data.Write("prefabs/twins.prefab", R"({"name": "Twins", "children": [
    {"name": "Cart", "components": {"ZVC_TruckTrailer": {}}},
    {"name": "Frame", "children": [{"name": "Cart", "active": false, "components": {"ZVC_TruckTrailer": {}}}]}
  ]})");

  std::vector<std::filesystem::path> roots{data.path()};
  for (const auto& root : test::GameAssetRoots()) roots.push_back(root);
  const std::vector<std::string> faults = DataCheck::Run(roots, content::ContentTypes());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(faults, std::string("prefabs/rig.prefab: Rig/") + c.name + ": ZVC_TruckTrailer: trailer named \"" +
                                c.name + "\", a key the game stores"),
              c.refused);
  }
  EXPECT_TRUE(
      Names(faults, "prefabs/twins.prefab: Twins/Frame/Cart: ZVC_TruckTrailer: another trailer under \"Twins\""));
  EXPECT_FALSE(Names(faults, "prefabs/twins.prefab: Twins/Cart:"));
}

}  // namespace
}  // namespace bw::game
