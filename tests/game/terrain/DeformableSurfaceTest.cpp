#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/terrain/VertexEditWater.h"
#include "game/terrain/VertexEditer.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

// A flat square grid of n x n vertices `spacing` apart, centred on the origin at height 0.
std::shared_ptr<Mesh> Grid(int n, float spacing) {
  std::vector<Vector3> v;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) v.push_back({(i - (n - 1) * 0.5f) * spacing, 0.f, (j - (n - 1) * 0.5f) * spacing});
  std::vector<std::uint32_t> t;
  auto at = [n](int i, int j) { return static_cast<std::uint32_t>(j * n + i); };
  for (int j = 0; j + 1 < n; ++j)
    for (int i = 0; i + 1 < n; ++i) t.insert(t.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
  auto mesh = std::make_shared<Mesh>("Grid");
  mesh->SetVertices(std::move(v));
  mesh->SetTriangles(std::move(t));
  mesh->RecalculateNormals();
  return mesh;
}

class SurfaceTest : public ::testing::Test {
 protected:
  test::TestWorld tw;
  World& world() { return *tw; }

  template <class Editor>
  Editor& Surface(std::shared_ptr<Mesh> mesh, Vector3 position = {}) {
    GameObject& obj = world().CreateGameObject("Surface");
    obj.transform().SetPosition(position);
    obj.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    auto& editor = obj.AddComponent<Editor>();
    tw.Step();
    return editor;
  }
  Transform& Wheel(Vector3 position, float yaw = 0.f) {
    GameObject& w = world().CreateGameObject("Wheel");
    w.transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
    return w.transform();
  }
  static float Height(const MeshFilter& f, int i) { return f.sharedMesh()->vertices()[static_cast<size_t>(i)].y; }
};

// 5 x 5 vertices 0.5 apart: index 12 is the middle, 17 one step ahead (+z), 22 two steps ahead,
// 13 beside it and 7 behind.
struct Push {
  Vector3 wheel;
  float radius;
  float yaw = 0.f;
};
struct PressCase {
  std::string name;
  std::function<void(Mesh&)> prepare;  // the mesh before its surface starts
  std::vector<Push> pushes;
  std::vector<std::pair<int, float>> heights;  // expected local heights after the pushes
  bool lastPushChanges = true;
};

