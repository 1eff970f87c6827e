#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/SmoothFollow.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// Drives the target during the animation pass, the last thing before LateUpdate, so a follower
// that ran any earlier would trail by a frame.
class Driver : public WorldService {
 public:
  explicit Driver(Transform& target) : target_(&target) {}
  float speed = 0.f;     // along the target's forward, per second
  float turnRate = 0.f;  // degrees of yaw per second
  float climb = 0.f;     // per second
  void AnimationPass() override {
    Transform* t = target_.get();
    if (!t) return;
    const float dt = static_cast<float>(TestWorld::kFrame);
    t->Rotate({0, turnRate * dt, 0}, true);
    t->SetPosition(t->position() + t->forward() * speed * dt + Vector3{0, climb * dt, 0});
  }

 private:
  Ref<Transform> target_;
};

// A camera following a truck that starts at (10, 2, 5) heading 350 degrees.
struct Rig {
  Rig() {
    target.transform().SetPosition({10, 2, 5});
    target.transform().SetEulerAngles({0, 350, 0});
    auto owned = std::make_unique<Driver>(target.transform());
    driver = owned.get();
    world->AddService(std::move(owned));
    follow.target = Ref<Transform>(&target.transform());
    follow.distance = 4.f;
    follow.height = 3.f;
    follow.rotationDamping = 3.f;
    follow.heightDamping = 2.f;
  }
  // Where the easing heads for: `distance` behind the target on the ground plane, `height` above.
  Vector3 Behind() const {
    const Transform& t = target.transform();
    const float yaw = t.eulerAngles().y * kDeg2Rad;
    return t.position() - Vector3{std::sin(yaw), 0, std::cos(yaw)} * follow.distance +
           Vector3{0, follow.height, 0};
  }
  float LookError() const {
    const Transform& cam = follow.transform();
    const Vector3 towards = (target.transform().position() - cam.position()).normalized();
    return Vector3::Distance(cam.forward(), towards);
  }
  // How far the camera's yaw trails the target's, in degrees (positive: behind a left-to-right turn).
  float YawLag() const {
    return mathf::DeltaAngle(follow.transform().eulerAngles().y, target.transform().eulerAngles().y);
  }

  TestWorld world;
  GameObject& target = world->CreateGameObject("truck");
  SmoothFollow& follow = world->CreateGameObject("camera").AddComponent<SmoothFollow>();
  Driver* driver = nullptr;
};

TEST(SmoothFollow, FirstFrameGoesStraightBehindUnlessTold) {
  struct Case {
    const char* what;
    bool snapAtStart;
  } cases[] = {{"snaps", true}, {"eases in from where it was put", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    rig.follow.snapAtStart = c.snapAtStart;
    rig.driver->speed = 6.f;
    rig.world.Step();
    const Vector3 at = rig.follow.transform().position();
    if (c.snapAtStart) {
      EXPECT_TRUE(Close(at, rig.Behind(), 1e-3f));
    } else {
      EXPECT_NEAR(at.y, 5.f * 2.f / 60.f, 1e-3f) << "height eased up from 0";
    }
    EXPECT_LT(rig.LookError(), 1e-3f);

    // Once in place it eases: a sudden turn of the target is not copied at once.
    rig.target.transform().Rotate({0, 90, 0}, true);
    rig.world.Step();
    EXPECT_GT(Vector3::Distance(rig.follow.transform().position(), rig.Behind()), 1.f);

    // A target that is gone (at the end of the frame) leaves the camera where it is.
    rig.world->Destroy(rig.target);
    rig.world.Step();
    const Vector3 last = rig.follow.transform().position();
    rig.world.Step(2);
    EXPECT_TRUE(Close(rig.follow.transform().position(), last));
  }
}

TEST(SmoothFollow, TrailsATurningClimbingTargetAndSettlesBehindIt) {
  Rig rig;
  rig.world.Step();
  rig.driver->speed = 8.f;
  rig.driver->turnRate = 40.f;  // through north: the yaw wraps from 350 past 0
  rig.driver->climb = 1.f;
  for (int frame = 0; frame < 120; ++frame) {
    rig.world.Step();
    SCOPED_TRACE(frame);
    ASSERT_LT(rig.LookError(), 1e-3f);
    // It swings the short way round after the turn, never ahead of it and never far behind.
    ASSERT_GE(rig.YawLag(), 0.f);
    ASSERT_LT(rig.YawLag(), 20.f);
    ASSERT_LT(rig.follow.transform().position().y, rig.Behind().y);
  }
  EXPECT_GT(rig.YawLag(), 5.f) << "a steady turn leaves the camera trailing";

  rig.driver->turnRate = 0.f;
  rig.driver->climb = 0.f;
  rig.world.Step(300);
  EXPECT_TRUE(Close(rig.follow.transform().position(), rig.Behind(), 1e-2f));
  EXPECT_LT(rig.LookError(), 1e-3f);
}

}  // namespace
}  // namespace bw::test
