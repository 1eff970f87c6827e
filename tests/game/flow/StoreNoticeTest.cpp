/*
 * Runs the game's start screen and main menu on a store file and checks whether the notice shows,
 * and in which language. The order of lifetimes carries the test: the other store opens first and
 * stays open while the world runs, then the world goes, then that store, then the folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "game/common/SceneNames.h"
#include "game/story/TranslateME.h"
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

namespace fs = std::filesystem;

// The game's start screen and then its main menu on a store in a folder of its own; with
// `secondCopy`, another store already has that folder, as a copy of the game started earlier.
TEST(StoreNotice, SaysOverEveryScreenWhenTheRunsProgressWillNotBeKept) {
  struct Case {
    const char* name;
    bool secondCopy;
    const char* language;
    const char* line;  // nullptr: no notice
  } cases[] = {
      {"the only copy", false, "English", nullptr},
      {"a second copy", true, "English", "Progress will not be saved in this run"},
      {"a second copy, in German", true, "German", "Der Fortschritt wird in dieser Sitzung nicht gespeichert"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The process id keeps test runs side by side out of each other's folder. The cases share the
    // folder, so it is emptied before each one.
    const fs::path dir = fs::temp_directory_path() / ("bw-notice-" + std::to_string(getpid()));
    fs::remove_all(dir);
    const std::string path = (dir / "store.db").string();
    Log quiet;
    quiet.SetEcho(false);
    // Opened before the world, so that the world's own store is the one that comes second.
    std::unique_ptr<Store> firstCopy = c.secondCopy ? Store::Open(path, quiet) : nullptr;
    {
      test::TestWorld tw(path);
      SystemLanguage::Of(*tw).Override(c.language);
      tw->scenes().SetBuildList(test::UseGameData(*tw));
      tw->scenes().LoadScene(0);
      tw.Step(3);
      tw.RunFor(TranslateME::kMaxWait + 0.05);
      for (int scene : {0, scenes::kMainMenu}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        if (scene != 0) {
          tw->scenes().LoadScene(scene);
          // The scene changes during later steps, not inside LoadScene. The limit of 600 steps
          // turns a load that never finishes into a failed assertion instead of a hang.
          for (int i = 0; i < 600 && tw->activeScene().buildIndex() != scene; ++i) tw.Step();
          ASSERT_EQ(tw->activeScene().buildIndex(), scene);
          tw.RunFor(TranslateME::kMaxWait + 0.05);
        }
        // Looked up anew in each scene, and among inactive objects too, because a notice that is
        // not needed is still there but switched off.
        GameObject* notice = tw->FindIncludingInactive("UnsavedNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->activeInHierarchy(), c.line != nullptr);
        if (c.line) {
          EXPECT_EQ(notice->GetComponent<Text>()->text, c.line);
        }
      }
    }
    firstCopy.reset();
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace bw::game
