/*
 * Exercises the slider's value rules: clamping, rounding to whole numbers, notifying on change,
 * the mapping to a 0-to-1 position, pointer input along each direction, and the placing of handle
 * and fill. The fixture puts sliders on a test canvas and can collect their notifications in a
 * vector. Tests that check notifications attach the listener after the setup, so the vector holds
 * just what the calls under test send. Tables of cases drive the value and pointer tests.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

class SliderTest : public testing::Test, protected test::UiTestScene {
 protected:
  Slider& AddSlider(Rect rect = {100, 100, 400, 40}) {
    return AddElement(canvas, "Slider", rect).AddComponent<Slider>();
  }
  // Records every notification the slider sends.
  std::vector<float>& Watch(Slider& s) {
    // The listener writes into the fixture, so two watched sliders would share one list.
    s.onValueChanged.AddListener([this](float v) { notified.push_back(v); });
    return notified;
  }
  std::vector<float> notified;
};

// One SetValue call. `expected` is both the value afterwards and, when `notifies` is true, the
// single number the listener must receive.
struct SetCase {
  const char* name;
  float min, max;
  bool whole;
  float start;  // set silently first
  float input;
  float expected;
  bool notifies;
};
void PrintTo(const SetCase& c, std::ostream* out) { *out << c.name; }

// NaN compares false with everything, so a clamp made of plain comparisons could let it through;
// the table expects min instead.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// SliderTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SliderSetTest : public SliderTest, public testing::WithParamInterface<SetCase> {};

TEST_P(SliderSetTest, ClampsRoundsAndNotifiesOnlyOnChange) {
  const SetCase& c = GetParam();
  Slider& s = AddSlider();
  // Max goes before min so that a range such as 2 to 5 does not pass through a state with min
  // above the default max of 1.
  s.SetMaxValue(c.max);
  s.SetMinValue(c.min);
  s.SetWholeNumbers(c.whole);
  // Overwrites whatever value the range and rounding calls left behind, without a notification.
  s.SetValueWithoutNotify(c.start);
  Watch(s);

  s.SetValue(c.input);
  EXPECT_FLOAT_EQ(s.value(), c.expected);
  // Compares the whole list, so a duplicate notification fails as well as a missing one.
  EXPECT_EQ(notified, c.notifies ? std::vector<float>{c.expected} : std::vector<float>{});
}

// Cases worth tracing: with max 2.5 and whole numbers, an input of 2.5 rounded up would be 3 and
// leave the range, so 2 is expected. With min 10 and max 0 the bounds still hold as 0 to 10: 15 is
// cut to 10 and 7 passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderSetTest,
    testing::Values(SetCase{"InRange", 0, 1, false, 0, 0.3f, 0.3f, true},
                    SetCase{"AboveMax", 0, 1, false, 0, 1.5f, 1, true},
                    SetCase{"BelowMin", 2, 5, false, 3, -4, 2, true},
                    SetCase{"SameValue", 0, 1, false, 0.5f, 0.5f, 0.5f, false},
                    SetCase{"ClampsToCurrentValue", 0, 1, false, 1, 5, 1, false},
                    SetCase{"WholeRoundsDown", 0, 10, true, 0, 2.4f, 2, true},
                    SetCase{"WholeRoundsUp", 0, 10, true, 0, 2.6f, 3, true},
                    SetCase{"WholeRoundsToCurrentValue", 0, 10, true, 2, 2.3f, 2, false},
                    SetCase{"WholeStaysInsideFractionalMax", 0, 2.5f, true, 0, 2.5f, 2, true},
                    SetCase{"NaNReadsAsMin", 1, 3, false, 2, kNaN, 1, true},
                    SetCase{"ReversedRangeClampsHigh", 10, 0, false, 5, 15, 10, true},
                    SetCase{"ReversedRangeKeepsInside", 10, 0, false, 5, 7, 7, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SliderTest, ChangingTheRangeOrRoundingReconstrainsAndNotifies) {
  Slider& s = AddSlider();
  s.SetMaxValue(10);
  // Still fractional here, as whole numbers are not yet on. The value then goes 7.6, 8 by
  // rounding, 5 by the lower max.
  s.SetValueWithoutNotify(7.6f);
  Watch(s);

  s.SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(s.value(), 8);
  s.SetMaxValue(5);
  EXPECT_FLOAT_EQ(s.value(), 5);
  s.SetMaxValue(20);  // room to grow, but the value stays
  s.SetMinValue(-3);
  EXPECT_FLOAT_EQ(s.value(), 5);
  // Just two entries: the last two range changes leave 5 in place and so send nothing.
  EXPECT_EQ(notified, (std::vector<float>{8, 5}));
}

TEST_F(SliderTest, NormalizedValueMapsOntoTheRange) {
  Slider& s = AddSlider();
  s.SetMaxValue(6);
  s.SetMinValue(2);
  s.SetValue(3);
  // (3 - 2) / (6 - 2) = 0.25. Going back, 0.75 gives 2 + 0.75 * 4 = 5, and 1.5 is held at the end
  // of the range, 6.
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.25f);
  s.SetNormalizedValue(0.75f);
  EXPECT_FLOAT_EQ(s.value(), 5);
  s.SetNormalizedValue(1.5f);
  EXPECT_FLOAT_EQ(s.value(), 6);

  // With min equal to max the division by the range would be by zero; the position is defined as
  // 0.
  s.SetMinValue(6);  // empty range
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0);
}

struct DragCase {
  Slider::Direction direction;
  float atQuarter;  // pointer a quarter of the way along x and three quarters up y
  float pastEnd;    // pointer beyond the right edge and below the bottom edge
};

class SliderDragTest : public SliderTest, public testing::WithParamInterface<DragCase> {};

TEST_P(SliderDragTest, PointerSetsValueAlongTheDirection) {
  Slider& s = AddSlider({100, 100, 400, 40});
  s.direction = GetParam().direction;
  // The slider spans x 100 to 500 and y 100 to 140, so this point is 100 / 400 = 0.25 along x and
  // 30 / 40 = 0.75 up y.
  s.OnPointerDown({0, {200, 130}, {}, s.gameObject()});
  EXPECT_FLOAT_EQ(s.value(), GetParam().atQuarter);
  // The drag leaves the rectangle on purpose: x gives 500 / 400 = 1.25, cut to 1, and y lies below
  // the bottom, cut to 0.
  s.OnDrag({0, {600, 0}, {}, s.gameObject()});
  EXPECT_FLOAT_EQ(s.value(), GetParam().pastEnd);
}

// The horizontal directions follow x alone and the vertical ones y alone; the reversed one of each
// pair yields one minus the position.
INSTANTIATE_TEST_SUITE_P(Directions, SliderDragTest,
                         testing::Values(DragCase{Slider::Direction::LeftToRight, 0.25f, 1},
                                         DragCase{Slider::Direction::RightToLeft, 0.75f, 0},
                                         DragCase{Slider::Direction::BottomToTop, 0.75f, 0},
                                         DragCase{Slider::Direction::TopToBottom, 0.25f, 1}));

TEST_F(SliderTest, PointerIsIgnoredWhenNotInteractableButCodeStillSets) {
  Slider& s = AddSlider({100, 100, 400, 40});
  s.interactable = false;
  // The point is halfway along, so an accepted press would have set 0.5.
  s.OnPointerDown({0, {300, 120}, {}, s.gameObject()});
  EXPECT_FLOAT_EQ(s.value(), 0);
  // `interactable` holds back the pointer, not calls from code.
  s.SetValue(0.4f);
  EXPECT_FLOAT_EQ(s.value(), 0.4f);
}

// The knob of a four-step vertical slider sits at its step, and the fill reaches it.
TEST_F(SliderTest, HandleAndFillShowTheValue) {
  for (auto dir : {Slider::Direction::BottomToTop, Slider::Direction::TopToBottom}) {
    Slider& s = AddSlider({100, 100, 40, 300});
    s.direction = dir;
    s.SetMaxValue(3);
    s.SetWholeNumbers(true);
    GameObject& handle = AddElement(s.gameObject(), "Handle", {0, 0, 20, 20});
    GameObject& fill = AddElement(s.gameObject(), "Fill", {0, 0, 40, 0});
    auto& handleRt = *handle.GetComponent<RectTransform>();
    // With the pivot in the middle, the handle's centre is the point to compare with the value's
    // position.
    handleRt.pivot = {0.5f, 0.5f};
    handleRt.anchorMin.x = handleRt.anchorMax.x = 0.5f;
    handleRt.SetAnchoredPosition({0, 0});
    s.handleRect = &handleRt;
    s.fillRect = fill.GetComponent<RectTransform>();
    auto& fillRt = *fill.GetComponent<RectTransform>();
    // Stretched across the slider's width with no size of its own, so the height measured below
    // comes from where the slider puts the fill.
    fillRt.anchorMin.x = 0;
    fillRt.anchorMax.x = 1;
    fillRt.sizeDelta = {0, 0};
    fillRt.SetAnchoredPosition({0, 0});
    // A new slider rests at 0, so starting at 3 and stepping down makes each SetValue a real
    // change.
    for (float v : {3.f, 1.f, 0.f}) {
      s.SetValue(v);
      // At value 1 the handle's centre is a third of the way up, y = 200, for BottomToTop and two
      // thirds up, y = 300, for TopToBottom. The fill is 100 high in both.
      const float along = dir == Slider::Direction::BottomToTop ? v / 3 : 1 - v / 3;
      const Rect h = handle.GetComponent<RectTransform>()->CanvasRect();
      EXPECT_NEAR(h.y + h.height / 2, 100 + 300 * along, 0.01f) << v;
      const Rect f = fillRt.CanvasRect();
      EXPECT_NEAR(f.height, 300 * v / 3, 0.01f) << v;
    }
  }
}

}  // namespace
}  // namespace bw
