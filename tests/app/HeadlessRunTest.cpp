#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/FileLock.h"
#include "engine/platform/Store.h"
#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

// A fresh store, from the start screen: its start button, the loading bar and the panel that lets
// the player in, then the main menu's level select into level 1's first stage, finished and gone
// on from. The menu's first start has written the default settings (the quality it picks depends
// on the machine), the start screen's music panel its own.
TEST(HeadlessRun, FinishingStageZeroAndGoingOnRecordsProgressAndMoney) {
  TempDir dir;
  std::string script = dir.Write("s.txt", "0.5 press StartButton\n5.0 press QP_ContinueButton\n6.0 press NewGameButton\n"
                                          "6.5 press 0\n8.5 key n\n9.5 press NextLevel\n");
  ProcessResult r = RunBogwood({"--headless", "--data-dir", dir.File("data"), "--script", script, "--seconds", "11.5",
                                "--log", dir.File("log.txt"), "--print-store"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string store = r.out;
  const size_t quality = store.find("Qlty\tint\t");
  ASSERT_NE(quality, std::string::npos) << store;
  EXPECT_TRUE(store[quality + 9] >= '0' && store[quality + 9] <= '3') << store;
  store.erase(quality, store.find('\n', quality) + 1 - quality);
  EXPECT_EQ(store,
            "BGM_TYPE\tint\t1\n"
            "BGM_VOLUME_TYPE\tint\t6\n"
            "InAd\tint\t1\n"  // the menu's promotion, not shown on this first visit
            "Level1\tint\t1\n"
            "LoadLevel\tint\t2\n"
            "Money\tint\t800\n"
            "PlayedLastlevel\tint\t2\n"
            "Sens\tfloat\t0.5\n"
            "Stage\tint\t1\n"
            "Steer\tint\t0\n"
            "Vbr\tint\t1\n"
            "Vlm\tint\t0\n");
  // The loading scene names the build index it loads, once per pass through it.
  std::string log = ReadFile(dir.File("log.txt"));
  size_t first = log.find("[info] 2\n");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_NE(log.find("[info] 2\n", first + 1), std::string::npos) << log;
}

// From level 1's first stage on a fresh store, finishing each stage with `n` and going on with
// Next plays every stage of every level in turn and then comes back to the main menu; the store
// keeps each level's progress. (Level 1 has 7 stages, level 2 7 and level 3 6.)
TEST(HeadlessRun, FinishingEveryStageWithNAndNextPlaysEveryLevelThenTheMainMenu) {
  TempDir dir;
  std::ostringstream script;
  constexpr int kStages = 7 + 7 + 6;
  for (int i = 0; i < kStages; ++i) script << 1.0 + 2.0 * i << " key n\n" << 1.8 + 2.0 * i << " press NextLevel\n";
  ProcessResult r = RunBogwood({"--headless", "--scene", "Level1", "--data-dir", dir.File("data"), "--script",
                                dir.Write("s.txt", script.str()), "--seconds", std::to_string(2.0 * kStages + 1.5),
                                "--log", dir.File("log.txt"), "--print-store"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* line : {"Level1\tint\t6\n", "Level2\tint\t6\n", "Level3\tint\t5\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  // Loading names what it loads: level 1's stages, then level 2 (build index 3), level 3 (4),
  // and after the last stage the main menu (1); never a level past the last, never itself.
  std::vector<std::string> loads;
  std::istringstream log(ReadFile(dir.File("log.txt")));
  for (std::string line; std::getline(log, line);)
    if (line.size() == 8 && line.rfind("[info] ", 0) == 0 && std::isdigit(static_cast<unsigned char>(line[7])))
      loads.push_back(line.substr(7));
  std::vector<std::string> expected(6, "2");
  expected.insert(expected.end(), {"3", "3", "3", "3", "3", "3", "3", "4", "4", "4", "4", "4", "4", "1"});
  ASSERT_GE(loads.size(), expected.size()) << ReadFile(dir.File("log.txt"));
  EXPECT_EQ(std::vector<std::string>(loads.begin(), loads.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

// Double pays a stage's earnings twice, once: the control goes once it has been used.
TEST(HeadlessRun, DoubleWorksOncePerFinish) {
  TempDir dir;
  const std::string script =
      dir.Write("s.txt", "1.0 key n\n2.5 press DoubleButton\n3.0 press DoubleButton\n3.5 print DoubleButton\n");
  ProcessResult r = RunBogwood({"--headless", "--scene", "Level1", "--data-dir", dir.File("data"), "--script", script,
                                "--seconds", "4", "--log", dir.File("log.txt"), "--print-store"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Money\tint\t1600\n"), std::string::npos) << r.out;  // 800 earned, doubled once
  EXPECT_NE(ReadFile(dir.File("log.txt")).find("print DoubleButton active=0"), std::string::npos);
}

TEST(HeadlessRun, HoldingGasDrivesTheTruckIntoStageZerosFinish) {
  TempDir dir;
  std::string script = dir.Write("gas.txt", "0.5 hold Gas 40\n0.2 print SpeedText\n3.0 print SpeedText\n");
  ProcessResult r = RunBogwood({"--headless", "--scene", "2", "--data-dir", dir.File("data"), "--script", script,
                                "--seconds", "30", "--print-store", "--log", dir.File("log.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The speed readout starts at rest and shows the truck under way.
  std::string log = ReadFile(dir.File("log.txt"));
  EXPECT_NE(log.find("print SpeedText active=1 text=\"0\""), std::string::npos) << log;
  size_t moving = log.rfind("print SpeedText active=1 text=\"");
  ASSERT_NE(moving, std::string::npos);
  EXPECT_GT(std::stoi(log.substr(moving + 31)), 5) << log.substr(moving, 60);
  EXPECT_NE(r.out.find("Level1\tint\t1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Money\tint\t800\n"), std::string::npos) << r.out;
}

// A script written from time 0 acts on the level, not on the moment before it exists.
TEST(HeadlessRun, ActionsDueWhileTheLevelLoadsWaitForIt) {
  TempDir dir;
  std::string script = dir.Write("s.txt", "0 slider TorqShift 1\n0 slider GearSlider 2\n0 print DriveMode\n");
  ProcessResult r = RunBogwood({"--headless", "--scene", "2", "--data-dir", dir.File("data"), "--script", script,
                                "--seconds", "1", "--log", dir.File("log.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string log = ReadFile(dir.File("log.txt"));
  EXPECT_EQ(log.find("script: no"), std::string::npos) << log;
  EXPECT_NE(log.find("print DriveMode active=1 text=\"6x6\""), std::string::npos) << log;
}

TEST(HeadlessRun, PrintDescribesObjectsAndTheirControls) {
  TempDir dir;
  std::string script = dir.Write("s.txt",
                                 "0.5 print NextLevel\n"
                                 "1.0 key n\n"
                                 "3.0 print totalt\n"
                                 "3.0 print NextLevel\n"
                                 "3.0 print NoSuchThing\n");
  ProcessResult r = RunBogwood({"--headless", "--scene", "Level1", "--data-dir", dir.File("data"), "--script", script,
                                "--seconds", "3.5", "--log", dir.File("log.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string log = ReadFile(dir.File("log.txt"));
  for (const char* line : {"print NextLevel active=0", "print totalt active=1 text=\"Total : 800\"",
                           "print NextLevel active=1", "print NoSuchThing found=0"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST(HeadlessRun, BadInputIsRejectedBeforeTheRunWithStatusTwo) {
  TempDir dir;
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--script", dir.Write("bad.txt", "# fine\n1.0 key n\n2.0 jump high\n")}, "bad.txt:3:"},
      {{"--script", dir.File("missing.txt")}, "cannot read script"},
      {{"--scene", "NoSuchScene"}, "NoSuchScene"},
      {{"--frames", "many"}, "--frames"},
      {{"--bogus"}, "--bogus"},
      {{"--assets", dir.File("no-such-folder")}, "--assets: no folder"},
  };
  for (auto& c : cases) {
    std::vector<std::string> args = {"--headless", "--data-dir", dir.File("data"), "--frames", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProcessResult r = RunBogwood(args);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// Many stage finishes and scene changes, so a kill lands among frequent store commits.
std::string BusyScript() {
  std::ostringstream s;
  for (int cycle = 0; cycle < 400; ++cycle) {
    double t = 1.0 + cycle * 1.2;
    s << t << " key n\n" << t + 0.7 << " press NextLevel\n";
  }
  return s.str();
}

TEST(HeadlessRun, KillingTheProcessNeverLeavesAnUnreadableStore) {
  TempDir dir;
  std::string script = dir.Write("busy.txt", BusyScript());
  std::mt19937 rng(20261222);
  std::uniform_int_distribution<int> killAt(5, 2000);  // wide enough to land after finishes on a loaded machine
  std::string data = dir.File("data");
  int previousMoney = 0;
  for (int run = 0; run < 20; ++run) {
    ProcessResult killed =
        RunBogwoodAndKill({"--headless", "--scene", "Level1", "--data-dir", data, "--script", script, "--seconds", "480"},
                          killAt(rng));
    EXPECT_EQ(killed.signal, SIGKILL) << "run " << run << " ended before the kill: " << killed.err;

    Log log;
    log.SetEcho(false);
    log.SetCapture(true);
    {
      auto store = Store::Open(data + "/store.db", log);
      EXPECT_EQ(log.Count("", LogLevel::Error), 0) << "run " << run << ": " << log.Captured().front().text;
      // Money only grows, and every finish is paid in one commit with its progress.
      int money = store->GetInt("Money");
      EXPECT_GE(money, previousMoney) << "run " << run;
      EXPECT_EQ(money % 10, 0) << "run " << run;  // a sum of whole stage earnings
      previousMoney = money;
      int stage = store->GetInt("Stage");
      EXPECT_TRUE(stage >= 0 && stage < 8) << stage;  // no level has more than eight stages
    }
  }
  EXPECT_GT(previousMoney, 0) << "no kill landed after a finished stage";
  // And the game itself carries on from that store.
  ProcessResult next = RunBogwood({"--headless", "--data-dir", data, "--frames", "10", "--print-store"});
  EXPECT_EQ(next.exitCode, 0) << next.err;
  EXPECT_EQ(next.err.find("[error]"), std::string::npos) << next.err;
}


// A second copy of the game on a data folder another one is using plays with the saved progress,
// says that it saves nothing, leaves the store to the first, and does not end as a run that saved.
TEST(HeadlessRun, ASecondCopyOnTheSameDataFolderSavesNothingAndExitsWithStatusOne) {
  TempDir dir;
  const std::string data = dir.File("data");
  Log log;
  log.SetEcho(false);
  {
    auto store = Store::Open(data + "/store.db", log);
    store->SetInt("Money", 4321);
    store->SetInt("Level1", 3);
  }
  FileLock firstCopy;
  std::string why;
  ASSERT_EQ(firstCopy.Acquire(data + "/store.db.lock", why), FileLock::Outcome::Held) << why;
  ProcessResult r = RunBogwood({"--headless", "--data-dir", data, "--seconds", "1", "--print-store"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("another copy of the game is using"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("changes were not saved"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("Money\tint\t4321\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("BGM_TYPE\tint\t1\n"), std::string::npos) << "the run's own change, in memory: " << r.out;

  auto store = Store::Open(data + "/store.db", log);
  EXPECT_FALSE(store->KeepsChanges()) << "the lock is still the first copy's";
  EXPECT_FALSE(store->HasKey("BGM_TYPE")) << "nothing of the second run reached the file";
  EXPECT_EQ(store->GetInt("Money"), 4321);
}

}  // namespace
}  // namespace bw::test
