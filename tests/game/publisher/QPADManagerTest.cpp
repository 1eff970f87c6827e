#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "game/publisher/QPADManager.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

TEST(QPADManagerExit, TheHostTakesTheExitAndAHostWithoutItLeavesTheGameToQuit) {
  {
    test::TestWorld world;
    RecordingHost& host = HostBridge::Of(*world).Use(std::make_unique<RecordingHost>());
    QPADManager::VantorExit(*world);
    EXPECT_EQ(host.CallsTo("VantorExit"), 1);
    EXPECT_FALSE(world->quitRequested()) << "the host decides when the app closes";
  }
  {
    test::TestWorld world;
    HostBridge::Of(*world).Use(std::make_unique<RecordingHost>()).HasOnly({"ShowADOnPlay"});
    QPADManager::VantorExit(*world);
    EXPECT_TRUE(world->quitRequested());
    EXPECT_EQ(world->log().Count("接口：VantorExit()没有实现", LogLevel::Warning), 1);
  }
}

}  // namespace
}  // namespace bw::game
