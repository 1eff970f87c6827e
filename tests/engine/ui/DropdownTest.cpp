/*
 * Exercises Dropdown in two ways: setting its value in code, and opening its list and picking from
 * it with pointer and key events. The list tests share a fixture that puts an ordinary button
 * where the list opens, so its click count shows whether a press leaked through. Input is queued
 * first and handled in a world frame, after which the list is looked up by object name. Further
 * tests take the dropdown or its canvas away while the list is open, and check the list's
 * placement near the canvas edges.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/DropdownList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

// Clamping comes before the comparison with the current value: from option 0, an input of 7
// becomes 2 and notifies, while -3 becomes 0 and does not. The flag concerns the callback alone;
// the caption is rewritten in both cases.
struct SetCase {
  const char* name;
  std::vector<std::string> options;
  int input;
  int expected;
  bool notifies;
  const char* caption;
};
void PrintTo(const SetCase& c, std::ostream* out) { *out << c.name; }

class DropdownSetTest : public testing::TestWithParam<SetCase>, protected test::UiTestScene {};

// Starts at option 0 with a stale caption, so every row shows whether the caption was refreshed.
TEST_P(DropdownSetTest, ClampsToOptionsAndNotifiesOnlyOnChange) {
  const SetCase& c = GetParam();
  GameObject& obj = AddElement(canvas, "Difficulty", {0, 0, 200, 40});
  auto& dropdown = obj.AddComponent<Dropdown>();
  dropdown.options = c.options;
  dropdown.captionText = AddElement(obj, "Caption", {0, 0, 200, 40}).AddComponent<Text>();
  dropdown.captionText->text = "stale";
  std::vector<int> notified;
  dropdown.onValueChanged.AddListener([&](int v) { notified.push_back(v); });

  dropdown.SetValue(c.input);
  EXPECT_EQ(dropdown.value(), c.expected);
  EXPECT_EQ(notified, c.notifies ? std::vector<int>{c.expected} : std::vector<int>{});
  EXPECT_EQ(dropdown.captionText->text, c.caption);
}

const std::vector<std::string> kLevels{"Easy", "Normal", "Hard"};

INSTANTIATE_TEST_SUITE_P(Cases, DropdownSetTest,
                         testing::Values(SetCase{"InRange", kLevels, 2, 2, true, "Hard"},
                                         SetCase{"Unchanged", kLevels, 0, 0, false, "Easy"},
                                         SetCase{"AboveClampsToLast", kLevels, 7, 2, true, "Hard"},
                                         SetCase{"BelowClampsToFirst", kLevels, -3, 0, false, "Easy"},
                                         SetCase{"NoOptions", {}, 1, 0, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DropdownTest, SilentSetAndRefreshKeepTheCaptionInStep) {
  test::UiTestScene scene;
  GameObject& obj = scene.AddElement(scene.canvas, "Truck", {0, 0, 200, 40});
  auto& dropdown = obj.AddComponent<Dropdown>();
  auto& caption = scene.AddElement(obj, "Caption", {0, 0, 200, 40}).AddComponent<Text>();
  dropdown.captionText = caption;
  dropdown.options = {"Skidder", "Forwarder"};
  int notifications = 0;
  dropdown.onValueChanged.AddListener([&](int) { ++notifications; });

  dropdown.SetValueWithoutNotify(1);
  EXPECT_EQ(caption.text, "Forwarder");
  dropdown.options[1] = "Harvester";
  dropdown.RefreshShownValue();
  EXPECT_EQ(caption.text, "Harvester");
  EXPECT_EQ(notifications, 0);

  scene.world.Destroy(caption.gameObject());
  // Runs a frame so that the caption is gone before the next set; the local caption reference must
  // not be read after this.
  scene.world.Frame(1.0 / 60);
  dropdown.SetValue(0);  // a caption that is gone is simply skipped
  EXPECT_EQ(notifications, 1);
}

// A dropdown with a button after it in the hierarchy, so drawn over it, lying where its list opens.
class DropdownListTest : public testing::Test, protected test::UiTestScene {
 protected:
  // The centre, (200, 320), lies above the top edge of the button beneath at 50 + 240 = 290, so
  // the tap that opens the list cannot touch that button.
  static constexpr Rect kDropdownRect{100, 300, 200, 40};
  static constexpr Rect kBeneathRect{50, 50, 400, 240};  // under the whole list, opened below
  static constexpr Vector2 kOutside{400, 100};          // on the button, clear of the list

  DropdownListTest() {
    dropdown.onValueChanged.AddListener([this](int v) { notified.push_back(v); });
    beneath.onClick.AddListener([this] { ++beneathClicks; });
  }

  Dropdown& AddDropdown() {
    GameObject& obj = AddElement(canvas, "Quality", kDropdownRect);
    obj.AddComponent<Image>();
    auto& d = obj.AddComponent<Dropdown>();
    d.options = {"Low", "Medium", "High", "Ultra"};
    d.captionText = AddElement(obj, "Caption", {0, 0, 200, 40}).AddComponent<Text>();
    return d;
  }
  // Pointers and keys have to be queued before this call: the posted action lets the event system
  // process them during the frame that follows.
  void Step() {
    world.PostInputAction([this] { events.Process(); });
    world.Frame(1.0 / 60);
  }
  void Tap(Vector2 at) {
    world.input().QueuePointer({0, at, PointerPhase::Down});
    world.input().QueuePointer({0, at, PointerPhase::Up});
    Step();
  }
  // Looks the object up on each call because list entries exist only while the list is open. A
  // failed ASSERT leaves just this helper, so the calling test carries on after the failure.
  void TapOn(const std::string& name) {
    GameObject* obj = world.Find(name);
    ASSERT_TRUE(obj) << name;
    Tap(obj->GetComponent<RectTransform>()->CanvasRect().center());
  }
  // Down in one frame, up in the next, as a script taps a key.
  void Key(const char* key) {
    world.input().QueueKeyDown(key);
    Step();
    world.input().QueueKeyUp(key);
    Step();
  }
  void Open() {
    Tap(kDropdownRect.center());
    ASSERT_TRUE(dropdown.IsExpanded());
  }
  // Neither catches presses nor answers to its name any more.
  bool ListGone() const { return !world.Find("Dropdown List") && !world.Find("Dropdown Blocker"); }

  EventSystem events{world};
  // Members are built in declaration order, so the dropdown joins the canvas before the button.
  // Swapping the two would make the dropdown the later sibling, and opening over later controls
  // would no longer be tested.
  Dropdown& dropdown = AddDropdown();
  Button& beneath = AddButton(canvas, "Beneath", kBeneathRect);
  std::vector<int> notified;
  int beneathClicks = 0;
};

TEST_F(DropdownListTest, OpensOverLaterControlsAndAPressPicksTheEntryThere) {
  Open();
  GameObject* list = world.Find("Dropdown List");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->transform().GetSiblingIndex(), canvas.transform().childCount() - 1);
  ASSERT_EQ(list->transform().childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Item " + std::to_string(i);
    GameObject* item = world.Find(name);
    ASSERT_TRUE(item) << name;
    EXPECT_EQ(item->transform().FindDescendant("Label")->gameObject().GetComponent<Text>()->text, dropdown.options[i]);
  }
  // Only the chosen option's entry carries the mark.
  EXPECT_TRUE(world.Find("Item 0")->transform().Find("Mark"));
  EXPECT_FALSE(world.Find("Item 2")->transform().Find("Mark"));

  // Entry 2 lies around y 190, within the button's 50 to 290, so a click count that stays at 0
  // shows that the list took the press.
  TapOn("Item 2");
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(notified, std::vector<int>{2});
  EXPECT_EQ(dropdown.captionText->text, "High");
  EXPECT_EQ(beneathClicks, 0);
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_TRUE(ListGone());

  Tap(kOutside);  // with the list gone, presses reach the controls again
  EXPECT_EQ(beneathClicks, 1);
}

struct PickCase {
  const char* name;
  std::vector<std::string> steps;  // "tap Item 2", "press Item 1" (as a script does), "key down", "outside"
  int value;
};
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

class DropdownPickTest : public DropdownListTest, public testing::WithParamInterface<PickCase> {
 protected:
  void Do(const std::string& step) {
    const auto space = step.find(' ');
    // Splits at the first space only, so the argument may hold spaces: "press Dropdown Blocker"
    // gives "press" and "Dropdown Blocker". With no space, as in "outside", find returns npos, the
    // whole step becomes the verb and the argument is empty.
    const std::string verb = step.substr(0, space), arg = space == std::string::npos ? "" : step.substr(space + 1);
    if (verb == "tap") {
      TapOn(arg);
    } else if (verb == "press") {
      world.PostInputAction([this, arg] { world.Find(arg)->GetComponent<Button>()->Press(); });
      Step();
    } else if (verb == "key") {
      Key(arg.c_str());
    } else {
      Tap(kOutside);
    }
  }
};

// Every path ends with the list closed, the value as picked, one notification only for a change,
// and nothing passed through to the button beneath.
TEST_P(DropdownPickTest, PicksOrClosesWithoutPassingThrough) {
  // Starts from the second of four options so the keys have room to move both ways, and sets it
  // silently so that notified holds nothing but the result of the steps.
  dropdown.SetValueWithoutNotify(1);
  Open();
  for (const std::string& step : GetParam().steps) Do(step);
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_TRUE(ListGone());
  EXPECT_EQ(dropdown.value(), GetParam().value);
  EXPECT_EQ(notified, GetParam().value == 1 ? std::vector<int>{} : std::vector<int>{GetParam().value});
  EXPECT_EQ(beneathClicks, 0);
}

// Movement keys shift a highlight that begins at option 1, and the value changes only on a
// confirming key. Three ups go 1, 0, 0, 0 and pick 0, where wrapping round would end on 2; down
// then escape leaves the value at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropdownPickTest,
    testing::Values(PickCase{"TapOnEntry", {"tap Item 3"}, 3},
                    PickCase{"TapOnChosenEntry", {"tap Item 1"}, 1},
                    PickCase{"ScriptPressOnEntry", {"press Item 0"}, 0},
                    PickCase{"KeysMoveFromTheChosenEntry", {"key down", "key return"}, 2},
                    PickCase{"KeysStopAtTheEnds", {"key up", "key up", "key up", "key space"}, 0},
                    PickCase{"PadDpadAndA", {"key pagedown", "key pagedown", "key pagedown", "key gamepad_a"}, 3},
                    PickCase{"EscapeCloses", {"key down", "key escape"}, 1},
                    PickCase{"PadBCloses", {"key pageup", "key gamepad_b"}, 1},
                    PickCase{"PressOutsideCloses", {"outside"}, 1},
                    PickCase{"ScriptPressOnBlockerCloses", {"key down", "press Dropdown Blocker"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct CloseCase {
  const char* name;
  std::function<void(Dropdown&)> act;
};
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class DropdownCloseTest : public DropdownListTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(DropdownCloseTest, LosingTheDropdownClosesItsList) {
  Open();
  GetParam().act(dropdown);
  // Gives the dropdown a frame to react, as one row merely sets a field. In the Destroyed row the
  // dropdown is gone afterwards, so the checks below go through the world and the button, not
  // through dropdown.
  Step();
  EXPECT_TRUE(ListGone());
  Tap(kOutside);
  EXPECT_EQ(beneathClicks, 1) << "the blocker went with the list";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropdownCloseTest,
    testing::Values(CloseCase{"Hide", [](Dropdown& d) { d.Hide(); }},
                    CloseCase{"MadeNonInteractable", [](Dropdown& d) { d.interactable = false; }},
                    CloseCase{"ComponentDisabled", [](Dropdown& d) { d.SetEnabled(false); }},
                    CloseCase{"ObjectHidden", [](Dropdown& d) { d.gameObject().SetActive(false); }},
                    CloseCase{"Destroyed", [](Dropdown& d) { d.world().Destroy(d.gameObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropdownListTest, ANonInteractableDropdownDoesNotOpen) {
  dropdown.interactable = false;
  Tap(kDropdownRect.center());
  dropdown.Show();
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_TRUE(ListGone());
}

TEST(DropdownTest, OffTheCanvasItSaysSoAndStaysClosed) {
  test::UiTestScene scene;
  // Created straight in the world with no canvas above it, so Show has nowhere to lay out the
  // list.
  auto& stray = scene.world.CreateGameObject("Stray").AddComponent<Dropdown>();
  stray.options = {"A", "B"};
  stray.Show();
  EXPECT_FALSE(stray.IsExpanded());
  const auto& lines = scene.world.log().Captured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("'Stray' is not laid out on a canvas"), std::string::npos) << lines[0].text;
}

TEST_F(DropdownListTest, DestroyingTheCanvasWhileOpenLeavesNothingBehind) {
  Open();
  // The canvas is the parent of the dropdown, its list and the button, so the fixture's references
  // to them are not used after this.
  world.Destroy(canvas);
  Step();
  EXPECT_TRUE(ListGone());
}

TEST_F(DropdownListTest, ControlsAddedWhileOpenGoBeneathTheList) {
  Open();
  Button& late = AddButton(canvas, "Late", kBeneathRect);
  int lateClicks = 0;
  late.onClick.AddListener([&] { ++lateClicks; });
  // As a later sibling the new button would lie over the list; this frame is where the list has to
  // get back on top before the tap.
  Step();
  TapOn("Item 3");
  EXPECT_EQ(dropdown.value(), 3);
  EXPECT_EQ(lateClicks, 0);
}

struct PlaceCase {
  const char* name;
  Rect dropdown;
  int options;
  enum Side { Below, Above, Held, Squeezed } side;
};
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class DropdownPlaceTest : public testing::TestWithParam<PlaceCase>, protected test::UiTestScene {};

// Items are 44 high; the canvas is 1000 x 500.
TEST_P(DropdownPlaceTest, TheListStaysOnTheCanvas) {
  const PlaceCase& c = GetParam();
  auto& d = AddElement(canvas, "Pick", c.dropdown).AddComponent<Dropdown>();
  for (int i = 0; i < c.options; ++i) d.options.push_back("Option " + std::to_string(i));
  d.Show();
  ASSERT_TRUE(d.IsExpanded());
  const Rect list = world.Find("Dropdown List")->GetComponent<RectTransform>()->CanvasRect();
  EXPECT_GE(list.x, 0.f);
  EXPECT_GE(list.y, -0.01f);
  EXPECT_LE(list.x + list.width, kCanvasSize.x + 0.01f);
  EXPECT_LE(list.y + list.height, kCanvasSize.y + 0.01f);
  switch (c.side) {
    case PlaceCase::Below: EXPECT_NEAR(list.y + list.height, c.dropdown.y, 0.01f); break;
    case PlaceCase::Above: EXPECT_NEAR(list.y, c.dropdown.y + c.dropdown.height, 0.01f); break;
    case PlaceCase::Held: break;
    case PlaceCase::Squeezed: EXPECT_NEAR(list.height, kCanvasSize.y, 0.01f); break;
  }
  // The last entry is the lowest, so its bottom edge is the one that would stick out if a squeezed
  // list kept its entries at full height.
  const Rect last =
      world.Find("Item " + std::to_string(c.options - 1))->GetComponent<RectTransform>()->CanvasRect();
  EXPECT_GE(last.y, list.y) << "the last entry is inside the list";
}

// With y counted upwards, 4 entries need 176: below y 300 they fit, below y 20 they do not, so
// that list opens upwards from 60. Nine need 396, more than the 230 free on either side but less
// than 500; twenty need 880, more than the whole canvas. In the right-edge row the dropdown itself
// ends at x 1100, beyond 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropdownPlaceTest,
    testing::Values(PlaceCase{"RoomBelow", {100, 300, 200, 40}, 4, PlaceCase::Below},
                    PlaceCase{"NearTheBottomOpensUpwards", {100, 20, 200, 40}, 4, PlaceCase::Above},
                    PlaceCase{"NoRoomEitherSideIsHeldOnTheCanvas", {100, 230, 200, 40}, 9, PlaceCase::Held},
                    PlaceCase{"PastTheRightEdgeIsPulledIn", {900, 300, 200, 40}, 2, PlaceCase::Below},
                    PlaceCase{"TallerThanTheCanvasSqueezes", {100, 300, 200, 40}, 20, PlaceCase::Squeezed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
