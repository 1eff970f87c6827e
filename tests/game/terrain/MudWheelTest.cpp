/*
 * Runs a whole truck in a level and checks what its wheels do in mud: drag, sinking, thrown clods,
 * splash, sound, tyre dirt and pushes on a mud surface. SetUp registers the mud and lets the truck
 * settle; a test then swaps the ground's material with SetGround, picks a gear and writes gasInput
 * before each step to keep the wheels spinning. Results are read straight from the wheels, the
 * truck's body and the splash. The last test uses a trigger volume with a WheelMudder in place of
 * the ground material.
 */
#include "game/terrain/ZVC_WheelCollider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/GeneratedSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/terrain/VertexEditer.h"
#include "game/terrain/WaterEffectEngine.h"
#include "game/terrain/WheelMudder.h"
#include "tests/support/LevelFixture.h"
#include "vehicle/ZVC_GroundMaterials.h"

namespace bw::game {
namespace {

class MudWheelTest : public ::testing::Test {
 protected:
  test::LevelFixture level;
  // World and truck are asked of the level on each call, so they stay right after a test starts
  // the level again.
  World& world() { return *level.tw; }
  ZVC_CarControllerV3& truck() { return level.truck(); }

  void SetUp() override {
    vehicle::ZVC_GroundMaterial mud;
    mud.physicMaterial = "Mud";
    mud.forwardStiffness = 0.3f;
    mud.sidewaysStiffness = 0.6f;
    // Registered before the level starts, so the mud is known from the first frame on. Its
    // physicMaterial name must match the one given to SetGround.
    vehicle::ZVC_GroundMaterials::Instance(world()).Set(mud);
    level.StartLevel();
    level.tw.RunFor(0.5);  // settle on the firm ground
  }
  // Changes the ground under the standing truck without moving either; null takes the material off
  // and makes the ground firm again.
  void SetGround(const char* material) {
    auto mat = material ? PhysicsWorld::Of(world()).materials().Get(material) : nullptr;
    level.Object("Ground").GetComponent<BoxCollider>()->SetSharedMaterial(mat);
  }
  std::vector<ZVC_WheelCollider*> wheels() {
    std::vector<ZVC_WheelCollider*> out;
    // A wheel of another type would come out as null, and the tests use the entries unchecked.
    for (auto* w : truck().AllWheels()) out.push_back(dynamic_cast<ZVC_WheelCollider*>(w));
    return out;
  }
};

TEST_F(MudWheelTest, EveryWheelAddsItsDragShareOnceAndTakesItAwayOnLeaving) {
  // Read on firm ground, so only the change counts: six wheels add 6 x 0.32 = 1.92. Half a second
  // holds many physics steps, so a share added on each of them would go far beyond that.
  const float drag = truck().rigid()->drag();
  SetGround("Mud");
  level.tw.RunFor(0.5);
  for (auto* w : wheels()) EXPECT_TRUE(w->inmud);
  EXPECT_NEAR(truck().rigid()->drag(), drag + 6 * 0.32f, 1e-4f);  // two extra rear wheels: 0.32 each
  SetGround(nullptr);
  level.tw.RunFor(0.5);
  for (auto* w : wheels()) EXPECT_FALSE(w->inmud);
  EXPECT_NEAR(truck().rigid()->drag(), drag, 1e-4f);
  // The share depends on the count passed in: 0.2 for 3, against 0.32 for this truck.
  EXPECT_EQ(ZVC_WheelCollider::MudDragShare(3), 0.2f);
}

TEST_F(MudWheelTest, AStandingWheelNeitherSinksNorFeedsItsClodButStillFeedsTheSplash) {
  GameObject& clodTemplate = world().CreateGameObject("Clod");
  clodTemplate.SetActive(false);
  for (auto* w : wheels()) w->Camur = {&clodTemplate};
  truck().GearKnob(0);  // held by the park brake
  level.tw.RunFor(0.3);
  SetGround("Mud");
  level.tw.RunFor(1.0);
  for (auto* w : wheels()) {
    EXPECT_NEAR(w->wheelCollider->radius, w->startRadius, 0.01f);
    // A clod may exist or not, but without spin it must stay almost without size.
    if (GameObject* clod = w->CurrentCamur.get()) {
      EXPECT_LT(clod->transform().localScale().x, 0.05f);
    }
  }
  auto* splash = level.Object("Canvas").GetComponent<WaterEffectEngine>();
  EXPECT_TRUE(splash->Mud && splash->Muddy);
  // Fed 5 s on the last physics step, less the frame time the splash has counted since.
  EXPECT_NEAR(splash->MudTimer, 5.f, 1.f / 60.f + 1e-4f);
}

TEST_F(MudWheelTest, SpinningWheelsSinkAtTheirSpeedAndComeBackAtOneUnitPerSecond) {
  SetGround("Mud");
  truck().GearKnob(3);
  ZVC_WheelCollider& rear = *dynamic_cast<ZVC_WheelCollider*>(truck().RearLeftWheelCollider.get());
  EXPECT_NEAR(rear.MudRadius, rear.startRadius / 3.2f, 1e-5f);
  float minimum = rear.startRadius;
  for (int i = 0; i < 240; ++i) {
    truck().gasInput = 1.f;
    // Radius and speed are taken before the step to limit how far the wheel may sink in it: at 130
    // rpm, 0.02 x 160 / 80 = 0.04.
    float before = rear.wheelCollider->radius;
    float rpm = std::fabs(rear.wheelCollider->rpm());
    level.tw.Step();
    // At most one physics step per frame here, at most dt x |rpm| / 80 per step (rpm moves a little).
    EXPECT_GE(rear.wheelCollider->radius, before - 0.02f * (rpm + 30.f) / 80.f - 1e-4f);
    EXPECT_GE(rear.wheelCollider->radius, rear.MudRadius - 1e-5f);
    minimum = std::min(minimum, rear.wheelCollider->radius);
  }
  // The bounds in the loop would also pass for a wheel that never sank, so this asks for a real
  // drop.
  EXPECT_LT(minimum, rear.startRadius - 0.1f);
  truck().gasInput = 0.f;
  truck().GearKnob(0);
  SetGround(nullptr);
  // Recovery is measured from the radius now, which need not be the minimum. At one unit a second,
  // 0.2 s gives back 0.2, capped at the start radius; 0.03 leaves room for about one physics step.
  float low = rear.wheelCollider->radius;
  level.tw.RunFor(0.2);
  EXPECT_NEAR(rear.wheelCollider->radius, std::min(rear.startRadius, low + 0.2f), 0.03f);
}

TEST_F(MudWheelTest, SpinningInMudThrowsClodsAndPlaysTheGroundSound) {
  GameObject& clodTemplate = world().CreateGameObject("Clod");
  clodTemplate.transform().SetPosition({0, -50, 0});
  auto groundClip = content::MudSquelchLoop();
  // Takes the registered mud, adds the sound and stores it again, so the stiffness values from
  // SetUp are kept.
  vehicle::ZVC_GroundMaterial mud = vehicle::ZVC_GroundMaterials::Instance(world()).Find("Mud");
  mud.groundSound = groundClip;
  vehicle::ZVC_GroundMaterials::Instance(world()).Set(mud);
  ZVC_WheelCollider& rear = *dynamic_cast<ZVC_WheelCollider*>(truck().RearLeftWheelCollider.get());
  rear.Camur = {&clodTemplate};
  SetGround("Mud");
  truck().GearKnob(3);
  float largestGrowing = 0;
  for (int i = 0; i < 180; ++i) {
    truck().gasInput = 1.f;
    level.tw.Step();
    if (GameObject* c = rear.CurrentCamur.get()) {
      largestGrowing = std::max(largestGrowing, c->transform().localScale().x);
      // `yukselt` is the size a clod grows to, here between 0.6 and 1.0, and the clod must not
      // pass it.
      EXPECT_LE(c->transform().localScale().x, rear.yukselt + 1e-4f);
      EXPECT_GE(rear.yukselt, 0.6f);
      EXPECT_LE(rear.yukselt, 1.0f);
    }
  }
  ASSERT_TRUE(rear.CurrentCamur) << "spinning in mud grows a clod in front of the wheel";
  EXPECT_GT(largestGrowing, 0.05f);
  // Once the wheel has left it more than 1.5 units behind, the clod is let go and a new one starts.
  Ref<GameObject> first = rear.CurrentCamur;
  Rigidbody& body = *truck().rigid();
  // Four units forward is well over the 1.5 at which a clod is let go; the loop gives the wheel up
  // to four frames to do so.
  body.SetPosition(body.position() + Vector3{0, 0, 4});
  for (int i = 0; i < 4 && rear.CurrentCamur == first; ++i) {
    truck().gasInput = 1.f;
    level.tw.Step();
  }
  EXPECT_TRUE(first);  // released clods stay in the scene
  EXPECT_NE(rear.CurrentCamur.get(), first.get());

  AudioSource* sound = rear.skidAudio.get();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->clip(), groundClip);
  EXPECT_TRUE(sound->isPlaying());
  float rpm = std::fabs(rear.wheelCollider->rpm());
  // At 80 rpm the volume is 0.5 and the pitch 0.9. The speed is read after the step, so the volume
  // gets a loose tolerance; the pitch follows from the volume itself and gets a tight one.
  EXPECT_NEAR(sound->volume(), std::min(1.f, rpm / 160.f), 0.1f);
  EXPECT_NEAR(sound->pitch(), 1.f - 0.2f * sound->volume(), 1e-3f);
}

TEST_F(MudWheelTest, AWheelKeepsAtMostItsLimitOfClodsTheOldestGoingFirst) {
  struct Case {
    const char* name;
    int limit;
  } cases[] = {{"the stock limit", 6}, {"a tighter limit", 2}, {"no clods at all", 0}};
  for (const Case& c : cases) {
    // Each case starts the level again, so the template and the wheel have to be fetched inside
    // the loop.
    level.StartLevel();
    level.tw.RunFor(0.5);
    GameObject& clodTemplate = world().CreateGameObject("Clod");
    // Clods are counted by this tag, which their copies share; the template has it too and is
    // subtracted below.
    clodTemplate.tag = "Clod";
    clodTemplate.transform().SetPosition({0, -50, 0});
    ZVC_WheelCollider& rear = *dynamic_cast<ZVC_WheelCollider*>(truck().RearLeftWheelCollider.get());
    rear.Camur = {&clodTemplate};
    rear.maxClods = c.limit;
    SetGround("Mud");
    truck().GearKnob(3);
    // The Ref turns empty once its object is destroyed; `seen` tells that apart from a clod that
    // never appeared.
    Ref<GameObject> first;
    bool seen = false;
    int most = 0;
    for (int i = 0; i < 120; ++i) {
      truck().gasInput = 1.f;
      // As if the truck drove on: the growing clod falls behind and is let go, so another starts.
      if (GameObject* growing = rear.CurrentCamur.get()) growing->transform().SetPosition({0, -20, 0});
      level.tw.Step();
      const auto clods = world().FindGameObjectsWithTag("Clod");
      most = std::max(most, static_cast<int>(clods.size()) - 1);  // not the template
      for (GameObject* clod : clods)
        if (!seen && clod != &clodTemplate) first = clod, seen = true;
    }
    // Equality checks both sides: the limit is reached and no frame ends above it. With a limit of
    // 0 only the template is ever found.
    EXPECT_EQ(most, c.limit) << c.name;
    EXPECT_EQ(rear.liveClods(), c.limit) << c.name << ": the pile stays full while the wheel throws clods";
    if (c.limit > 0) {
      EXPECT_TRUE(seen && !first) << c.name << ": the first clod made room for later ones";
    }
  }
}

TEST_F(MudWheelTest, TyresDirtyTowardsOneInMudAndWashBackOnlySlowly) {
  auto tyre = std::make_shared<Material>("Blend 2 Textures");
  tyre->SetFloat("_Blend", 0.4f);
  ZVC_WheelCollider& rear = *dynamic_cast<ZVC_WheelCollider*>(truck().RearLeftWheelCollider.get());
  // The test's own material replaces the wheel's list, so its blend starts at a known 0.4.
  rear.myWheelMats = {tyre};
  SetGround("Mud");
  truck().GearKnob(3);
  for (int i = 0; i < 180; ++i) {
    truck().gasInput = 1.f;
    level.tw.Step();
  }
  float dirty = tyre->GetFloat("_Blend");
  EXPECT_GT(dirty, 0.6f);
  EXPECT_LE(dirty, 1.f);
  SetGround(nullptr);
  // The wheel keeps spinning on firm ground for a second, which must wash off something but less
  // than 0.1.
  for (int i = 0; i < 60; ++i) {
    truck().gasInput = 1.f;
    level.tw.Step();
  }
  EXPECT_LT(tyre->GetFloat("_Blend"), dirty);
  EXPECT_GT(tyre->GetFloat("_Blend"), dirty - 0.1f);
}

TEST_F(MudWheelTest, TyreMaterialsAreTakenFromTheModelAndItsFirstChildHalfASecondIn) {
  GameObject& model = world().CreateGameObject("TyreModel");
  // Of the three materials on model and rim, only the two with the blend shader should be
  // collected; "Standard" is left out.
  model.AddComponent<MeshRenderer>().SetSharedMaterials(
      {std::make_shared<Material>("Blend 2 Textures"), std::make_shared<Material>("Standard")});
  GameObject& rim = world().CreateGameObject("Rim", &model.transform());
  rim.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>("Blend 2 Textures"));

