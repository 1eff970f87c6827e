/*
 * Checks how a shadow map is sized and placed around what the camera sees. FarthestCorner works
 * out the view's corners by plain trigonometry and serves as the yardstick for ViewSphere; the
 * ShadowFit tests then put a camera at a known spot and compare the box's radius, focus and map
 * size with hand-worked values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShadowFit.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// Every corner of the view between the two distances, measured against the sphere.
float FarthestCorner(float fov, float aspect, float nearDist, float farDist, const ViewSphere& s) {
  // `fov` is the full vertical angle in degrees, so dividing by 360 instead of 180 also halves it:
  // 60 becomes tan 30°, about 0.577.
  const float tanY = std::tan(fov * 3.14159265f / 360.f), tanX = tanY * aspect;
  float worst = 0.f;
  for (float z : {nearDist, farDist})
    for (float sx : {-1.f, 1.f})
      for (float sy : {-1.f, 1.f}) {
        // The sphere's centre is a distance along the view axis, so only z is measured from it.
        const float x = sx * z * tanX, y = sy * z * tanY, dz = z - s.centre;
        worst = std::max(worst, std::sqrt(x * x + y * y + dz * dz));
      }
  return worst;
}

TEST(ViewSphereTest, HoldsEveryCornerOfTheViewAndNoMore) {
  struct Case {
    const char* what;
    float fov, aspect, nearDist, farDist;
  };
  const Case cases[] = {
      {"a level's short view, wide screen", 55, 16.f / 9.f, 0.3f, 35},
      {"a long view past the far corners' reach", 55, 16.f / 9.f, 0.3f, 90},
      {"a phone held upright", 60, 9.f / 20.f, 0.3f, 40},
      {"a narrow lens", 10, 1, 1, 200},
      {"a fish eye", 150, 2, 0.1f, 20},
      {"near and far the same", 60, 1, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ViewSphere s = ViewSphere::Of(c.fov, c.aspect, c.nearDist, c.farDist);
    const float worst = FarthestCorner(c.fov, c.aspect, c.nearDist, c.farDist, s);
    // The slack is part relative and part absolute, so that rounding passes for both large and
    // tiny spheres.
    EXPECT_LE(worst, s.radius * 1.0001f + 1e-4f);
    // Some corner touches it: a looser sphere would waste the map's texels.
    EXPECT_GE(worst, s.radius * 0.9999f - 1e-4f);
    EXPECT_GE(s.centre, c.nearDist);
    EXPECT_LE(s.centre, c.farDist);
  }
}

class ShadowFitTest : public testing::Test {
 protected:
  // The camera is not turned, so it looks along +z from (3, 4, 5), and focus.z - 5 is how far
  // ahead the box sits. 1280 x 720 gives the 16:9 aspect used in the checks.
  Camera& MakeCamera(float farClip) {
    GameObject& obj = world->CreateGameObject("cam");
    obj.transform().SetPosition({3, 4, 5});
    Camera& cam = obj.AddComponent<Camera>();
    cam.fieldOfView = 55;
    cam.farClipPlane = farClip;
    cam.SetPixelSize({1280, 720});
    return cam;
  }
  TestWorld world;
};

TEST_F(ShadowFitTest, AShortViewGetsASmallerMapAtTheSameSharpness) {
  const Camera& cam = MakeCamera(35);
  const ShadowFit fit = ShadowFit::For(cam, 90, 2048);
  // The full box has a radius of 90 * 0.6 = 54, so one texel of the 2048 map covers 108 / 2048,
  // about 0.053 units. The smaller map may not be coarser than that.
  const float fullTexel = 2.f * 90 * 0.6f / 2048;
  EXPECT_LT(fit.mapSize, 2048);
  EXPECT_EQ(fit.mapSize % 64, 0);
  EXPECT_LE(2.f * fit.radius / static_cast<float>(fit.mapSize), fullTexel);
  EXPECT_GE(fit.radius, FarthestCorner(55, 16.f / 9.f, 0.3f, 35, ViewSphere::Of(55, 16.f / 9.f, 0.3f, 35)) * 0.999f);
  // The box sits on the view's axis, ahead of the camera.
  EXPECT_NEAR(fit.focus.x, 3, 1e-4f);
  EXPECT_NEAR(fit.focus.y, 4, 1e-4f);
  EXPECT_GT(fit.focus.z, 5 + 30);
}

TEST_F(ShadowFitTest, AViewReachingPastTheShadowsKeepsTheFullBox) {
  const Camera& cam = MakeCamera(1000);
  const ShadowFit fit = ShadowFit::For(cam, 90, 2048);
  EXPECT_EQ(fit.mapSize, 2048);
  // With the view longer than the shadow distance, the radius is the full 90 * 0.6 = 54 and the
  // focus lies halfway along that distance, 45 ahead of the camera.
  EXPECT_FLOAT_EQ(fit.radius, 54);
  EXPECT_NEAR(fit.focus.z, 5 + 45, 1e-4f);
}

}  // namespace
}  // namespace bw::test
