// Fonts as data names them: a ".font" file or an inline description, shared by every label that
// names the same file, and one line for each that cannot be used.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "tests/support/DataFolder.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TestAssets.h"

namespace bw::content {
namespace {

TEST(FontResource, LabelsNameTheirFontByFileOrInline) {
  test::TestWorld tw;
  test::DataFolder data;
  // The test's own folder is the root, so the short names in the cases resolve to the files
  // written below.
  Resources::Of(*tw).SetRoots({data.path()});
  data.Write("fonts/offroad.font", "// the Latin face\n{\"name\": \"offroad\", \"face\": \"Latin\"}");
  data.Write("fonts/plain.font", R"({"face": "Wide"})");
  data.Write("fonts/faceless.font", R"({"name": "faceless"})");
  struct Case {
    const char* name;
    const char* font;          // the Text's "font" value
    const char* fontName;      // what the label ends up with; null for none
    // Compared only where fontName is set; in the rows without a font it plays no part.
    FontFace face;
    const char* error;         // the one line it gives, if any
  } cases[] = {
      {"a file", R"("fonts/offroad.font")", "offroad", FontFace::Latin, nullptr},
      {"a file without a name takes the file's", R"("fonts/plain.font")", "fonts/plain.font", FontFace::Wide, nullptr},
      {"inline", R"({"name": "bebas", "face": "Wide"})", "bebas", FontFace::Wide, nullptr},
      {"no font: chosen by the glyphs", "null", nullptr, FontFace::Latin, nullptr},
      {"an unknown face", R"({"face": "Bold"})", nullptr, FontFace::Latin,
       "scenes/x.scene: Label: Text.font.face: no face \"Bold\"; known: Latin, Wide"},
      {"a file without a face", R"("fonts/faceless.font")", nullptr, FontFace::Latin,
       "fonts/faceless.font: font.face: a font needs a face, Latin or Wide"},
      {"a file that is not there", R"("fonts/none.font")", nullptr, FontFace::Latin, "no resource \"fonts/none.font\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The font value is pasted in twice as raw JSON, which is why the table's strings carry their
    // own quotes or braces: "null" becomes a JSON null, not a string.
    data.Write("scenes/x.scene", std::string(R"({"objects": [{"name": "Label", "components": {"Text": {"font": )") +
                                     c.font + "}}}, {\"name\": \"Other\", \"components\": {\"Text\": {\"font\": " +
                                     c.font + "}}}]}");
    // Each case gets its own report, so the first error can't be one left by an earlier case.
    auto report = std::make_shared<DataReport>();
    test::LoadSceneFile(tw, "scenes/x.scene", {.visuals = false, .report = report});
    const Text* label = tw->Find("Label")->GetComponent<Text>();
    const Text* other = tw->Find("Other")->GetComponent<Text>();
    if (c.fontName) {
      // Stops here on a null font, since the lines below read through the pointer.
      ASSERT_NE(label->font, nullptr);
      EXPECT_EQ(label->font->name, c.fontName);
      EXPECT_EQ(label->font->face, c.face);
      // Pointers are compared, not names, so two equal inline descriptions must also end in one
      // font object.
      EXPECT_EQ(label->font, other->font) << "one font for both labels";
    } else {
      EXPECT_EQ(label->font, nullptr);
    }
    if (c.error) {
      ASSERT_FALSE(report->errors().empty());
      // Only the first line is looked at, and the expected text may stand anywhere in it, so a row
      // can leave out a prefix.
      EXPECT_NE(report->errors()[0].find(c.error), std::string::npos) << report->errors()[0];
    } else {
      EXPECT_THAT(report->errors(), ::testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace bw::content