TEST_F(SurfaceTest, PressStepTable) {
  const float top = 0.8f;  // wheel centre 0.3 + radius 0.5
  const float step = std::sqrt(0.25f + 0.04f);  // from 17 to the pressed middle at -0.2
  const std::vector<PressCase> cases = {
      {"the nearest vertex goes down to the bottom of the wheel", {}, {{{0, 0.3f, 0}, 0.5f}}, {{12, -0.2f}}},
      // Ahead within one unit: (1 - d) x the top of the wheel; further, beside or behind: untouched.
      {"the ridge rises only ahead and less the farther", {}, {{{0, 0.3f, 0}, 0.5f}},
       {{17, (1 - step) * top}, {16, (1 - std::sqrt(0.54f)) * top}, {22, 0.f}, {13, 0.f}, {7, 0.f}}},
      {"a vertex 0.25 or more below its start takes no more", {},
       {{{0, 0.3f, 0}, 0.6f}, {{0, 0.f, 0}, 0.1f}},
       {{12, -0.3f}, {17, (1 - std::sqrt(0.34f)) * 0.9f}}, false},
      // A big wheel first lifts 17 past 0.65; the next push's ridge leaves it.
      {"a ridge vertex 0.65 or more up stays", {}, {{{0, 1.f, 0}, 0.9f}, {{0, 0.3f, 0}, 0.5f}},
       {{12, -0.2f}, {17, (1 - std::sqrt(0.26f)) * 1.9f}}},
      // Halfway between 12 and 13, facing back: both are as near, the first in array order is
      // pressed and 13 (behind now) is left.
      {"a tie presses the first vertex", {}, {{{0.25f, 0.3f, -0.2f}, 0.5f, 180.f}}, {{12, -0.2f}, {13, 0.f}}},
      {"vertices sharing a point are pressed together",
       [](Mesh& m) {
         auto v = m.vertices();
         v[0] = v[12];
         m.SetVertices(v);
       },
       {{{0, 0.3f, 0}, 0.5f}}, {{0, -0.2f}, {12, -0.2f}}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = Grid(5, 0.5f);
    if (c.prepare) c.prepare(*mesh);
    auto& surface = Surface<VertexEditer>(mesh);
    auto& filter = *surface.GetComponent<MeshFilter>();
    std::uint64_t before = 0;
    for (const Push& p : c.pushes) {
      before = filter.sharedMesh()->version();
      surface.ApplyMud(Wheel(p.wheel, p.yaw), 40, 0.3f, p.radius);
    }
    for (auto [i, y] : c.heights) EXPECT_NEAR(Height(filter, i), y, 1e-5f) << "vertex " << i;
    EXPECT_EQ(filter.sharedMesh()->version() != before, c.lastPushChanges);
    world().Destroy(surface.gameObject());
    tw.Step();
  }
}

TEST_F(SurfaceTest, ThePressedMeshHasFreshNormalsAndBoundsAndOneEditedSpan) {
  auto& surface = Surface<VertexEditer>(Grid(9, 0.5f));
  const Mesh& mesh = *surface.GetComponent<MeshFilter>()->sharedMesh();
  surface.ApplyMud(Wheel({0, 0.3f, 0}), 40, 0.3f, 0.5f);
  Mesh fresh(mesh);
  fresh.RecalculateNormals();
  for (int i = 0; i < mesh.vertexCount(); ++i)
    EXPECT_LT((mesh.normals()[i] - fresh.normals()[i]).magnitude(), 1e-5f) << "vertex " << i;
  EXPECT_LE(mesh.bounds().min().y, -0.2f + 1e-6f);
  EXPECT_FALSE(mesh.editedSpan().empty());
  EXPECT_LE(mesh.editedSpan().first, 40);
  EXPECT_GT(mesh.editedSpan().end, 40);
}

// The bucketed search must press exactly what visiting every vertex presses, ties and seams
// included, on meshes turned and stretched every way.
TEST_F(SurfaceTest, TheGridPressesExactlyAsTheFullScanOnRandomMeshes) {
  Random r(77);
  for (int trial = 0; trial < 6; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    std::vector<Vector3> v;
    const int n = 400 + trial * 300;
    for (int i = 0; i < n; ++i) {
      // Coarse coordinates so ties and shared points are common.
      v.push_back({std::round(r.Range(-8.f, 8.f) * 4.f) / 4.f, std::round(r.Range(-0.3f, 0.3f) * 8.f) / 8.f,
                   std::round(r.Range(-8.f, 8.f) * 4.f) / 4.f});
      if (i % 17 == 0 && i > 0) v.back() = v[static_cast<size_t>(r.Range(0, i))];
    }
    std::vector<std::uint32_t> t;
    for (int i = 0; i + 2 < n; i += 3) t.insert(t.end(), {std::uint32_t(i), std::uint32_t(i + 1), std::uint32_t(i + 2)});
    auto mesh = std::make_shared<Mesh>("Random");
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    const Vector3 at{r.Range(-5.f, 5.f), r.Range(-1.f, 1.f), r.Range(-5.f, 5.f)};
    auto& grid = Surface<VertexEditer>(std::make_shared<Mesh>(*mesh), at);
    auto& scan = Surface<VertexEditer>(std::make_shared<Mesh>(*mesh), at);
    scan.useGrid = false;
    const Quaternion turn = Quaternion::Euler(trial * 7.f, trial * 40.f, trial * 3.f);
    const Vector3 stretch{1.f + trial * 0.2f, 1.f, 1.f - trial * 0.1f};
    for (auto* s : {&grid, &scan}) {
      s->transform().SetRotation(turn);
      s->transform().SetLocalScale(stretch);
    }
    Transform& wheel = Wheel({});
    for (int push = 0; push < 150; ++push) {
      wheel.SetPositionAndRotation(at + Vector3{std::round(r.Range(-10.f, 10.f) * 2.f) / 2.f, r.Range(-0.5f, 1.f),
                                                std::round(r.Range(-10.f, 10.f) * 2.f) / 2.f},
                                   Quaternion::Euler(0, r.Range(0.f, 360.f), 0));
      ASSERT_EQ(grid.NearestVertex(wheel.position()), scan.NearestVertex(wheel.position())) << "push " << push;
      const float radius = r.Range(0.3f, 0.8f);
      grid.ApplyMud(wheel, 40, 0.3f, radius);
      scan.ApplyMud(wheel, 40, 0.3f, radius);
    }
    ASSERT_EQ(grid.surface().vertices(), scan.surface().vertices());
    EXPECT_EQ(grid.GetComponent<MeshFilter>()->sharedMesh()->vertices(), scan.surface().vertices());
  }
}

TEST_F(SurfaceTest, WaterSwellsInsideTheBodyBoxAndSettlesBehindIt) {
  auto& water = Surface<VertexEditWater>(Grid(21, 0.5f), {0, 0.3f, 0});  // 10 x 10 m
  const auto& filter = *water.GetComponent<MeshFilter>();
  GameObject& truck = world().CreateGameObject("Body");
  auto& box = truck.AddComponent<BoxCollider>();
  box.SetSize({2, 2, 2});
  box.SetTrigger(true);
  truck.transform().SetPosition({-3, 0.5f, 0});
  tw.Step();
  auto heightAt = [&](float x, float z) {
    const int i = static_cast<int>(std::lround(z / 0.5f + 10) * 21 + std::lround(x / 0.5f + 10));
    return Height(filter, i);
  };
  water.ApplyMud(truck.transform(), 40, 0.3f, &box);
  EXPECT_NEAR(heightAt(-3, 0), VertexEditWater::kSwell, 1e-5f);
  EXPECT_NEAR(heightAt(-2.5f, 0.5f), VertexEditWater::kSwell, 1e-5f);
  EXPECT_NEAR(heightAt(3, 0), 0.f, 1e-6f);
  // A later push with no box given keeps the one it has; the swell follows the body.
  truck.transform().SetPosition({3, 0.5f, 0});
  water.ApplyMud(truck.transform(), 40, 0.3f, nullptr);
  EXPECT_NEAR(heightAt(-3, 0), 0.f, 1e-6f);
  EXPECT_NEAR(heightAt(3, 0), VertexEditWater::kSwell, 1e-5f);
}

}  // namespace
}  // namespace bw::game
