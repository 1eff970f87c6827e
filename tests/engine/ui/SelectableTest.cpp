/*
 * Checks that a control switched off through `interactable` has its graphic drawn darker and more
 * transparent, while the colour stored on the graphic stays untouched. A shared base class adds
 * images and reads back the colour that lands in the canvas's draw list, so the tests judge
 * rendered vertices and not just component fields. One parameterised test runs the same off-and-on
 * cycle over several control types. A separate test follows the dimming from one target graphic to
 * the next.
 */
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/UiCanvasBuilder.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

constexpr Color kStored{0.9f, 0.8f, 0.4f, 1.f};
// The stored colour times 0.55 in red, green and blue, and times 0.6 in alpha: red 0.9 becomes
// 0.495, alpha 1 becomes 0.6.
constexpr Color kDimmed{0.9f * 0.55f, 0.8f * 0.55f, 0.4f * 0.55f, 0.6f};

// Allows 1e-5 per channel, since the dimmed colour is a product of floats and may differ in its
// last bits. A failure prints both colours.
testing::AssertionResult Near(Color a, Color b) {
  const float e = 1e-5f;
  if (std::abs(a.r - b.r) < e && std::abs(a.g - b.g) < e && std::abs(a.b - b.b) < e && std::abs(a.a - b.a) < e)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") is not ("
                                     << b.r << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

class DisabledLook : public test::UiTestScene {
 protected:
  Image& AddImage(GameObject& parent, const std::string& name, Rect rect) {
    auto& image = AddElement(parent, name, rect).AddComponent<Image>();
    image.color = kStored;
    return image;
  }
  // The colour the renderer gives the image's quad, after a frame has let the controls show
  // their state.
  Color Drawn(const Image& image) {
    world.Frame(1.0 / 60);
    UiDrawList list;
    UiCanvasBuilder::Build(*canvas.GetComponent<Canvas>(), list, nullptr);
    const Rect r = image.GetComponent<RectTransform>()->CanvasRect();
    // The first vertex inside the rectangle decides, so a graphic drawn earlier with a corner in
    // this image's area would answer in its place. Keep that in mind when placing overlapping
    // images.
    for (const UiVertex& v : list.vertices())
      if (r.Contains(v.position)) return v.color;
    ADD_FAILURE() << image.name() << " was not drawn";
    return {};
  }
};

// `add` returns the base type, so one test body can drive each kind of control.
struct ControlCase {
  const char* name;
  Selectable& (*add)(GameObject&);
};
void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class DisabledLookTest : public testing::TestWithParam<ControlCase>, protected DisabledLook {};

TEST_P(DisabledLookTest, NonInteractableIsDrawnDimmedAndTheStoredColourStays) {
  Image& image = AddImage(canvas, "Control", {10, 10, 100, 40});
  Selectable& control = GetParam().add(image.gameObject());
  EXPECT_TRUE(Near(Drawn(image), kStored));

  control.interactable = false;
  EXPECT_TRUE(Near(Drawn(image), kDimmed));
  EXPECT_EQ(image.color, kStored);

  // The full colour must come back from the untouched `image.color`, with no second step by the
  // caller.
  control.interactable = true;
  EXPECT_TRUE(Near(Drawn(image), kStored));
  EXPECT_EQ(image.color, kStored);
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// ControlCase.
INSTANTIATE_TEST_SUITE_P(
    Controls, DisabledLookTest,
    testing::Values(ControlCase{"Button", [](GameObject& o) -> Selectable& { return o.AddComponent<Button>(); }},
                    ControlCase{"Toggle", [](GameObject& o) -> Selectable& { return o.AddComponent<Toggle>(); }},
                    ControlCase{"Slider", [](GameObject& o) -> Selectable& { return o.AddComponent<Slider>(); }},
                    ControlCase{"Dropdown", [](GameObject& o) -> Selectable& { return o.AddComponent<Dropdown>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

class DisabledLookTargetTest : public testing::Test, protected DisabledLook {};

// A control whose look is another graphic dims that one; handed a new target or switched off, it
// gives the graphic back as it was.
TEST_F(DisabledLookTargetTest, TheTargetGraphicIsDimmedAndGivenBack) {
  Image& back = AddImage(canvas, "Back", {10, 10, 100, 40});
  Image& icon = AddImage(back.gameObject(), "Icon", {60, 0, 40, 40});
  Image& other = AddImage(canvas, "Other", {200, 10, 40, 40});
  Button& button = back.gameObject().AddComponent<Button>();
  // The button sits on Back but points at Icon, so Back must keep its full colour.
  button.targetGraphic = icon;
  button.interactable = false;
  EXPECT_TRUE(Near(Drawn(icon), kDimmed));
  EXPECT_TRUE(Near(Drawn(back), kStored));

  // `interactable` is still false here: the frame run inside the next Drawn has to restore Icon
  // and dim Other.
  button.targetGraphic = other;
  EXPECT_TRUE(Near(Drawn(icon), kStored));
  EXPECT_TRUE(Near(Drawn(other), kDimmed));

  // Switching the component off ends the dimming even though `interactable` was never set back to
  // true.
  button.SetEnabled(false);
  EXPECT_TRUE(Near(Drawn(other), kStored));
}

}  // namespace
}  // namespace bw
