#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TextLayer.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// The layer on its own, without a renderer: canvas units are pixels, and each frame hands it the
// labels the way the renderer would.
class TextCache : public testing::Test {
 protected:
  static constexpr int kIdleFrames = 10;

  explicit TextCache(std::size_t maxBytes = std::size_t{32} << 20)
      : layer(*world, TextLayerOptions{FontNames{}, {kIdleFrames, maxBytes}}) {}

  Text& AddLabel(const std::string& s) {
    Text& t = (*world).CreateGameObject("Label").AddComponent<Text>();
    t.text = s;
    t.fontSize = 20;
    return t;
  }
  // One frame drawing these labels; what they added.
  UiDrawList Frame(std::initializer_list<const Text*> labels) {
    world.Step();
    UiDrawList list;
    for (const Text* t : labels) layer.AddText(*t, {0, 0, 400, 200}, list);
    return list;
  }
  long rasterised() const { return layer.textures().rasterisations(); }

  TestWorld world;
  TextLayer layer;
};

TEST_F(TextCache, AStaticLabelIsRasterisedOnceAcrossAHundredFramesWhateverItsColour) {
  Text& label = AddLabel("Danger");
  Text& twin = AddLabel("Danger");
  std::set<const Texture*> textures;
  for (int i = 0; i < 100; ++i) {
    label.color = Color(1, static_cast<float>(i) / 100.f, 0, 1);  // colour lives in the vertices
    const UiDrawList list = Frame({&label, &twin});
    ASSERT_EQ(list.vertices().size(), 12u) << "frame " << i;
    for (const auto& b : list.batches()) textures.insert(b.texture.get());
  }
  EXPECT_EQ(rasterised(), 1);
  EXPECT_EQ(textures.size(), 1u);
}

TEST_F(TextCache, AChangedStringIsRasterisedAgainOneLineAtATime) {
  Text& label = AddLabel("Danger");
  const UiDrawList before = Frame({&label});
  label.text = "Danger zone";
  const UiDrawList after = Frame({&label});
  EXPECT_EQ(rasterised(), 2);
  ASSERT_FALSE(before.batches().empty());
  ASSERT_FALSE(after.batches().empty());
  EXPECT_GT(after.batches()[0].texture->width, before.batches()[0].texture->width);

  label.text = "Danger zone\nDanger";  // the second line is one seen before
  Frame({&label});
  EXPECT_EQ(rasterised(), 2);
  label.bold = true;  // another style is another picture
  Frame({&label});
  EXPECT_EQ(rasterised(), 4);
}

TEST_F(TextCache, LinesNoLabelDrawsAreLetGoAfterAWhile) {
  Text& stays = AddLabel("Speed");
  Text& goes = AddLabel("Loading");
  Frame({&stays, &goes});
  for (int i = 0; i < kIdleFrames + 1; ++i) Frame({&stays});
  EXPECT_EQ(layer.textures().size(), 1u);
  Frame({&stays, &goes});
  EXPECT_EQ(rasterised(), 3) << "drawn again after it was let go";
}

TEST_F(TextCache, ALabelChangingEveryFrameKeepsTheCacheBounded) {
  Text& timer = AddLabel("");
  for (int i = 0; i < 300; ++i) {
    timer.text = std::to_string(i * 7) + " s";
    Frame({&timer});
    ASSERT_LE(layer.textures().size(), static_cast<std::size_t>(kIdleFrames) + 1) << "frame " << i;
  }
  EXPECT_EQ(rasterised(), 300);
}

class TextCacheSmall : public TextCache {
 protected:
  static constexpr std::size_t kMaxBytes = 40000;
  TextCacheSmall() : TextCache(kMaxBytes) {}
};

TEST_F(TextCacheSmall, TheByteCapHoldsEvenForLinesStillInUse) {
  // Ten different long lines on screen at once, far more than the cap holds.
  std::vector<Text*> labels;
  for (int i = 0; i < 10; ++i)
    labels.push_back(&AddLabel("Level " + std::to_string(i) + " the long valley road"));
  std::size_t largest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    world.Step();
    UiDrawList list;
    for (const Text* t : labels) layer.AddText(*t, {0, 0, 1000, 200}, list);
    ASSERT_EQ(list.batches().size(), labels.size()) << "every label is still drawn";
    for (const auto& b : list.batches()) largest = std::max(largest, b.texture->rgba.size());
  }
  // Swept at the start of each frame: at most the cap plus what one frame brought in.
  EXPECT_LE(layer.textures().bytes(), kMaxBytes + labels.size() * largest);
  EXPECT_GT(largest * labels.size(), kMaxBytes) << "the case must overflow the cap";
  world.Step();
  UiDrawList list;
  layer.AddText(*labels[0], {0, 0, 1000, 200}, list);
  EXPECT_LE(layer.textures().bytes(), kMaxBytes + largest);
}

}  // namespace
}  // namespace bw::test
