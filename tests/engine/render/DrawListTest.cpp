/*
 * Checks how a DrawList orders its items and folds neighbours into instanced runs, with no GL
 * context. Each test tags its items by distance, sorts them and reads the order back from those
 * distances. BuildRuns comes after the sort because only neighbours fold, and it fills the
 * matrices that each run points into by firstInstance and instances.
 */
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
  // These pointers only serve as identities: they point at ints, so nothing in the list may
  // dereference a mesh.
  const auto* tree = reinterpret_cast<const GpuMesh*>(&storage[0]);
  const auto* rock = reinterpret_cast<const GpuMesh*>(&storage[1]);
  auto bark = std::make_shared<Material>("Standard");
  const GpuMesh::Range all{0, 36};
  DrawList list;
  list.Add({tree, all, nullptr, bark, glm::mat4(1.f), false, 20.f});
  list.Add({rock, all, nullptr, bark, glm::mat4(1.f), false, 3.f});
  list.Add({tree, all, nullptr, bark, glm::mat4(2.f), false, 22.f});
  list.Add({tree, all, nullptr, bark, glm::mat4(3.f), false, 4.f});
  // With bands of 6, distances 3 and 4 share the first band, and 20 and 22 share the one from 18
  // to 24.
  list.SortNearFirstByState(6.f);

  std::vector<float> order;
  for (const DrawItem& d : list.items()) order.push_back(d.distance);
  // The order inside a band is left open, so only the band at each place is checked.
  EXPECT_LT(order[0], 6.f);
  EXPECT_LT(order[1], 6.f);
  EXPECT_GE(order[2], 18.f);
  EXPECT_GE(order[3], 18.f);

  std::vector<glm::mat4> instances;
  list.BuildRuns(instances);
  ASSERT_EQ(list.runs().size(), 3u) << "the two far trees are one call";
  EXPECT_EQ(list.runs().back().instances, 2);
}

// Blended draws go farthest first; equal neighbours still fold, which keeps their order.
TEST(DrawListTest, BlendedDrawsGoBackToFront) {
  const int storage = 0;
  const auto* leaves = reinterpret_cast<const GpuMesh*>(&storage);
  auto faded = std::make_shared<Material>("Standard");
  // Same shader but another object, which is enough to keep the item at 30 out of the fold.
  auto other = std::make_shared<Material>("Standard");
  const GpuMesh::Range all{0, 36};
  DrawList list;
  list.Add({leaves, all, nullptr, faded, glm::mat4(1.f), false, 5.f});
  list.Add({leaves, all, nullptr, other, glm::mat4(1.f), false, 30.f});
  list.Add({leaves, all, nullptr, faded, glm::mat4(2.f), false, 12.f});
  list.Add({leaves, all, nullptr, faded, glm::mat4(3.f), false, 14.f});
  list.SortBackToFront();

  std::vector<float> order;
  for (const DrawItem& d : list.items()) order.push_back(d.distance);
  EXPECT_EQ(order, (std::vector<float>{30.f, 14.f, 12.f, 5.f}));

  std::vector<glm::mat4> instances;
  list.BuildRuns(instances);
  ASSERT_EQ(list.runs().size(), 2u);
  EXPECT_EQ(list.runs()[1].instances, 3);
  EXPECT_EQ(instances[list.runs()[1].firstInstance], glm::mat4(3.f)) << "the farthest of the fold first";
}

}  // namespace
}  // namespace bw
