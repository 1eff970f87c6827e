/*
 * Covers mesh data and the two components that hand it out. The Mesh tests check that bounds,
 * version and normals keep up with each write. The filter and renderer tests check copy on first
 * use: sharedMesh and sharedMaterial return what is drawn without copying, while mesh() and
 * material() first replace a shared object with an instance of the component's own. The last test
 * follows a box through a parent's pose and scale into world bounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

TEST(Mesh, BoundsFollowEverySetOfVertices) {
  Mesh mesh;
  EXPECT_EQ(mesh.bounds(), Bounds());
  // The corners are taken per axis and need not be vertices: the minimum (-1, -4, 2) mixes the x
  // and z of the first point with the y of the second.
  mesh.SetVertices({{-1, 0, 2}, {3, -4, 2}, {1, 2, 6}});
  EXPECT_TRUE(Close(mesh.bounds().min(), {-1, -4, 2}));
  EXPECT_TRUE(Close(mesh.bounds().max(), {3, 2, 6}));
  // A deformed mesh must not be culled with the old box.
  mesh.SetVertices({{10, 10, 10}, {12, 11, 10}});
  EXPECT_TRUE(Close(mesh.bounds().center, {11, 10.5f, 10}));
  EXPECT_TRUE(Close(mesh.bounds().size(), {2, 1, 0}));
  // Clearing has to bring back the default box, or an emptied mesh would keep the extent of its
  // old vertices.
  mesh.Clear();
  EXPECT_EQ(mesh.bounds(), Bounds());
}

// The writes run in table order on one mesh, so the order matters: vertices come before the
// triangles that index them, normals are recalculated once there are triangles, and clear goes
// last.
TEST(Mesh, EveryWriteMovesTheVersionSoTheGpuCopyIsRefreshed) {
  const std::vector<std::pair<const char*, std::function<void(Mesh&)>>> writes = {
      {"vertices",
       [](Mesh& m) {
         m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
       }},
      {"normals",
       [](Mesh& m) {
         m.SetNormals({{0, 0, 1}});
       }},
      {"uv",
       [](Mesh& m) {
         m.SetUVs({{0, 0}});
       }},
      {"colors", [](Mesh& m) { m.SetColors({Color::red()}); }},
      {"triangles",
       [](Mesh& m) {
         m.SetTriangles({0, 1, 2});
       }},
      {"second submesh",
       [](Mesh& m) {
         m.SetTriangles({0, 2, 1}, 1);
       }},
      {"normals recalculated", [](Mesh& m) { m.RecalculateNormals(); }},
      {"submesh count", [](Mesh& m) { m.SetSubMeshCount(3); }},
      {"clear", [](Mesh& m) { m.Clear(); }},
  };
  Mesh mesh;
  for (const auto& [what, write] : writes) {
    // The version is read again before each write, so one that leaves it alone fails under its own
    // name and can't hide behind an earlier bump.
    const auto before = mesh.version();
    write(mesh);
    EXPECT_GT(mesh.version(), before) << what;
  }
}

TEST(Mesh, CopiesAreNewMeshesWithTheSameGeometry) {
  auto cube = MeshPrimitives::Cube();
  Mesh copy(*cube);
  // Equal geometry must not mean an equal id, otherwise anything keyed by id would take the copy
  // for the original once one of them is edited.
  EXPECT_NE(copy.id(), cube->id());
  EXPECT_EQ(copy.vertices().size(), cube->vertices().size());
  EXPECT_EQ(copy.triangles(), cube->triangles());
  EXPECT_EQ(copy.bounds(), cube->bounds());
}

TEST(Mesh, RecalculatedNormalsPointOutOfClockwiseFrontFaces) {
  // Every cube face winds clockwise seen from outside, so recomputing its normals must give back
  // the outward normals it was built with; a flipped winding convention would point them inwards.
  auto cube = MeshPrimitives::Cube();
  // Copied by value, because RecalculateNormals replaces the normals it is compared with.
  const std::vector<Vector3> given = cube->normals();
  cube->RecalculateNormals();
  ASSERT_EQ(cube->normals().size(), given.size());
  for (size_t i = 0; i < given.size(); ++i)
    EXPECT_TRUE(Close(cube->normals()[i], given[i])) << "vertex " << i;

  // A flat grid shares vertices between triangles, so this also checks that averaging over
  // neighbours still gives straight up.
  auto plane = MeshPrimitives::Plane(4, 3);
  plane->RecalculateNormals();
  for (const Vector3& n : plane->normals()) EXPECT_TRUE(Close(n, Vector3::up()));
}

TEST(Mesh, TrianglesOfMissingSubmeshesAreEmptyAndCountedOverAll) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  mesh.SetTriangles({0, 1, 2});
  // Writing submesh 2 when only submesh 0 exists grows the count to 3 and leaves submesh 1 as an
  // empty gap. Indices outside the range, 7 and -1, read as empty too, so callers can ask without
  // checking first.
  mesh.SetTriangles({2, 1, 3}, 2);
  EXPECT_EQ(mesh.subMeshCount(), 3);
  EXPECT_TRUE(mesh.triangles(1).empty());
  EXPECT_TRUE(mesh.triangles(7).empty());
  EXPECT_TRUE(mesh.triangles(-1).empty());
  EXPECT_EQ(mesh.triangleCount(), 2);
}

// Two filters start on one cube, so a change through fa can be looked for in fb. The world is
// declared first because the object and component references after it are made from it, and
// members are initialised in order of declaration.
class MeshFilterTest : public testing::Test {
 protected:
  TestWorld world;
  std::shared_ptr<Mesh> shared = MeshPrimitives::Cube();
  GameObject& a = world->CreateGameObject("a");
  GameObject& b = world->CreateGameObject("b");
  MeshFilter& fa = a.AddComponent<MeshFilter>();
  MeshFilter& fb = b.AddComponent<MeshFilter>();

  void SetUp() override {
    fa.SetSharedMesh(shared);
    fb.SetSharedMesh(shared);
  }
};

// The first mesh() call copies the cube and puts the copy in the filter's place for it, so later
// calls and sharedMesh() all return that copy. The 24 vertices, four for each of six faces, must
// survive in the shared cube and in fb.
TEST_F(MeshFilterTest, EditingTheOwnMeshLeavesTheSharedOneAlone) {
  Mesh& own = fa.mesh();
  EXPECT_NE(&own, shared.get());
  EXPECT_EQ(&fa.mesh(), &own) << "the instance is made once";
  EXPECT_EQ(fa.sharedMesh().get(), &own) << "and from then on is what the filter draws";

  own.SetVertices({{5, 5, 5}});
  EXPECT_EQ(shared->vertexCount(), 24);
  EXPECT_EQ(fb.sharedMesh(), shared);
  EXPECT_EQ(fb.sharedMesh()->vertexCount(), 24);
}

TEST_F(MeshFilterTest, SettingASharedMeshDropsTheInstance) {
  Mesh& own = fa.mesh();
  fa.SetSharedMesh(shared);
  // Setting the shared mesh again ends ownership, so the next mesh() call has to make a new copy
  // and must not hand out the shared cube.
  EXPECT_FALSE(fa.ownsMesh());
  EXPECT_NE(&fa.mesh(), &own);
  EXPECT_NE(&fa.mesh(), shared.get());
}

TEST_F(MeshFilterTest, AFilterWithoutAMeshGetsAnEmptyOwnOne) {
  // With nothing to copy, mesh() still returns a reference, so it has to create an empty mesh and
  // keep it, which is why sharedMesh() is set afterwards.
  fb.SetSharedMesh(nullptr);
  EXPECT_EQ(fb.mesh().vertexCount(), 0);
  EXPECT_TRUE(fb.sharedMesh());
}

TEST_F(MeshFilterTest, ACopyOfAnObjectSharesItsMeshUntilItAsksForItsOwn) {
  Mesh& own = fa.mesh();
  GameObject& copy = world->Instantiate(a);
  MeshFilter* cf = copy.GetComponent<MeshFilter>();
  ASSERT_NE(cf, nullptr);
  // Instantiate passes on the mesh the original draws, here its own instance, but not the
  // ownership. The clone's first mesh() call therefore copies, and edits to the clone can't reach
  // the original.
  EXPECT_EQ(cf->sharedMesh().get(), &own);
  EXPECT_NE(&cf->mesh(), &own);
}

TEST(MeshRendererMaterials, OwnCopiesLeaveSharedMaterialsAlone) {
  TestWorld world;
  auto wood = std::make_shared<Material>();
  auto bark = std::make_shared<Material>();
  GameObject& a = world->CreateGameObject("a");
  auto& ra = a.AddComponent<MeshRenderer>();
  ra.SetSharedMaterials({wood, bark});
  GameObject& b = world->CreateGameObject("b");
  b.AddComponent<MeshRenderer>().SetSharedMaterial(wood);

  // Asking for material() copies wood into the first slot before the colour is set, so wood stays
  // white and b, which still uses wood, is unchanged.
  ra.material().SetColor(Color(1, 0, 0, 0.5f));
  EXPECT_EQ(wood->color(), Color::white());
  EXPECT_EQ(b.GetComponent<MeshRenderer>()->sharedMaterial(), wood);
  EXPECT_EQ(ra.sharedMaterial()->color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(&ra.material(), ra.sharedMaterial().get()) << "one copy, made on first use";
  EXPECT_EQ(ra.sharedMaterials()[1], bark) << "only the first material was asked for";

  // materials() makes the remaining slots the renderer's own too. Slot 0 already is, so it must
  // keep the instance made above, red at half alpha, and not be copied a second time.
  const auto& all = ra.materials();
  EXPECT_NE(all[1], bark);
  EXPECT_EQ(all[0].get(), &ra.material());

  MeshRenderer* copy = world->Instantiate(a).GetComponent<MeshRenderer>();
  ASSERT_NE(copy, nullptr);
  // As with meshes, a clone starts on the original's instance as a shared material and copies it
  // only when asked.
  EXPECT_EQ(copy->sharedMaterial(), ra.sharedMaterial());
  EXPECT_NE(&copy->material(), &ra.material());
}

// Two trees on one material fade apart; an instance handed back is kept, not copied again.
TEST(MeshRendererMaterials, RenderersOnOneMaterialChangeTheirOwnInstances) {
  TestWorld world;
  auto bark = std::make_shared<Material>();
  auto& ra = world->CreateGameObject("a").AddComponent<MeshRenderer>();
  auto& rb = world->CreateGameObject("b").AddComponent<MeshRenderer>();
  ra.SetSharedMaterial(bark);
  rb.SetSharedMaterial(bark);
  ra.material().SetColor(Color(1, 1, 1, 0.2f));
  rb.material().SetColor(Color(0, 1, 0, 1));
  EXPECT_EQ(bark->color(), Color::white());
  EXPECT_EQ(ra.sharedMaterial()->color(), Color(1, 1, 1, 0.2f));
  EXPECT_EQ(rb.sharedMaterial()->color(), Color(0, 1, 0, 1));
  EXPECT_TRUE(ra.sharedMaterial()->transparent());
  EXPECT_FALSE(rb.sharedMaterial()->transparent());

  // Held by value, so the instance outlives the switch back to bark. SetMaterial then marks it as
  // the renderer's own, and material() returns that same object. Going through SetSharedMaterial
  // instead would make the next material() call copy it.
  const std::shared_ptr<Material> faded = ra.materials()[0];
  ra.SetSharedMaterial(bark);
  ra.SetMaterial(faded);
  EXPECT_EQ(&ra.material(), faded.get());
  ra.SetSharedMaterial(bark);
  EXPECT_NE(&ra.material(), bark.get()) << "a shared material is copied again on asking";
}

TEST(MeshRendererMaterials, AskingARendererWithoutMaterialsGivesItAStandardOne) {
  TestWorld world;
  auto& r = world->CreateGameObject("a").AddComponent<MeshRenderer>();
  // Reading the shared material creates nothing. Only material() fills the empty list, so the
  // order of these checks matters.
  EXPECT_EQ(r.sharedMaterial(), nullptr);
  EXPECT_EQ(r.material().shaderName(), "Standard");
  EXPECT_EQ(r.sharedMaterials().size(), 1u);
}

TEST(MeshRendererBounds, FollowTheObjectsPoseAndScale) {
  TestWorld world;
  GameObject& parent = world->CreateGameObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& obj = world->CreateGameObject("box", &parent.transform());
  obj.transform().SetLocalPosition({0, 1, 0});
  obj.transform().SetLocalRotation(Quaternion::Euler(0, 45, 0));
  obj.transform().SetLocalScale({1, 1, 3});
  obj.AddComponent<MeshFilter>().SetSharedMesh(MeshPrimitives::Cube());
  const Bounds b = obj.AddComponent<MeshRenderer>().bounds();
  // The parent's scale of 2 also applies to the local offset: y is 0 + 2 x 1 = 2, while x stays at
  // the parent's 10.
  EXPECT_TRUE(Close(b.center, {10, 2, 0}));
  // 2 x (1 x 3) footprint turned 45 degrees: each world half-extent is (1 + 3) / sqrt(2).
  const float h = 4.f / std::sqrt(2.f);
  EXPECT_TRUE(Close(b.extents, {h, 1, h}, 1e-3f));
}

}  // namespace
}  // namespace bw::test