  // A wheel fitted now, so its half-second wait starts here.
  GameObject& spare = world().Instantiate(truck().FrontLeftWheelCollider->gameObject(), &truck().transform());
  auto& wheel = *spare.GetComponent<ZVC_WheelCollider>();
  // Emptied so that nothing the copy brought along can pass for collected materials.
  wheel.myWheelMats.clear();
  wheel.wheelModel = &model.transform();
  // The two runs end at 0.4 s and 0.6 s, on either side of the half second.
  level.tw.RunFor(0.4);
  EXPECT_TRUE(wheel.myWheelMats.empty());
  level.tw.RunFor(0.2);
  ASSERT_EQ(wheel.myWheelMats.size(), 2u);
  for (const auto& m : wheel.myWheelMats) EXPECT_EQ(m->shaderName(), "Blend 2 Textures");
  EXPECT_EQ(wheel.myWheelRenderer.get(), rim.GetComponent<MeshRenderer>());
}

TEST_F(MudWheelTest, ARotateMeWheelSteersHalfAsFarAsTheFrontLeft) {
  ZVC_WheelCollider& extra = *dynamic_cast<ZVC_WheelCollider*>(truck().ExtraRearWheelsCollider.front().get());
  extra.RotateMe = true;
  truck().FrontLeftWheelCollider->wheelCollider->steerAngle = 20.f;
  truck().steerInput = 0.5f;
  level.tw.Step();
  // Compares with the front wheel's angle after the step, not with 20, because the step may steer
  // that wheel too.
  EXPECT_NEAR(extra.wheelCollider->steerAngle, 0.5f * truck().FrontLeftWheelCollider->wheelCollider->steerAngle, 1e-4f);
}

