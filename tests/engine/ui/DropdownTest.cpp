#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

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
  scene.world.Frame(1.0 / 60);
  dropdown.SetValue(0);  // a caption that is gone is simply skipped
  EXPECT_EQ(notifications, 1);
}

}  // namespace
}  // namespace bw
