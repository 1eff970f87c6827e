#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "tests/engine/render/OffscreenScene.h"

namespace bw::test {
namespace {

// A grid of 30 boxes in view, sharing one mesh and one material unless a test says otherwise.
class DrawCalls : public OffscreenScene {
 protected:
  void SetUp() override {
    OffscreenScene::SetUp();
    if (!window) return;
    AddCamera();
    material->SetColor(Color::red());
    root = &(*world)->CreateGameObject("Forest");
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x) {
        GameObject& box = (*world)->CreateGameObject("Box", &root->transform());
        box.transform().SetPosition(
            {(static_cast<float>(x) - 2.5f) * 2.f, (static_cast<float>(y) - 2.f) * 2.f, 15});
        box.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        box.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        boxes.push_back(&box);
      }
  }

  std::shared_ptr<Mesh> mesh = MeshPrimitives::Cube();
  std::shared_ptr<Material> material = std::make_shared<Material>();
  GameObject* root = nullptr;
  std::vector<GameObject*> boxes;
};

TEST_F(DrawCalls, EqualMeshesWithOneMaterialAreOneInstancedCall) {
  world->Step();
  EXPECT_EQ(renderer().stats().drawCalls, 1);
  EXPECT_EQ(renderer().stats().meshDraws, 30);
  EXPECT_EQ(renderer().stats().triangles, 30 * 12);
  // Giving each its own material copy makes each its own call.
  for (GameObject* box : boxes) box->GetComponent<MeshRenderer>()->material();
  world->Step();
  EXPECT_EQ(renderer().stats().drawCalls, 30);
}

TEST_F(DrawCalls, WhatTheCameraCannotSeeCostsNothing) {
  boxes[0]->transform().SetPosition({0, 0, -20});
  boxes[1]->transform().SetPosition({400, 0, 15});
  world->Step();
  EXPECT_EQ(renderer().stats().meshDraws, 28);
  EXPECT_EQ(renderer().stats().triangles, 28 * 12);
}

TEST_F(DrawCalls, AStaticBatchDrawsDifferentMeshesAsOneAndDrawsAroundHiddenMembers) {
  // Own meshes (as deformed or generated scenery has) defeat instancing...
  for (GameObject* box : boxes) box->GetComponent<MeshFilter>()->mesh();
  world->Step();
  EXPECT_EQ(renderer().stats().drawCalls, 30);

  // ...and a static batch folds them back into one call.
  StaticBatch::Combine(*root);
  const Texture all = Frame();
  EXPECT_EQ(renderer().stats().drawCalls, 1);
  EXPECT_EQ(renderer().stats().triangles, 30 * 12);

  // Hiding a member in the middle splits the batch's range around it.
  GameObject& hidden = *boxes[14];
  hidden.SetActive(false);
  const Texture gap = Frame();
  EXPECT_EQ(renderer().stats().drawCalls, 2);
  EXPECT_EQ(renderer().stats().triangles, 29 * 12);
  const Camera* cam = Camera::main(**world);
  const Vector3 s = cam->WorldToScreenPoint(hidden.transform().position());
  const int px = static_cast<int>(s.x), py = kHeight - 1 - static_cast<int>(s.y);
  EXPECT_TRUE(SameColour(At(all, px, py), {255, 0, 0}));
  EXPECT_TRUE(SameColour(At(gap, px, py), {0, 0, 255}));

  // A member given a material of its own leaves the batch's call and is drawn on its own.
  hidden.SetActive(true);
  hidden.GetComponent<MeshRenderer>()->material().SetColor(Color(0, 1, 0, 1));
  const Texture own = Frame();
  EXPECT_EQ(renderer().stats().drawCalls, 3);
  EXPECT_TRUE(SameColour(At(own, px, py), {0, 255, 0}));

  // Moving the root moves the whole batch.
  root->transform().SetPosition({0, 0, -100});
  world->Step();
  EXPECT_EQ(renderer().stats().meshDraws, 0);
}

TEST_F(DrawCalls, AnEditedMeshIsUploadedAgain) {
  Frame();
  Mesh& own = boxes[14]->GetComponent<MeshFilter>()->mesh();
  std::vector<Vector3> v = own.vertices();
  for (Vector3& p : v) p = p * 0.1f;  // shrink the centre box to a speck
  const Camera* cam = Camera::main(**world);
  const Vector3 s = cam->WorldToScreenPoint(boxes[14]->transform().position() + Vector3(0.4f, 0.4f, 0));
  const int px = static_cast<int>(s.x), py = kHeight - 1 - static_cast<int>(s.y);
  EXPECT_TRUE(SameColour(At(Frame(), px, py), {255, 0, 0}));
  own.SetVertices(std::move(v));
  EXPECT_TRUE(SameColour(At(Frame(), px, py), {0, 0, 255}));
}

}  // namespace
}  // namespace bw::test
