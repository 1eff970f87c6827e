/*
 * Checks that the static QPADManager operations turn into the right host calls, and what happens
 * when the host lacks the method. Each operation runs against two kinds of world: one whose
 * recording host answers everything, and one whose host has been cut down with HasOnly. The first
 * shows the method names and arguments sent; the second shows the warnings logged. Exit is tested
 * apart because its failure has a further effect, a request to quit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // The host is present and offers another method, so the fallback depends on VantorExit itself
    // being missing.
    HostBridge::Of(*world).Use(std::make_unique<RecordingHost>()).HasOnly({"ShowADOnPlay"});
    QPADManager::VantorExit(*world);
    EXPECT_TRUE(world->quitRequested());
    EXPECT_EQ(world->log().Count("接口：VantorExit()没有实现", LogLevel::Warning), 1);
  }
}

TEST(QPADManagerCalls, EachOperationCallsItsHostMethodAndAFailureIsOneLineAndNoMore) {
  using Op = std::function<void(World&)>;
  struct Case {
    const char* name;
    Op op;
    std::vector<RecordingHost::CallRecord> calls;
    // One line per host method tried, not per operation: ShowOV expects two, as a missing ShowOPPO
    // must not stop the ShowVIVO attempt.
    std::vector<std::string> failureLines;
  } cases[] = {
      {"test table", QPADManager::ShowTestTable, {{"ShowTestChaPing", {}}}, {"接口：ShowTestChaPing()没有实现"}},
      {"play", QPADManager::ShowADOnPlay, {{"ShowADOnPlay", {}}}, {"接口：ShowADOnPlay()没有实现"}},
      {"OPPO and VIVO", QPADManager::ShowOV, {{"ShowOPPO", {}}, {"ShowVIVO", {}}},
       {"接口：ShowOPPO()没有实现", "接口：ShowVIVO()没有实现"}},
      {"video", [](World& w) { QPADManager::ShowVideo(w, "Reward", "OnVideo", "1"); },
       {{"ShowVideo", {"Reward", "OnVideo", "1"}}},
       {"接口：ShowVideo(string objectName, string methodName, string callbackValue)没有实现"}},
      {"a name and one string", [](World& w) { QPADManager::ShowAD(w, "SetPolicy", "QP_PolicyManager"); },
       {{"SetPolicy", {"QP_PolicyManager"}}}, {"接口：SetPolicy(string objectName)没有实现"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld served;
    RecordingHost& host = HostBridge::Of(*served).Use(std::make_unique<RecordingHost>());
    c.op(*served);
    EXPECT_EQ(host.calls(), c.calls);
    EXPECT_EQ(served->log().Count("没有实现", LogLevel::Warning), 0);

    test::TestWorld unserved;
    HostBridge::Of(*unserved).Use(std::make_unique<RecordingHost>()).HasOnly({});
    c.op(*unserved);
    // The total together with the single match for each line below rules out extra or repeated
    // warnings.
    EXPECT_EQ(unserved->log().Count("没有实现", LogLevel::Warning), static_cast<int>(c.failureLines.size()));
    for (const std::string& line : c.failureLines) EXPECT_EQ(unserved->log().Count(line, LogLevel::Warning), 1) << line;
  }
}

}  // namespace
}  // namespace bw::game
