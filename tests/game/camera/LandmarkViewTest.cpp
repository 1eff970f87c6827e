/*
 * Calls the trigger handler of a LandmarkView by hand and checks which camera has the screen.
 * Entering with the truck's collider hands it to the view camera for a set time; it goes back when
 * the time is up or when the zone is switched off.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/camera/LandmarkView.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

class LandmarkLook : public testing::Test {
 protected:
  void SetUp() override {
    GameObject& mainObj = tw->CreateGameObject("Main Camera");
    mainObj.tag = "MainCamera";
    main = &mainObj.AddComponent<Camera>();
    GameObject& viewObj = tw->CreateGameObject("TurbineCam");
    view = &viewObj.AddComponent<Camera>();
    view->depth = 1;
    // Off until a look begins, so the main camera has the screen at the start of each test.
    viewObj.SetActive(false);
    GameObject& truckObj = tw->CreateGameObject("Truck");
    // The log in the first test carries no such tag.
    truckObj.tag = "Player";
    truck = &truckObj.AddComponent<BoxCollider>();
    look = &tw->CreateGameObject("Look").AddComponent<LandmarkView>();
    look->view = view;
    look->seconds = 2.f;
  }

  test::TestWorld tw;
  Camera* main = nullptr;
  Camera* view = nullptr;
  BoxCollider* truck = nullptr;
  LandmarkView* look = nullptr;
};

TEST_F(LandmarkLook, TheTruckGetsOneTimedLookAndTheScreenComesBack) {
  auto& log = tw->CreateGameObject("Log").AddComponent<BoxCollider>();
  look->OnTriggerEnter(log);
  EXPECT_EQ(Camera::viewing(*tw), main) << "only the truck starts the look";

  look->OnTriggerEnter(*truck);
  EXPECT_EQ(Camera::viewing(*tw), view);
  tw.RunFor(1.5);
  EXPECT_EQ(Camera::viewing(*tw), view);
  // 1.5 + 0.6 s is just past the 2 s set in SetUp.
  tw.RunFor(0.6);
  EXPECT_EQ(Camera::viewing(*tw), main);
  EXPECT_FALSE(view->gameObject().activeSelf());

  look->OnTriggerEnter(*truck);
  EXPECT_EQ(Camera::viewing(*tw), main) << "once a level";
}

TEST_F(LandmarkLook, SwitchingTheZoneOffMidLookHandsTheScreenBack) {
  look->OnTriggerEnter(*truck);
  look->gameObject().SetActive(false);
  EXPECT_EQ(Camera::viewing(*tw), main);
}

TEST_F(LandmarkLook, WithoutACameraItSaysSoOnceAndNothingChanges) {
  look->view = nullptr;
  look->OnTriggerEnter(*truck);
  // Several frames pass so that a warning repeated every frame would raise the count above one.
  tw.Step(3);
  EXPECT_EQ(Camera::viewing(*tw), main);
  EXPECT_EQ(tw->log().Count("no camera to show", LogLevel::Warning), 1);
}

}  // namespace
}  // namespace bw::game
