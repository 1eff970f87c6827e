#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

// Scene data adds an empty batch to the root of its scenery: it merges what is under it once
// everything is built, and a batch combined by code is not merged again.
TEST(StaticBatch, AnEmptyBatchCombinesItsObjectOnStart) {
  test::TestWorld w;
  auto material = std::make_shared<Material>();
  GameObject& root = w->CreateGameObject("Rocks");
  auto& batch = root.AddComponent<StaticBatch>();
  for (int i = 0; i < 3; ++i) {
    GameObject& rock = w->CreateGameObject("Rock", &root.transform());
    rock.AddComponent<MeshFilter>().SetSharedMesh(MeshPrimitives::Cube());
    rock.AddComponent<MeshRenderer>().SetSharedMaterial(material);
  }
  EXPECT_TRUE(batch.groups().empty());
  w.Step();
  ASSERT_EQ(batch.groups().size(), 1u);
  EXPECT_EQ(batch.groups()[0].members.size(), 3u);

  GameObject& other = w->CreateGameObject("Bridge");
  StaticBatch& combined = StaticBatch::Combine(other);
  GameObject& late = w->CreateGameObject("Plank", &other.transform());
  late.AddComponent<MeshFilter>().SetSharedMesh(MeshPrimitives::Cube());
  late.AddComponent<MeshRenderer>().SetSharedMaterial(material);
  w.Step();
  EXPECT_TRUE(combined.groups().empty());
}

}  // namespace
}  // namespace bw
