#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/truck/GearInfo.h"
#include "game/truck/GearScript.h"
#include "tests/support/OneShotRecorder.h"
#include "tests/support/StartedLevelTest.h"

namespace bw::game {
namespace {

class GearShifterTest : public test::StartedLevelTest {
 protected:
  // The knob panel as the driving screen binds it. The range reaches past 0..3 and the value is
  // not rounded, so tests can feed the script what a mis-built slider would.
  GearScript& AddKnob(float value, bool withSounds = true) {
    GameObject& panel = world().CreateGameObject("GearPanel");
    auto& slider = panel.AddComponent<Slider>();
    slider.SetMinValue(-1.f);
    slider.SetMaxValue(4.f);
    slider.SetValue(value);
    auto& script = panel.AddComponent<GearScript>();
    script.GearSlider = &slider;
    if (withSounds) script.GearSounds = {AudioClip::Create("knob", 800, 1, 8000)};
    slider.onValueChanged.AddListener(Ref<Object>(&script), [&script](float) { script.ChangeGear(); });
    return script;
  }

  Text& AddGearLabel() {
    GameObject& obj = world().CreateGameObject("GearLabel");
    Text& text = obj.AddComponent<Text>();
    obj.AddComponent<GearInfo>();
    return text;
  }

  char Knob() {
    const ZVC_CarControllerV3& t = truck();
    return t.ParkPos ? 'P' : t.reversele ? 'R' : t.NullPos ? 'N' : 'D';
  }
};

TEST_F(GearShifterTest, KnobPutsTheTruckAtTheRoundedDownValueAndClicksEvenWhenIgnored) {
  auto& clicks = test::OneShotRecorder::Install(world());
  GearScript& knob = AddKnob(2.f);
  level.tw.Step();  // start-up shifts to where the knob stands
  EXPECT_EQ(knob.myCar.get(), &truck());
  EXPECT_EQ(Knob(), 'N');
  EXPECT_EQ(clicks.Count("knob"), 1);

  struct Case {
    float value;
    char knob;
  } cases[] = {
      {1.7f, 'R'}, {0.2f, 'P'}, {3.9f, 'D'},
      {4.f, 'D'}, {-1.f, 'D'},   // out of range: the truck keeps its knob
      {2.f, 'N'}, {-0.5f, 'N'},  // rounds down to -1, not towards zero to P
  };
  int expectedClicks = 1;
  for (const Case& c : cases) {
    knob.GearSlider->SetValue(c.value);
    level.tw.Step();
    EXPECT_EQ(Knob(), c.knob) << c.value;
    EXPECT_EQ(clicks.Count("knob"), ++expectedClicks) << c.value;
  }
}

TEST_F(GearShifterTest, KnobWithoutSliderOrSoundsSaysSoOnceAndShiftsNothing) {
  GearScript& knob = AddKnob(0.f, false);
  knob.GearSlider = nullptr;
  level.tw.Step(3);
  knob.ChangeGear();
  EXPECT_EQ(world().log().Count("GearSlider", LogLevel::Error), 1);
  EXPECT_EQ(world().log().Count("GearSounds", LogLevel::Error), 1);
  EXPECT_FALSE(truck().ParkPos || truck().NullPos || truck().reversele);
}

TEST_F(GearShifterTest, LabelReadsHInHeavyModeAtNAndDButPAndRStay) {
  Text& label = AddGearLabel();
  struct Case {
    int mode, knob;
    const char* label;
  } cases[] = {{1, 0, "P"}, {1, 1, "R"}, {1, 2, "H"}, {1, 3, "H"}, {0, 2, "N"}, {0, 0, "P"}, {0, 1, "R"}};
  for (const Case& c : cases) {
    truck().ChangeWheel(c.mode);
    truck().GearKnob(c.knob);
    level.tw.RunFor(0.5);
    EXPECT_EQ(label.text, c.label) << c.mode << " " << c.knob;
  }
}

TEST_F(GearShifterTest, KnobToDAtStandstillInNormalModeShowsD2ThenTheGearboxDropsToD1) {
  Text& label = AddGearLabel();
  truck().ChangeWheel(0);
  truck().GearKnob(2);
  level.tw.RunFor(1.0);
  ASSERT_EQ(label.text, "N");

  truck().GearKnob(3);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 120; ++frame) {
    level.tw.Step();
    if (shown.empty() || shown.back() != label.text) shown.push_back(label.text);
  }
  // The knob's change to second takes the shifting delay, meanwhile first is still engaged.
  EXPECT_EQ(shown, (std::vector<std::string>{"D1", "D2", "D1"}));
  EXPECT_LT(truck().speed, 1.f);
}

// The level's own knob answers the keyboard: digits pick a position, Page Up and Down step, and a
// locked knob ignores them.
TEST_F(GearShifterTest, LevelKnobFollowsDigitsAndPageKeysUnlessLocked) {
  Slider& knob = *world().Find("GearSlider")->GetComponent<Slider>();
  auto press = [&](const char* key) {
    world().input().QueueKeyDown(key);
    level.tw.Step();
    world().input().QueueKeyUp(key);
    level.tw.Step();
  };
  struct Step {
    const char* key;
    float knob;
  } steps[] = {{"2", 1}, {"pagedown", 2}, {"pagedown", 3}, {"pagedown", 3}, {"1", 0}, {"pageup", 0}, {"4", 3}};
  for (const Step& s : steps) {
    press(s.key);
    EXPECT_EQ(knob.value(), s.knob) << s.key;
  }
  press("1");
  EXPECT_TRUE(truck().ParkPos);
  knob.interactable = false;
  press("3");
  EXPECT_EQ(knob.value(), 0.f);
}

}  // namespace
}  // namespace bw::game