TEST_F(MudWheelTest, WheelMuddersPushTheMudSurfaceTheyTouch) {
  GameObject& pit = world().CreateGameObject("MudPit");
  pit.tag = "Wheel";
  pit.transform().SetPosition({0, 0.3f, 0});
  auto& box = pit.AddComponent<BoxCollider>();
  box.SetSize({20, 0.6f, 20});
  // As a trigger the box, from height 0 to 0.6, notices the wheel without holding the truck up.
  box.SetTrigger(true);
  auto& surface = pit.AddComponent<VertexEditer>();

  GameObject& wheelObj = truck().RearLeftWheelCollider->gameObject();
  wheelObj.AddComponent<SphereCollider>().SetTrigger(true);
  auto& mudder = wheelObj.AddComponent<WheelMudder>();
  const float drag = truck().rigid()->drag();
  level.tw.RunFor(1.0);
  EXPECT_EQ(mudder.vrt.get(), &surface);
  // The ground has no mud material here, so the 0.25 comes from the mudder alone, and once,
  // however many pushes follow.
  EXPECT_NEAR(truck().rigid()->drag(), drag + 0.25f, 1e-4f);
  EXPECT_GE(surface.pushes, 3);  // one every 0.3 s
  EXPECT_LE(surface.pushes, 4);
  EXPECT_EQ(surface.mywhel.get(), &wheelObj.transform());
  // The surface goes while the mudder still refers to it; the two steps must simply run through.
  world().Destroy(pit);
  level.tw.Step(2);
}

}  // namespace
}  // namespace bw::game
