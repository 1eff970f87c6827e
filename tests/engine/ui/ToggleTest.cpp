/*
 * Checks when a toggle changes state and who hears of it, first for single toggles and then inside
 * a group. All listeners append to one list of strings, so the order of notifications across
 * toggles can be compared too. The group fixture starts with three toggles, the first one on, and
 * an emptied list.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

class ToggleTest : public testing::Test, protected test::UiTestScene {
 protected:
  // A toggle whose notifications land in `changes` as "Name on" / "Name off".
  Toggle& AddToggle(GameObject& parent, const std::string& name) {
    auto& t = AddElement(parent, name, {0, 0, 50, 50}).AddComponent<Toggle>();
    // `name` is captured by copy because the listener outlives the reference passed in.
    t.onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return t;
  }
  std::vector<std::string> changes;
};

TEST_F(ToggleTest, NotifiesOnlyWhenTheStateChanges) {
  Toggle& t = AddToggle(canvas, "Lights");
  // Four calls but two changes: the second and the fourth repeat the current state. The silent
  // call after them changes the state and adds nothing to the list.
  for (bool on : {true, true, false, false}) t.SetIsOn(on);
  t.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"Lights on", "Lights off"}));
}

TEST_F(ToggleTest, ClickFlipsOnlyWhenInteractable) {
  Toggle& t = AddToggle(canvas, "Winch");
  EventSystem::ClickOn(t.gameObject());
  EXPECT_TRUE(t.isOn());
  t.interactable = false;
  // An accepted click would have turned the toggle off again.
  EventSystem::ClickOn(t.gameObject());
  EXPECT_TRUE(t.isOn());
}

// The member initialisers run before the constructor body, in declaration order, so `groupObject`
// must stay above `group`, which is added to it.
class ToggleGroupTest : public ToggleTest {
 protected:
  ToggleGroupTest() {
    group.allowSwitchOff = false;
    for (const char* n : {"Low", "Mid", "High"}) members.push_back(&AddToggle(groupObject, n));
    for (Toggle* t : members) t->SetGroup(group);
    members[0]->SetIsOn(true);
    // Drops the notifications of the setup, so each test sees just its own.
    changes.clear();
  }
  std::vector<bool> States() const {
    std::vector<bool> out;
    for (Toggle* t : members) out.push_back(t->isOn());
    return out;
  }

  GameObject& groupObject = AddElement(canvas, "Gears", {0, 0, 300, 50});
  ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
  std::vector<Toggle*> members;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffFirst) {
  members[2]->SetIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // Whoever hears "High on" has already been told "Low off".
  EXPECT_EQ(changes, (std::vector<std::string>{"Low off", "High on"}));
}

TEST_F(ToggleGroupTest, LastOneOnStaysOnUnlessSwitchOffIsAllowed) {
  // Both ways of switching off are tried, by code and by click. Both are refused without a
  // notification, as the single entry checked at the end shows.
  members[0]->SetIsOn(false);
  EventSystem::ClickOn(members[0]->gameObject());
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));

  group.allowSwitchOff = true;
  members[0]->SetIsOn(false);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(changes, (std::vector<std::string>{"Low off"}));
}

TEST_F(ToggleGroupTest, InstantiatedGroupIsSeparateFromTheOriginal) {
  GameObject& copy = world.Instantiate(groupObject, &canvas.transform());
  std::vector<Toggle*> copies = copy.GetComponentsInChildren<Toggle>();
  ASSERT_EQ(copies.size(), 3u);
  // The copied toggles must point at the copied group; if they kept the old one, switching a copy
  // would turn off toggles of the original.
  ASSERT_EQ(copies[2]->group().get(), copy.GetComponent<ToggleGroup>());

  copies[2]->SetIsOn(true);
  EXPECT_FALSE(copies[0]->isOn());
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace bw
