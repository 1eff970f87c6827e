/*
 * Tests an on-screen pedal and the registry that finds pedals by role. Pointer events are sent
 * straight to the pedal's object, and stepping the world then moves its input towards 1 or back to
 * 0. The registry follows pedals as they are hidden, shown and destroyed.
 */
#include "vehicle/ZVC_UIController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TestWorld.h"
#include "vehicle/ZVC_PedalRegistry.h"

namespace bw::vehicle {
namespace {

class UIControllerTest : public testing::Test {
 protected:
  ZVC_UIController& AddPedal(const char* name, ZVC_PedalRole role) {
    auto& pedal = w->CreateGameObject(name).AddComponent<ZVC_UIController>();
    pedal.role = role;
    return pedal;
  }
  test::TestWorld w;
};

TEST_F(UIControllerTest, InputRisesWhilePressedAndFallsWhenReleased) {
  ZVC_UIController& gas = AddPedal("Gas", ZVC_PedalRole::Gas);
  gas.sensitivity = 2.f;  // 0 to 1 in half a second
  gas.gravity = 4.f;
  w.Step();
  EventSystem::PointerDownOn(gas.gameObject(), 0);
  // At a sensitivity of 2 per second, 0.25 s brings the input to 0.5; the tolerance allows for
  // whole frames.
  w.RunFor(0.25);
  EXPECT_TRUE(gas.pressing);
  EXPECT_NEAR(gas.input, 0.5f, 0.05f);
  w.RunFor(1.0);
  EXPECT_FLOAT_EQ(gas.input, 1.f);  // capped
  EventSystem::PointerUpOn(gas.gameObject(), 0);
  // Falls from 1 at 4 per second, so 0.125 s takes off 0.5.
  w.RunFor(0.125);
  EXPECT_FALSE(gas.pressing);
  EXPECT_NEAR(gas.input, 0.5f, 0.05f);
  w.RunFor(1.0);
  EXPECT_FLOAT_EQ(gas.input, 0.f);
}

TEST_F(UIControllerTest, RegistryFindsEnabledPedalsByRole) {
  ZVC_UIController& gas = AddPedal("Gas", ZVC_PedalRole::Gas);
  ZVC_UIController& left = AddPedal("Left", ZVC_PedalRole::Left);
  ZVC_PedalRegistry& pedals = ZVC_PedalRegistry::Instance(*w);
  EXPECT_EQ(pedals.Find(ZVC_PedalRole::Gas), &gas);
  EXPECT_EQ(pedals.Find(ZVC_PedalRole::Left), &left);
  EXPECT_EQ(pedals.Find(ZVC_PedalRole::Brake), nullptr);

  // A hidden pedal is not read, and does not come back held down.
  EventSystem::PointerDownOn(left.gameObject(), 0);
  // No pointer-up is sent, so hiding the pedal must itself clear the press.
  left.gameObject().SetActive(false);
  EXPECT_EQ(pedals.Find(ZVC_PedalRole::Left), nullptr);
  left.gameObject().SetActive(true);
  EXPECT_EQ(pedals.Find(ZVC_PedalRole::Left), &left);
  EXPECT_FALSE(left.pressing);

  w->Destroy(gas.gameObject());
  // The step lets the destruction go through before the registry is asked again.
  w.Step();
  EXPECT_EQ(pedals.Find(ZVC_PedalRole::Gas), nullptr);
}

}  // namespace
}  // namespace bw::vehicle
