/*
 * Checks how a camera converts between world, viewport and screen points, how it casts rays, and
 * how the main and the viewing camera are chosen. Viewport x and y run from 0 to 1 starting at the
 * bottom left, screen points scale them to pixels, and z in both is the depth ahead of the camera
 * in world units. Each test has its own world, and the cameras made in it stay there, so in the
 * tests about choosing a camera the order of creation counts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

class CameraTest : public testing::Test {
 protected:
  // The field of view is the vertical angle in degrees; the width of the view follows from the
  // shape of the pixel size.
  Camera& MakeCamera(Vector3 position, Vector3 euler, Vector2 pixels, float fov = 90.f) {
    GameObject& obj = world->CreateGameObject("cam");
    obj.transform().SetPosition(position);
    obj.transform().SetEulerAngles(euler);
    Camera& cam = obj.AddComponent<Camera>();
    cam.fieldOfView = fov;
    cam.SetPixelSize(pixels);
    return cam;
  }
  TestWorld world;
};

// At 90 degrees the view reaches as far up as it is deep. In the "in between" case the depth is
// 10, so x = 2.5 is a quarter of the way to the edge and lands at 0.5 + 0.5 * 0.25 = 0.625, and y
// = -2.5 at 0.375.
TEST_F(CameraTest, KnownPointsLandWhereTheLeftHandedFrameSaysTheyShould) {
  struct Case {
    const char* what;
    Vector3 position, euler;
    Vector2 pixels;
    Vector3 world, viewport;
  } cases[] = {
      // A 90 degree view spans as far to each side as it reaches ahead.
      {"straight ahead", {0, 0, 0}, {0, 0, 0}, {100, 100}, {0, 0, 5}, {0.5f, 0.5f, 5}},
      {"right edge", {0, 0, 0}, {0, 0, 0}, {100, 100}, {5, 0, 5}, {1, 0.5f, 5}},
      {"top left corner", {0, 0, 0}, {0, 0, 0}, {100, 100}, {-5, 5, 5}, {0, 1, 5}},
      {"in between", {0, 0, 0}, {0, 0, 0}, {100, 100}, {2.5f, -2.5f, 10}, {0.625f, 0.375f, 10}},
      {"wide screen reaches twice as far across", {0, 0, 0}, {0, 0, 0}, {200, 100}, {10, 0, 5}, {1, 0.5f, 5}},
      // Yawed right by 90 degrees: looking along +x, with -z on the right hand.
      {"yawed, ahead", {1, 2, 3}, {0, 90, 0}, {100, 100}, {6, 2, 3}, {0.5f, 0.5f, 5}},
      {"yawed, right edge", {1, 2, 3}, {0, 90, 0}, {100, 100}, {6, 2, -2}, {1, 0.5f, 5}},
      // Pitched down by 90 degrees: looking along -y, with +z at the top of the view.
      {"looking down, ahead", {1, 2, 3}, {90, 0, 0}, {100, 100}, {1, -3, 3}, {0.5f, 0.5f, 5}},
      {"looking down, top edge", {1, 2, 3}, {90, 0, 0}, {100, 100}, {1, -3, 8}, {0.5f, 1, 5}},
      {"behind the camera has negative depth",
       {0, 0, 0},
       {0, 0, 0},
       {100, 100},
       {0, 0, -4},
       {0.5f, 0.5f, -4}},
  };
  for (const Case& c : cases) {
    Camera& cam = MakeCamera(c.position, c.euler, c.pixels);
    EXPECT_TRUE(Close(cam.WorldToViewportPoint(c.world), c.viewport, 1e-3f)) << c.what;
    // Only points ahead of the camera are taken back to the world.
    if (c.viewport.z > 0) {
      EXPECT_TRUE(Close(cam.ViewportToWorldPoint(c.viewport), c.world, 1e-3f)) << c.what;
    }
  }
}

// This proves only that the two conversions undo each other; an error made alike in both would
// pass, and the known points above are there to catch that.
TEST_F(CameraTest, ViewportAndWorldPointsRoundTripForAnyPose) {
  Camera& cam = MakeCamera({12, 3, -40}, {17, 230, 8}, {1280, 720}, 55.f);
  for (float x : {0.f, 0.25f, 0.7f, 1.f})
    for (float y : {0.f, 0.4f, 1.f})
      for (float z : {0.5f, 10.f, 400.f}) {
        const Vector3 v{x, y, z};
        const Vector3 world = cam.ViewportToWorldPoint(v);
        EXPECT_TRUE(Close(cam.WorldToViewportPoint(world), v, 2e-3f)) << Str(v);
      }
}

// With the aspect forced to 1, x = 5 at depth 5 is the right edge, pixel 1280; the 16:9 aspect of
// the pixel size would put it at 1000. Pixel y counts from the bottom, so y = 0 maps to -5.
TEST_F(CameraTest, ScreenPointsArePixelsOfTheViewport) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0}, {1280, 720});
  cam.SetAspect(1.f);  // an explicit aspect wins over the pixel size
  EXPECT_TRUE(Close(cam.WorldToScreenPoint({5, 0, 5}), {1280, 360, 5}, 1e-2f));
  EXPECT_TRUE(Close(cam.ScreenToWorldPoint({640, 0, 5}), {0, -5, 5}, 1e-3f));
}

TEST_F(CameraTest, ScreenPointsForAGivenScreenSizeUseThatSizesAspect) {
  struct Case {
    const char* what;
    Vector2 screen;
    Vector3 world, pixels;
  } cases[] = {
      {"centre", {800, 600}, {0, 0, 7}, {400, 300, 7}},
      {"bottom left corner of a square screen", {100, 100}, {-5, -5, 5}, {0, 0, 5}},
      // The camera's own pixel size is square; a screen twice as wide reaches twice as far across.
      {"right edge of a wide screen", {200, 100}, {10, 0, 5}, {200, 50, 5}},
      {"no size falls back to the camera's own", {0, 0}, {5, 5, 5}, {100, 100, 5}},
  };
  // With this camera's own square size, the wide-screen point would land at x = 150, outside its
  // 100 pixels; the 200 expected above comes from the aspect of the size passed in.
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0}, {100, 100});
  for (const Case& c : cases)
    EXPECT_TRUE(Close(cam.WorldToScreenPoint(c.world, c.screen), c.pixels, 1e-2f)) << c.what;
}

TEST_F(CameraTest, ViewportRaysStartOnTheNearPlaneAndRunThroughTheirPoint) {
  Camera& cam = MakeCamera({4, 1, -2}, {10, 200, 0}, {1280, 720}, 50.f);
  for (Vector2 p : {Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{1, 1}, Vector2{0.2f, 0.9f}}) {
    // The z given here is 0, yet the origin is expected at the depth of the near plane.
    const Ray ray = cam.ViewportPointToRay({p.x, p.y, 0});
    EXPECT_TRUE(Close(cam.WorldToViewportPoint(ray.origin), {p.x, p.y, cam.nearClipPlane}, 1e-3f));
    // 50 is a distance along the ray, not a depth, so only x and y are compared.
    const Vector3 far = cam.WorldToViewportPoint(ray.GetPoint(50));
    EXPECT_NEAR(far.x, p.x, 1e-3f);
    EXPECT_NEAR(far.y, p.y, 1e-3f);
    EXPECT_NEAR(ray.direction.magnitude(), 1.f, 1e-5f);
  }
  EXPECT_TRUE(Close(cam.ViewportPointToRay({0.5f, 0.5f, 0}).direction, cam.transform().forward(), 1e-4f));
  // Pixel (0, 720) is the top left corner of the 1280 by 720 view, which is viewport point (0, 1).
  EXPECT_TRUE(Close(cam.ScreenPointToRay({0, 720, 0}).direction, cam.ViewportPointToRay({0, 1, 0}).direction));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  EXPECT_EQ(Camera::main(*world), nullptr);
  Camera& untagged = MakeCamera({}, {}, {100, 100});
  EXPECT_EQ(Camera::main(*world), nullptr) << "untagged cameras are not main";

  // This camera and the hidden one are made before the valid one, so being first does not help
  // while a camera is disabled or its object inactive.
  Camera& off = MakeCamera({}, {}, {100, 100});
  off.gameObject().tag = "MainCamera";
  off.SetEnabled(false);
  Camera& hidden = MakeCamera({}, {}, {100, 100});
  hidden.gameObject().tag = "MainCamera";
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(*world), nullptr);

  Camera& main = MakeCamera({}, {}, {100, 100});
  main.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(*world), &main);
  // Enabling it again does not move it to the end: it was made before the current main camera and
  // takes over from it.
  off.SetEnabled(true);
  EXPECT_EQ(Camera::main(*world), &off) << "the first one wins once it is enabled";
  (void)untagged;
}

TEST_F(CameraTest, TheViewingCameraIsTheMainOneUnlessAnotherStandsAboveItInDepth) {
  Camera& side = MakeCamera({}, {}, {100, 100});
  // The highest depth alone is not enough; there has to be a main camera for another to stand
  // above.
  side.depth = 5;
  EXPECT_EQ(Camera::viewing(*world), nullptr) << "without a main camera nothing is seen";
  side.depth = 0;
  Camera& main = MakeCamera({}, {}, {100, 100});
  main.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::viewing(*world), &main) << "a tie goes to the main camera";

  Camera& cutaway = MakeCamera({}, {}, {100, 100});
  cutaway.depth = 1;
  EXPECT_EQ(Camera::viewing(*world), &cutaway);
  cutaway.SetEnabled(false);
  EXPECT_EQ(Camera::viewing(*world), &main);
  // Enabled again before its object is switched off, so that the inactive object is the only
  // reason left for not being seen.
  cutaway.SetEnabled(true);
  cutaway.gameObject().SetActive(false);
  EXPECT_EQ(Camera::viewing(*world), &main) << "a camera on an inactive object is not seen";
  cutaway.gameObject().SetActive(true);
  EXPECT_EQ(Camera::viewing(*world), &cutaway);
  world->Destroy(cutaway.gameObject());
  // The step lets the destruction go through before the cameras are asked for again.
  world.Step();
  EXPECT_EQ(Camera::viewing(*world), &main) << "a destroyed camera leaves the list";
  // A cutaway changes only which camera is viewing; it has no tag, so it does not become the main
  // one.
  EXPECT_EQ(Camera::main(*world), &main) << "the main camera stays the main one throughout";
  (void)side;
}

}  // namespace
}  // namespace bw::test
