/*
 * Tests the game's data files through the real executable: the check for faults, the printout of a
 * built scene, and play when a level won't load. Tests that need broken data make a DataCopy,
 * damage one or two files in it and point the program there with --assets, so the source data
 * stays as it is. Results are read from the exit status, the printed output and, for the last
 * test, the log and the store printout.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

namespace fs = std::filesystem;

// A copy of the game's data that a test may break.
class DataCopy {
 public:
  // dir_ is built before this body runs, so root() already has a folder to name.
  DataCopy() { fs::copy(BOGWOOD_SOURCE_DATA, root(), fs::copy_options::recursive); }
  std::string root() const { return dir_.File("data"); }
  // Replaces the whole file, or creates it. The stream is a temporary that closes at the end of
  // the statement, so the text is on disk before a later run reads it.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(root() + "/" + name) << text; }
  // Replaces the first `from` in a file with `to`; false when it is not there.
  bool Edit(const std::string& name, const std::string& from, const std::string& to) const {
    std::string text = ReadFile(root() + "/" + name);
    const size_t at = text.find(from);
    // The file is left untouched here, so a caller that ignores the result would go on to test
    // undamaged data.
    if (at == std::string::npos) return false;
    Write(name, text.replace(at, from.size(), to));
    return true;
  }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
};

TEST(GameData, TheShippedDataHasNoFaults) {
  ProcessResult r = RunBogwood({"--check-data"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // The whole output is compared, so even one extra line fails the test.
  EXPECT_EQ(r.out, "data: no faults\n");
}

// Each broken copy is named by the check: the file and the place of the fault, exit status 1.
TEST(GameData, TheCheckNamesTheFaultInABrokenCopy) {
  // Each row is one edit, from into to, in one file, and the fault may be reported elsewhere:
  // renaming WinchPull in lang.xml is reported against the winch panel prefab whose label uses it.
  struct Case {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* line;  // what the check's line holds
  } cases[] = {
      {"syntax", "scenes/level2.scene", "{", "{,", "scenes/level2.scene: line "},
      {"unknown component", "prefabs/truck.prefab", "\"Rigidbody\"", "\"Rigidbdy\"",
       "prefabs/truck.prefab: Truck: Rigidbdy: unknown component type \"Rigidbdy\""},
      {"unknown field", "prefabs/truck.prefab", "\"angularDrag\"", "\"angularDrug\"",
       "prefabs/truck.prefab: Truck: Rigidbody.angularDrug: Rigidbody has no field \"angularDrug\""},
      {"wrong type", "prefabs/truck.prefab", "\"mass\": 20000", "\"mass\": \"heavy\"",
       "prefabs/truck.prefab: Truck: Rigidbody.mass: expected a number, got \"heavy\""},
      {"dangling path", "prefabs/truck.prefab", "\"COM\": \"COM\"", "\"COM\": \"CMO\"",
       "prefabs/truck.prefab: Truck: ZVC_CarControllerV3.COM: no object at \"CMO\""},
      {"missing resource", "prefabs/level-canvas.prefab", "\"generate\": \"Fan\"", "\"generate\": \"Fna\"",
       "prefabs/level-canvas.prefab: Canvas: GameEngine.FanTexture: no generator \"Fna\""},
      {"missing prefab", "scenes/level1.scene", "prefabs/truck.prefab", "prefabs/truk.prefab",
       "no resource \"prefabs/truk.prefab\""},
      {"stages against prices", "scenes/level1.scene", "\"prices\": [", "\"prices\": [7, ",
       "scenes/level1.scene: Canvas: GameEngine: "},
      {"unknown speaker's portrait", "prefabs/story/info-text.prefab", "\"who\": \"Remza\"", "\"who\": \"Remzi\"",
       "prefabs/story/info-text.prefab: InfoText: Portrait.who: expected Tolven, Remza or Radio, got \"Remzi\""},
      {"a repeated string", "lang.xml", "<string name=\"GasLabel\">", "<string name=\"GasLabel\">x</string><string name=\"GasLabel\">",
       "lang.xml: <English> has the key \"GasLabel\" twice"},
      {"a label English has no string for", "lang.xml", "name=\"WinchPull\"", "name=\"WinchPul\"",
       "prefabs/crane/winch-panel.prefab: Wrench/WinchPull: TranslateME: no English string \"WinchPull\""},
      {"a quality list short of the engine's levels", "prefabs/ui/options-panel.prefab", "\"High\", \"Ultra\"]",
       "\"High\"]", "prefabs/ui/options-panel.prefab: Options: Options: quality has 3 entries but needs 4"},
      {"a list entry English has no string for", "lang.xml", "name=\"OptionsUltra\"", "name=\"OptionsUltr\"",
       "prefabs/ui/options-panel.prefab: Options/OptionsFrame/QualityList: TranslateOptions: no English string "
       "\"OptionsUltra\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each row keeps faults from piling up, so the line found below comes from
    // this row's edit.
    DataCopy data;
    // Stops the test if the data has changed and the text to damage is gone.
    ASSERT_TRUE(data.Edit(c.file, c.from, c.to)) << c.file << " has no " << c.from;
    ProcessResult r = RunBogwood({"--check-data", "--assets", data.root()});
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
  }
  // A prefab that places itself, by way of another.
  DataCopy data;
  // Each file is sound by itself; only following both instances shows the loop. The expected line
  // gives the path from loop-a back to loop-a.
  data.Write("prefabs/loop-a.prefab", R"({"name": "A", "children": [{"instance": "prefabs/loop-b.prefab"}]})");
  data.Write("prefabs/loop-b.prefab", R"({"name": "B", "children": [{"instance": "prefabs/loop-a.prefab"}]})");
  ProcessResult r = RunBogwood({"--check-data", "--assets", data.root()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("prefab cycle: prefabs/loop-a.prefab -> prefabs/loop-b.prefab -> prefabs/loop-a.prefab"),
            std::string::npos)
      << r.out;
}

// The printout is the built scene as data: every object with each component's fields.
TEST(GameData, DumpSceneShowsTheBuiltLevel) {
  ProcessResult r = RunBogwood({"--dump-scene", "Level1"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The false turns exceptions off: bad JSON gives a discarded value, which the next check reports
  // with the first 200 characters of output.
  const auto dump = nlohmann::json::parse(r.out, nullptr, false);
  ASSERT_FALSE(dump.is_discarded()) << r.out.substr(0, 200);
  // Points into dump, so dump must outlive it. It stays null when no object has the name, and the
  // ASSERT below stops before it is followed.
  const nlohmann::json* truck = nullptr;
  for (const auto& o : dump["objects"])
    if (o["name"] == "Truck") truck = &o;
  ASSERT_NE(truck, nullptr);
  EXPECT_EQ((*truck)["tag"], "Player");
  EXPECT_EQ((*truck)["components"]["ZVC_CarControllerV3"]["engineTorque"], 400);
  // A reference to another object is printed as its path from the scene's root.
  EXPECT_EQ((*truck)["components"]["ZVC_CarControllerV3"]["COM"], "Truck/COM");
  EXPECT_EQ(RunBogwood({"--dump-scene", "NoSuchScene"}).exitCode, 1);
}

// A level that cannot be built sends the player to the main menu, which says why and offers its
// controls; the store keeps the progress it held.
TEST(GameData, ALevelThatCannotLoadReturnsToTheMenuWithANotice) {
  DataCopy data;
  // Cut off inside the array, so the file can't be parsed. Level1 is left whole, so the first run
  // can still play and fill the store.
  data.Write("scenes/level2.scene", "{\"objects\": [");
  TempDir run;
  // Both runs share this folder; that is how the second one finds the first one's progress.
  const std::string store = run.File("data");
  ProcessResult first = RunBogwood({"--headless", "--assets", data.root(), "--data-dir", store, "--scene", "Level1",
                                    "--script", run.Write("n.txt", "1.0 key n\n"), "--seconds", "2", "--print-store"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Without this, the comparison at the end could pass on two printouts that hold no progress.
  ASSERT_NE(first.out.find("Money\tint\t"), std::string::npos) << first.out;

  const std::string script = run.Write("s.txt", "2.0 print LoadFailure\n2.0 print NewGameButton\n");
  ProcessResult broken = RunBogwood({"--headless", "--assets", data.root(), "--data-dir", store, "--scene", "Level2",
                                     "--script", script, "--seconds", "3", "--log", run.File("log.txt"),
                                     "--print-store"});
  ASSERT_EQ(broken.exitCode, 0) << broken.err;
  // The player is sent to the menu and the exit status stays 0, so the cause has to show up on the
  // error output.
  EXPECT_NE(broken.err.find("scenes/level2.scene: line 1"), std::string::npos) << broken.err;
  const std::string log = ReadFile(run.File("log.txt"));
  EXPECT_NE(log.find("print LoadFailure active=1 text=\"That scene could not be loaded"), std::string::npos) << log;
  EXPECT_NE(log.find("print NewGameButton active=1"), std::string::npos) << log;
  // The menu it lands in flips its promotion flag, as every visit does; progress stays as it was.
  std::string after = broken.out;
  // Cuts out that one line with its newline. If it starts at 10 and its newline is at 24, the
  // count is 24 + 1 - 10 = 15, which removes characters 10 to 24.
  if (const size_t promotion = after.find("InAd\tint\t"); promotion != std::string::npos)
    after.erase(promotion, after.find('\n', promotion) + 1 - promotion);
  EXPECT_EQ(after, first.out) << "the progress is untouched";
}

}  // namespace
}  // namespace bw::test
