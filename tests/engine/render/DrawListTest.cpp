#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace bw {
namespace {

// Near things go first so the depth test spares the pixels they hide; within a band, equal
// state stays together and still folds into one instanced call.
TEST(DrawListTest, OpaqueDrawsNearFirstByBandAndFoldEqualNeighboursWithinOne) {
  const int storage[2] = {};
  const auto* tree = reinterpret_cast<const GpuMesh*>(&storage[0]);
  const auto* rock = reinterpret_cast<const GpuMesh*>(&storage[1]);
  auto bark = std::make_shared<Material>("Standard");
  const GpuMesh::Range all{0, 36};
  DrawList list;
  list.Add({tree, all, nullptr, bark, glm::mat4(1.f), false, 20.f});
  list.Add({rock, all, nullptr, bark, glm::mat4(1.f), false, 3.f});
  list.Add({tree, all, nullptr, bark, glm::mat4(2.f), false, 22.f});
  list.Add({tree, all, nullptr, bark, glm::mat4(3.f), false, 4.f});
  list.SortNearFirstByState(6.f);

  std::vector<float> order;
  for (const DrawItem& d : list.items()) order.push_back(d.distance);
  EXPECT_LT(order[0], 6.f);
  EXPECT_LT(order[1], 6.f);
  EXPECT_GE(order[2], 18.f);
  EXPECT_GE(order[3], 18.f);

  std::vector<glm::mat4> instances;
  list.BuildRuns(instances);
  ASSERT_EQ(list.runs().size(), 3u) << "the two far trees are one call";
  EXPECT_EQ(list.runs().back().instances, 2);
}

}  // namespace
}  // namespace bw
