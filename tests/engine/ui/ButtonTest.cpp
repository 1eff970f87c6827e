/*
 * Checks that Button::Press raises onClick once when the button can be operated and not at all
 * otherwise. Each row gets a fresh scene, changes one condition through its prepare function,
 * presses once and compares the click count.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

struct PressCase {
  const char* name;
  void (*prepare)(Button&);
  bool clicks;
};
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class ButtonPressTest : public testing::TestWithParam<PressCase>, protected test::UiTestScene {};

TEST_P(ButtonPressTest, PressClicksOnlyAnOperableButton) {
  // The panel stands between canvas and button so that the ParentInactive row can switch off a
  // parent while the button's own active flag stays set.
  GameObject& panel = AddElement(canvas, "Panel", {0, 0, 400, 400});
  Button& button = AddButton(panel, "Start", {0, 0, 100, 40});
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  GetParam().prepare(button);
  button.Press();
  EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPressTest,
    testing::Values(PressCase{"Operable", [](Button&) {}, true},
                    PressCase{"NotInteractable", [](Button& b) { b.interactable = false; }, false},
                    PressCase{"ComponentDisabled", [](Button& b) { b.SetEnabled(false); }, false},
                    PressCase{"ObjectInactive", [](Button& b) { b.gameObject().SetActive(false); }, false},
                    PressCase{"ParentInactive",
                              [](Button& b) { b.transform().parent()->gameObject().SetActive(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
