/*
 * Covers messages sent to an object by name and the conversion of their argument. Each component
 * looks the name up in a table of its own and reports whether it had an entry; a send that finds
 * no taker logs an error unless the sender opted out. The argument travels as a bool, number,
 * string, object reference or nothing, and the receiver converts it to the type it wants, with a
 * fallback where no reading exists. The tests therefore check both what receivers heard and what
 * the log holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Horn : public ComponentOf<Horn> {
 public:
  std::vector<std::string> heard;
  // The table is built once and shared by all horns, which is why its handlers get the instance as
  // a parameter. The result of Dispatch tells the sender whether the name was known here.
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override {
    static const MessageTable<Horn> table{
        {"Honk", [](Horn& h, const MessageArg& a) { h.heard.push_back("honk x" + MessageString(a)); }},
        {"SetVolume", [](Horn& h, const MessageArg& a) { h.heard.push_back("volume " + MessageString(MessageFloat(a))); }},
    };
    return table.Dispatch(*this, name, arg);
  }
};

class Lights : public ComponentOf<Lights> {
 public:
  std::vector<std::string> heard;
  // "Honk" is in both tables, so one send has to reach both components rather than stop at the
  // first.
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override {
    static const MessageTable<Lights> table{
        {"Honk", [](Lights& l, const MessageArg&) { l.heard.push_back("flash"); }},
        {"SetBrightness", [](Lights& l, const MessageArg& a) { l.heard.push_back("brightness " + std::to_string(MessageInt(a, -1))); }},
    };
    return table.Dispatch(*this, name, arg);
  }
};

class Messages : public ::testing::Test {
 protected:
  test::TestWorld w;
  GameObject& truck = w->CreateGameObject("truck");
  Horn& horn = truck.AddComponent<Horn>();
  Lights& lights = truck.AddComponent<Lights>();

  // Matches the full text at error level, so a change of the wording in the engine has to be made
  // here too.
  int NoReceiverLines(const std::string& name) {
    return w->log().Count("SendMessage " + name + " has no receiver!", LogLevel::Error);
  }
};

TEST_F(Messages, ReachEveryComponentThatReceivesThem) {
  truck.SendMessage("Honk", 3);
  // The text becomes a float and then text again, which shows that a receiver of numbers also
  // accepts a number sent as a string.
  truck.SendMessage("SetVolume", std::string("0.25"));
  // Reading 2.75 as a whole number drops the fraction, so the lights hear 2.
  truck.SendMessage("SetBrightness", 2.75f);
  EXPECT_THAT(horn.heard, ElementsAre("honk x3", "volume 0.25"));
  EXPECT_THAT(lights.heard, ElementsAre("flash", "brightness 2"));
  EXPECT_THAT(w->log().Captured(), IsEmpty());

  // Switched-off components still take messages.
  lights.SetEnabled(false);
  truck.SendMessage("Honk");
  EXPECT_THAT(lights.heard, ElementsAre("flash", "brightness 2", "flash"));
}

TEST_F(Messages, NobodyReceivingLogsOneErrorPerSend) {
  truck.SendMessage("Explode", 1);
  EXPECT_EQ(NoReceiverLines("Explode"), 1);
  EXPECT_EQ(w->log().Captured().size(), 1u);
  EXPECT_EQ(w->log().Captured()[0].text, "SendMessage Explode has no receiver!");
  truck.SendMessage("Explode");
  EXPECT_EQ(NoReceiverLines("Explode"), 2);

  // An inactive object takes no messages.
  truck.SetActive(false);
  truck.SendMessage("Honk");
  EXPECT_THAT(horn.heard, IsEmpty());
  // Horn knows "Honk", yet the send counts as unheard because the object is off.
  EXPECT_EQ(NoReceiverLines("Honk"), 1);
}

// A receiver keeps the object it was sent as a Ref: it never reads a destroyed one.
TEST_F(Messages, AnObjectArrivesAsItsTypeAndIsNullOnceDestroyed) {
  GameObject& trailer = w->CreateGameObject("trailer");
  // The argument holds a Ref to the common base type, and the receiver asks for the type it
  // expects.
  const MessageArg arg = Ref<Object>(&trailer);
  EXPECT_EQ(MessageObject<GameObject>(arg), &trailer);
  EXPECT_EQ(MessageObject<Horn>(arg), nullptr) << "an object is not one of its components";
  EXPECT_EQ(MessageObject<Horn>(MessageArg(Ref<Object>(&horn))), &horn);
  EXPECT_EQ(MessageObject<GameObject>(MessageArg(std::string("trailer"))), nullptr) << "a name is not an object";
  EXPECT_EQ(MessageString(arg), "");
  // An object has no reading as a number, so the caller's fallback comes back.
  EXPECT_EQ(MessageInt(arg, -1), -1);

  w->Destroy(trailer);
  w.Step();
  // The same argument gave the trailer before the step; the reference inside it went null with its
  // target.
  EXPECT_EQ(MessageObject<GameObject>(arg), nullptr);
}

TEST_F(Messages, AnOptionalReceiverTellsWhetherOneHeardWithoutAnErrorLine) {
  EXPECT_TRUE(truck.SendMessage("Honk", 1, SendMessageOptions::DontRequireReceiver));
  // The return value is the only sign of a missing receiver here, as the log stays empty.
  EXPECT_FALSE(truck.SendMessage("Explode", 1, SendMessageOptions::DontRequireReceiver));
  EXPECT_THAT(w->log().Captured(), IsEmpty());
  EXPECT_FALSE(truck.SendMessage("Explode")) << "a required receiver still says so";
  EXPECT_EQ(NoReceiverLines("Explode"), 1);
}

TEST(MessageArgs, ConvertToWhatTheReceiverWants) {
  struct Case {
    MessageArg arg;
    std::string asString;
    int asInt;      // fallback -1
    float asFloat;  // fallback -1
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Floats are cut towards zero (-3.9 gives -3) and held to the int range (3e9 gives INT_MAX). A
  // string must be a number from end to end: "17 trucks" gives the fallback. "-2.5" reads as a
  // float but not as an int, so its -1 is the fallback and not a rounded value.
  const std::vector<Case> cases = {
      {{}, "", -1, -1.f},
      {true, "true", 1, 1.f},
      {false, "false", 0, 0.f},
      {42, "42", 42, 42.f},
      {-7, "-7", -7, -7.f},
      {1.5f, "1.5", 1, 1.5f},
      {0.1f, "0.1", 0, 0.1f},
      {-3.9f, "-3.9", -3, -3.9f},
      {1e-7f, "1e-07", 0, 1e-7f},
      {3e9f, "3e+09", INT_MAX, 3e9f},
      {-3e9f, "-3e+09", INT_MIN, -3e9f},
      {nan, "nan", -1, nan},  // a float stays a float, but has no whole-number reading
      {std::string("17"), "17", 17, 17.f},
      {std::string("-2.5"), "-2.5", -1, -2.5f},
      {std::string("99999999999"), "99999999999", INT_MAX, 99999999999.f},
      {std::string("17 trucks"), "17 trucks", -1, -1.f},
      {std::string(""), "", -1, -1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asString);
    EXPECT_EQ(MessageString(c.arg), c.asString);
    EXPECT_EQ(MessageInt(c.arg, -1), c.asInt);
    // NaN is not equal to itself, so this case can't go through the float comparison.
    if (std::isnan(c.asFloat))
      EXPECT_TRUE(std::isnan(MessageFloat(c.arg, -1.f)));
    else
      EXPECT_FLOAT_EQ(MessageFloat(c.arg, -1.f), c.asFloat);
  }
}

}  // namespace
}  // namespace bw
