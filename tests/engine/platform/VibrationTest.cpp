/*
 * Follows a vibration request from a world to the motor registered there, or to the log when
 * nothing can shake. A virtual pad takes the place of hardware: SDL events announce it to
 * SdlGamepads, SdlRumble works on the pads held there, and the pad records what arrives.
 */
#include "engine/platform/Vibration.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Input.h"
#include "engine/platform/SdlGamepads.h"
#include "engine/platform/SdlRumble.h"
#include "tests/engine/platform/VirtualGamepad.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

constexpr const char* kNoOp = "no vibration motor";

int NoOps(World& world) { return world.log().Count(kNoOp, LogLevel::Info); }

TEST(Vibration, WithoutAMotorARequestIsCountedAndLogged) {
  TestWorld a, b;
  Vibration::Vibrate(*a);
  Vibration::Vibrate(*a);
  EXPECT_EQ(Vibration::requests(*a), 2);
  EXPECT_EQ(NoOps(*a), 2);
  EXPECT_EQ(Vibration::requests(*b), 0) << "each world counts its own";

  // SDL's rumble with no pad and no haptic device has nothing to shake either.
  auto pads = std::make_shared<SdlGamepads>();
  auto rumble = std::make_shared<SdlRumble>(pads, nullptr);
  Vibration::Register(*b, rumble);
  Vibration::Vibrate(*b);
  EXPECT_EQ(Vibration::requests(*b), 1);
  EXPECT_EQ(NoOps(*b), 1);
}

TEST(Vibration, RumblesThePadWhileThereIsOne) {
  TestWorld w;
  auto pads = std::make_shared<SdlGamepads>();
  // Drops events left in SDL's process-wide queue. This has to precede the pad, whose own arrival
  // event pump must deliver.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  VirtualGamepad pad;
  if (!pad.ok()) GTEST_SKIP() << "SDL has no virtual joysticks here";
  Input input;
  auto pump = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) pads->Handle(e, input);
  };
  pump();
  ASSERT_EQ(pads->count(), 1);

  auto rumble = std::make_shared<SdlRumble>(pads, nullptr);
  Vibration::Register(*w, rumble);
  Vibration::Vibrate(*w);
  ASSERT_EQ(pad.rumbles.size(), 1u);
  EXPECT_GT(pad.rumbles[0].first, 0x8000);
  EXPECT_EQ(pad.rumbles[0].first, pad.rumbles[0].second) << "both motors";
  EXPECT_EQ(NoOps(*w), 0);

  pad.Unplug();
  // SdlGamepads learns of the removal from SDL's events, so they are pumped before the next
  // request.
  pump();
  Vibration::Vibrate(*w);
  EXPECT_EQ(NoOps(*w), 1) << "unplugged";

  // The world holds the motor weakly: with its owner gone, it is the no-op again.
  VirtualGamepad again;
  pump();
  // A pad is connected again, so the missing rumble below can't be blamed on an absent pad.
  ASSERT_EQ(pads->count(), 1);
  rumble.reset();
  Vibration::Vibrate(*w);
  EXPECT_TRUE(again.rumbles.empty());
  EXPECT_EQ(NoOps(*w), 2);
  // One request rumbled and two fell through, yet all three count.
  EXPECT_EQ(Vibration::requests(*w), 3);
}

}  // namespace
}  // namespace bw::test
