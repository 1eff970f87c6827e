/*
 * Checks that a story trigger has its line spoken once, by the right speaker, when an object
 * tagged "Player" passes through, and that speaking without a working "InfoText" ends in a single
 * warning. The fixture starts a level, takes the tag off the parked truck and puts a recorder on
 * "InfoText". AddTrigger then lays a trigger across a separate lane and Pass glides a tagged body
 * through it, so StartLevel has to run before either of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/story/StoryVoice.h"
#include "game/story/TextTrigger.h"
#include "game/story/typeWriter.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the language side: answers LangThis by typing "<key> text", as GetLang types
// the key's line.
class LangThisRecorder : public ComponentOf<LangThisRecorder> {
 public:
  std::vector<std::string> keys;
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override {
    if (name != "LangThis") return false;
    keys.push_back(MessageString(arg));
    // The writer is looked up on the recorder's own object, so both must sit on "InfoText" for the
    // text to appear. The key is recorded first, so a missing writer still leaves it in the list.
    if (auto* writer = GetComponent<typeWriter>()) writer->Writeit(keys.back() + " text");
    return true;
  }
};

// The flat test level, whose canvas carries the game's own InfoText, with triggers and movers on
// a lane clear of the parked truck.
class StoryTriggerTest : public ::testing::Test {
 protected:
  static constexpr float kLane = 30.f;

  test::LevelFixture level;
  LangThisRecorder* recorder = nullptr;

  World& world() { return *level.tw; }
  typeWriter& writer() { return *level.Object("InfoText").GetComponent<typeWriter>(); }

  void StartLevel() {
    level.StartLevel();
    // With the tag gone from the parked truck, a mover made by Pass("Player") is the one that
    // counts as the truck.
    world().FindWithTag("Player")->tag = "Untagged";
    recorder = &level.Object("InfoText").AddComponent<LangThisRecorder>();
  }

  TextTrigger& AddTrigger(const char* key, bool tolven, bool remza) {
    GameObject& obj = world().CreateGameObject(std::string("Story_") + key);
    obj.transform().SetPosition({kLane, 0, 4});
    auto& box = obj.AddComponent<BoxCollider>();
    box.SetCenter({0, 3, 0});
    // With the centre raised by 3 the box reaches from the ground to 6 m up, and from z 2.5 to 5.5
    // around the object at z 4. The mover at height 2 goes through it.
    box.SetSize({14, 6, 3});
    box.SetTrigger(true);
    obj.AddComponent<MeshRenderer>();
    auto& trigger = obj.AddComponent<TextTrigger>();
    trigger.s = key;
    trigger.Tolven = tolven;
    trigger.Remza = remza;
    return trigger;
  }

  // A body gliding along +z through the trigger's line.
  GameObject& Pass(const char* tag) {
    GameObject& mover = world().CreateGameObject("Mover");
    mover.tag = tag;
    mover.transform().SetPosition({kLane, 2, -6});
    auto& body = mover.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    mover.AddComponent<BoxCollider>();
    level.tw.Step();
    // Two seconds at 12 m/s carry the body about 24 m, from z -6 to around 18, well beyond the
    // trigger's far side at 5.5.
    body.SetVelocity({0, 0, 12});
    level.tw.RunFor(2.0);
    return mover;
  }
};

TEST_F(StoryTriggerTest, TheTruckDrivingThroughHasTheFlaggedSpeakerSayTheLineOnce) {
  struct Case {
    const char* name;
    bool tolven, remza;
    const char* prefix;
    // A pointer to the typist's member, so each row can name the texture that should end up on the
    // portrait.
    std::shared_ptr<Texture> typeWriter::*portrait;
  } cases[] = {
      {"neither flag: the radio", false, false, "Radio: ", &typeWriter::Telsiz},
      {"Tolven", true, false, "Tolven: ", &typeWriter::Tolven},
      {"Remza", false, true, "Remza: ", &typeWriter::Remza},
      {"both flags: Tolven", true, true, "Tolven: ", &typeWriter::Tolven},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts the level again and adds a fresh recorder, so the list of keys begins empty
    // and one entry means one line in this case.
    StartLevel();
    TextTrigger& trigger = AddTrigger("l1_02", c.tolven, c.remza);
    GameObject& truck = Pass("Player");
    EXPECT_FALSE(trigger.GetComponent<MeshRenderer>()->enabled()) << "the volume is never drawn";
    EXPECT_TRUE(trigger.once);
    EXPECT_THAT(recorder->keys, ElementsAre("l1_02"));
    EXPECT_EQ(writer().Name, c.prefix);
    ASSERT_NE(writer().*c.portrait, nullptr);
    EXPECT_EQ(writer().avatar->texture, writer().*c.portrait);
    EXPECT_EQ(level.Object("InfoText").GetComponent<Text>()->text, std::string(c.prefix) + "l1_02 text");

    // Back through it: the line has been said.
    truck.transform().SetPosition({kLane, 2, -6});
    // The speed given in Pass has not been taken off, so the body crosses the trigger a second
    // time.
    level.tw.RunFor(2.0);
    EXPECT_THAT(recorder->keys, ElementsAre("l1_02"));
  }
}

TEST_F(StoryTriggerTest, AnythingButTheTruckPassesUnheardAndLeavesItArmed) {
  StartLevel();
  TextTrigger& trigger = AddTrigger("l2_05", false, false);
  Pass("Driver");
  EXPECT_FALSE(trigger.once);
  EXPECT_THAT(recorder->keys, IsEmpty());
  EXPECT_EQ(level.Object("InfoText").GetComponent<Text>()->text, "");
  // The same trigger now answers to the right tag, which shows that the earlier pass did not use
  // it up.
  Pass("Player");
  EXPECT_THAT(recorder->keys, ElementsAre("l2_05"));
}

TEST(StoryVoice, WithNoOneToShowTheLineSpeakingWarnsOnceAndDoesNothingElse) {
  struct Case {
    const char* name;
    bool infoText, writer;
  } cases[] = {{"no InfoText", false, false}, {"no typeWriter", true, false}, {"no reader of LangThis", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld tw;
    if (c.infoText) {
      GameObject& info = tw->CreateGameObject("InfoText");
      info.AddComponent<Text>();
      if (c.writer) info.AddComponent<typeWriter>();
    }
    tw.Step();
    Speak(*tw, Voice::Remza, "t28");
    // Thirty more frames would expose a warning that repeats from frame to frame.
    tw.Step(30);
    // The empty text counts every warning and the next check counts those with the key; one of
    // each means the sole warning is the one about this line.
    EXPECT_EQ(tw->log().Count("", LogLevel::Warning), 1);
    EXPECT_EQ(tw->log().Count("t28", LogLevel::Warning), 1) << "the line names the key";
    EXPECT_EQ(tw->log().Count("", LogLevel::Error), 0);
    if (c.infoText) {
      EXPECT_EQ(tw->Find("InfoText")->GetComponent<Text>()->text, "");
    }
  }
}

}  // namespace
}  // namespace bw::game
