/*
 * Checks which font face a label gets, and what is reported when a font file is absent or broken.
 * AssetsIn sets the folders a FontLibrary searches and QuietLog holds what it reports; the library
 * loads its faces while being constructed, so folders and files must be in place before that and
 * the log can be read straight after. Two tests go through a TextLayer instead, to see what is
 * really drawn and cached.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayer.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

namespace fs = std::filesystem;

// The default font file names, relative to an asset root. Tests use them both to place files and
// to look for them in log lines.
const FontNames kNames{};

// Resources searching the given folders first, then (when `withGame`) the game's own.
Resources AssetsIn(std::vector<fs::path> roots, bool withGame) {
  // Earlier roots win, so the game's folders go last and a test's own folder can shadow them.
  // Without them, a font the test did not supply stays missing.
  if (withGame)
    for (const fs::path& root : GameAssetRoots()) roots.push_back(root);
  Resources resources;
  resources.SetRoots(std::move(roots));
  return resources;
}

// A log that keeps its lines and prints none.
struct QuietLog : Log {
  QuietLog() {
    SetEcho(false);
    SetCapture(true);
  }
};

// A scratch folder for font trees, removed afterwards.
class TextFontFiles : public testing::Test {
 protected:
  // The process id and test name keep test runs going at the same time out of each other's
  // folders. Clearing first removes what an aborted run with the same id may have left.
  void SetUp() override {
    root = fs::temp_directory_path() / ("bw-fonts-" + std::to_string(getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST(TextFonts, EachLabelGetsAFaceThatHasAllItsGlyphs) {
  QuietLog log;
  FontLibrary fonts(log, AssetsIn({}, true));
  // Both faces are needed here: with one missing, every label would fall to the other and the
  // cases would fail for the wrong reason.
  ASSERT_TRUE(fonts.Has(FontFace::Latin) && fonts.Has(FontFace::Wide))
      << "the build copies them from fonts-dejavu-core and fonts-wqy-microhei";
  EXPECT_TRUE(log.Captured().empty());
  struct Case {
    const char* text;
    FontFace face;
  };
  // The line break in "Total : 800\nNext" must not count as a missing glyph, or that label would
  // not pass the check below.
  const Case cases[] = {
      {"Danger", FontFace::Latin},      {"ğüşıöç", FontFace::Latin},
      {"İLERİ Çıkış", FontFace::Latin}, {"Total : 800\nNext", FontFace::Latin},
      {"进入游戏", FontFace::Wide},     {"健康游戏提醒：请合理安排游戏时间。", FontFace::Wide},
      {"Danger 危险", FontFace::Wide},  // one character DejaVu lacks moves the whole label
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fonts.FaceFor(c.text), c.face) << c.text;
    EXPECT_TRUE(fonts.MissingGlyphs(c.text).empty()) << c.text;
  }
}

// A label may ask for a face (a language's font); it gets it unless that face lacks one of its
// characters, and then the face that has them all.
TEST(TextFonts, AnAskedForFaceIsUsedWhenItHasEveryGlyph) {
  QuietLog log;
  FontLibrary fonts(log, AssetsIn({}, true));
  struct Case {
    const char* name;
    const char* text;
    std::optional<FontFace> wanted;
    FontFace face;
  };
  const Case cases[] = {
      {"Latin for Turkish", "SOĞUT Çıkış", FontFace::Latin, FontFace::Latin},
      {"Wide for English", "BRAKE", FontFace::Wide, FontFace::Wide},
      {"Wide for Russian", "ТОРМОЗ", FontFace::Wide, FontFace::Wide},
      {"Latin for Russian, which DejaVu has", "ТОРМОЗ", FontFace::Latin, FontFace::Latin},
      {"Latin for Chinese gives way to Wide", "刹车", FontFace::Latin, FontFace::Wide},
      {"Latin for a mixed label gives way too", "GAS 油门", FontFace::Latin, FontFace::Wide},
      {"nothing asked", "BRAKE", std::nullopt, FontFace::Latin},
  };
  // BRAKE can be drawn by either face, so there the request decides: Wide when asked for, Latin
  // when nothing is. MissingGlyphs gets the same request, so it is checked against the same
  // choice.
  for (const Case& c : cases) {
    EXPECT_EQ(fonts.FaceFor(c.text, c.wanted), c.face) << c.name;
    EXPECT_TRUE(fonts.MissingGlyphs(c.text, c.wanted).empty()) << c.name;
  }
}

// The face is part of what a label's layout and line textures are kept under: switching its font
// draws it anew in the other face, and switching back finds the first again.
TEST(TextFonts, ALabelIsDrawnInTheFaceItsFontNames) {
  TestWorld world;
  TextLayer layer(*world);
  ASSERT_TRUE(layer.fonts().Has(FontFace::Latin) && layer.fonts().Has(FontFace::Wide));
  Text& label = (*world).CreateGameObject("Label").AddComponent<Text>();
  label.text = "BRAKE";
  label.fontSize = 30;
  // Runs one frame and measures the label from its leftmost to its rightmost vertex. The bounds
  // start inside out, so a label that draws nothing gives a negative width, which the check on
  // `unset` would catch.
  const auto width = [&] {
    UiDrawList list;
    world.Step();
    layer.AddText(label, {0, 0, 400, 60}, list);
    float left = 1e9f, right = -1e9f;
    for (const UiVertex& v : list.vertices()) {
      left = std::min(left, v.position.x);
      right = std::max(right, v.position.x);
    }
    return right - left;
  };
  const float unset = width();
  label.font = std::make_shared<Font>(Font{"bebas", FontFace::Wide});
  const float wide = width();
  label.font = std::make_shared<Font>(Font{"offroad", FontFace::Latin});
  const float latin = width();
  EXPECT_GT(unset, 0.f);
  EXPECT_NE(wide, unset) << "the two faces set BRAKE at different widths";
  // Exact equality is fair because an unset font resolves to Latin for this text, so both draws
  // use the same face and size.
  EXPECT_EQ(latin, unset);
  // Three draws leave two line textures: the unset and the Latin label share one, and the Wide
  // label has the other.
  EXPECT_EQ(layer.textures().size(), 2u);
}

TEST(TextFonts, MissingGlyphsNamesWhatNoFaceHasOnce) {
  QuietLog log;
  // The literals below are split before each b because a hex escape would otherwise swallow that
  // letter as one more digit. The code point occurs twice but is listed once, and a and b are not
  // listed because a face has them.
  FontLibrary fonts(log, AssetsIn({}, true));
  // U+10FFFD is a private-use code point neither face draws.
  EXPECT_EQ(fonts.MissingGlyphs("a\xF4\x8F\xBF\xBD"
                                "b\xF4\x8F\xBF\xBD"),
            std::vector<char32_t>{0x10FFFD});
}

TEST_F(TextFontFiles, MissingFontsGiveOneErrorLineAndLabelsAreNotDrawn) {
  TestWorld world;
  // The layer loads its fonts from the world's resources when it is built, so the empty folder has
  // to be set first.
  Resources::Of(*world).SetRoots({root});
  (*world).log().ClearCaptured();
  TextLayer layer(*world);
  ASSERT_EQ((*world).log().Captured().size(), 1u);
  EXPECT_EQ((*world).log().Captured()[0].level, LogLevel::Error);
  EXPECT_NE((*world).log().Captured()[0].text.find("DejaVuSans-Bold.ttf"), std::string::npos);
  EXPECT_NE((*world).log().Captured()[0].text.find("wqy-microhei.ttc"), std::string::npos);
  EXPECT_FALSE(layer.fonts().available());
  // With no face at all there is nothing to fall back on, so the answer is empty and every
  // character counts as missing.
  EXPECT_EQ(layer.fonts().FaceFor("Danger"), std::nullopt);
  EXPECT_EQ(layer.fonts().MissingGlyphs("Da"), (std::vector<char32_t>{'D', 'a'}));

  Text& label = (*world).CreateGameObject("Label").AddComponent<Text>();
  label.text = "Danger";
  // One list collects all three frames, so a vertex drawn in any of them would show up below.
  UiDrawList list;
  for (int i = 0; i < 3; ++i) {
    world.Step();
    layer.AddText(label, {0, 0, 200, 50}, list);
  }
  EXPECT_TRUE(list.vertices().empty());
  EXPECT_EQ((*world).log().Captured().size(), 1u) << "said once, not every frame";
}

TEST_F(TextFontFiles, WithoutTheWideFaceChineseFallsBackToDejaVuAndIsReportedMissing) {
  fs::create_directories(root / "fonts");
  // The copy comes from the game's own assets. The library is then given only this folder, which
  // leaves the Wide face out.
  fs::copy_file(*AssetsIn({}, true).PathOf(kNames.latin), root / kNames.latin);
  QuietLog log;
  FontLibrary fonts(log, AssetsIn({root}, false));
  ASSERT_EQ(log.Captured().size(), 1u);
  EXPECT_NE(log.Captured()[0].text.find(kNames.wide), std::string::npos) << log.Captured()[0].text;
  // Latin lacks these characters too, but as the only loaded face it is still the answer;
  // MissingGlyphs is what tells that they cannot be drawn.
  EXPECT_EQ(fonts.FaceFor("进入"), FontFace::Latin);
  EXPECT_EQ(fonts.FaceFor("GAS", FontFace::Wide), FontFace::Latin) << "a face that is not there is not used";
  // The two code points are 进 and 入, in the order they appear. The letter a is left out because
  // Latin has it.
  EXPECT_EQ(fonts.MissingGlyphs("a进入"), (std::vector<char32_t>{0x8FDB, 0x5165}));
}

// An earlier asset folder wins: its broken face is reported, not replaced by the game's good one.
TEST_F(TextFontFiles, AFaceComesFromTheFirstFolderThatHasItAndABrokenOneIsReported) {
  fs::create_directories(root / "fonts");
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the library tries to open it.
  std::ofstream(root / kNames.wide) << "not a font";
  QuietLog log;
  FontLibrary fonts(log, AssetsIn({root}, true));
  EXPECT_TRUE(fonts.Has(FontFace::Latin));
  // The game's good Wide file is in a later folder. The search ends at the first file of that
  // name, even one that cannot be opened.
  EXPECT_FALSE(fonts.Has(FontFace::Wide));
  ASSERT_EQ(log.Captured().size(), 1u);
  EXPECT_NE(log.Captured()[0].text.find("does not open"), std::string::npos) << log.Captured()[0].text;
  EXPECT_EQ(log.Captured()[0].text.find("DejaVu"), std::string::npos)
      << "the face that was found is not blamed";
}

}  // namespace
}  // namespace bw::test
