/*
 * Drives a world's host bridge in both directions: calls going out to the host by name with
 * strings, and replies coming back to components. A reply is queued when posted and delivered
 * during a later World::Frame, so the tests post, run a frame, then look at what the listener
 * received and what the log captured. The fixture swaps in a recording host to see calls and post
 * replies by hand; the tests without it use the bridge's default desktop host, which answers some
 * calls itself. Since refused and dropped replies show up as log lines, captured lines are counted
 * exactly and cleared between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "tests/engine/platform/HostListener.h"

namespace bw {
namespace {

using test::HostBystander;
using test::HostListener;

// Capturing is what makes Captured() and Count() usable in the tests; echoing is turned off.
WorldOptions QuietWorld() {
  WorldOptions o;
  o.echoLog = false;
  o.captureLog = true;
  return o;
}

// A world whose bridge uses a recording host, with an active "Mail" object that opens
// "setEmail" to the host and carries a bystander that does not.
class HostBridgeTest : public ::testing::Test {
 protected:
  HostBridgeTest() : host(HostBridge::Of(world).Use(std::make_unique<RecordingHost>())) {
    GameObject& mail = world.CreateGameObject("Mail");
    listener = &mail.AddComponent<HostListener>();
    bystander = &mail.AddComponent<HostBystander>();
    // One frame runs before the log is cleared, so lines from setting up cannot upset the tests'
    // exact counts.
    world.Frame(1.0 / 60);
    world.log().ClearCaptured();
  }
  // Counts warnings alone; the tests pair it with the size of the whole log to show that the
  // expected warning is the sole line.
  int Warnings(std::string_view fragment) { return world.log().Count(fragment, LogLevel::Warning); }

  // Must stay declared before host: members are initialised in declaration order, and host's
  // initialiser already uses the world.
  World world{QuietWorld()};
  // Refers to the host handed over to the bridge by unique_ptr, so it is good only while the
  // bridge keeps that host.
  RecordingHost& host;
  HostListener* listener = nullptr;
  HostBystander* bystander = nullptr;
};

TEST_F(HostBridgeTest, CallsGoToTheHostInUseWithTheirStrings) {
  HostBridge::Of(world).Call("ShowADOnPlay");
  HostBridge::Of(world).Call("SetEmail", "Mail", std::string("setEmail"), std::string_view("1234567890"));
  // A call without strings is recorded with an empty list, and a literal, a std::string and a
  // std::string_view are all recorded alike.
  const std::vector<RecordingHost::CallRecord> expected = {
      {"ShowADOnPlay", {}}, {"SetEmail", {"Mail", "setEmail", "1234567890"}}};
  EXPECT_EQ(host.calls(), expected);
}

TEST_F(HostBridgeTest, AReplyReachesTheDeclaringComponentAtTheNextFrameOnlyAndOnce) {
  host.Reply("Mail", "setEmail", "12345");
  EXPECT_TRUE(listener->received.empty()) << "delivered before the frame";
  world.Frame(1.0 / 60);
  EXPECT_EQ(listener->received, std::vector<std::string>{"setEmail=12345"});
  EXPECT_EQ(bystander->received, 0) << "a component that opened nothing to the host was called";
  // No new reply was posted, so a second delivery here would mean the first had stayed in the
  // queue.
  world.Frame(1.0 / 60);
  EXPECT_EQ(listener->received.size(), 1u);
  EXPECT_TRUE(world.log().Captured().empty());
}

// The listener asks again on every answer: each answer waits for the next frame, so a host that
// answers at once cannot keep a frame from ending.
class AskingAgain : public ComponentOf<AskingAgain>, public HostMessageReceiver {
 public:
  bool AcceptsHostMessage(std::string_view m) const override { return m == "setEmail"; }
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override {
    if (name != "setEmail") return false;
    ++answers;
    // Runs in the middle of delivery, and the desktop host queues its answer during this very
    // call. Were delivery to go on until the queue was empty, it would never finish.
    HostBridge::Of(world()).Call("SetEmail", gameObject().name, "setEmail", MessageString(arg));
    return true;
  }
  int answers = 0;
};

TEST(HostBridge, AnAnswerToACallMadeWhileDeliveringWaitsForTheNextFrame) {
  World world(QuietWorld());
  GameObject& mail = world.CreateGameObject("QP_EmailManager");
  AskingAgain& asking = mail.AddComponent<AskingAgain>();
  world.Frame(1.0 / 60);
  HostBridge::Of(world).Call("SetEmail", "QP_EmailManager", "setEmail", "1");  // the desktop host answers
  for (int frame = 1; frame <= 3; ++frame) {
    world.Frame(1.0 / 60);
    // The call above is answered in frame 1, whose handler asks again for frame 2, and so on:
    // answers goes 1, 2, 3 in step with the frames.
    EXPECT_EQ(asking.answers, frame);
  }
}

TEST_F(HostBridgeTest, RepliesThatMissADeclaredMessageOfAnActiveObjectAreDroppedWithOneLine) {
  GameObject& hidden = world.CreateGameObject("Hidden");
  HostListener& hiddenListener = hidden.AddComponent<HostListener>();
  hidden.SetActive(false);
  world.CreateGameObject("Plain").AddComponent<HostBystander>();
  world.Frame(1.0 / 60);
  world.log().ClearCaptured();

  struct Case {
    const char* name;
    HostReply reply;
    const char* logged;
  };
  // Mail's listener and bystander, the inactive Hidden and the bystander on Plain each stand for a
  // different way to miss. The first check is for an active object of that name, the second for a
  // declared message, and each has its own wording.
  const Case cases[] = {
      {"no such object", {"Nobody", "setEmail", "1"}, "no active object named 'Nobody'"},
      {"an inactive object", {"Hidden", "setEmail", "1"}, "no active object named 'Hidden'"},
      {"a method the component takes but not from the host", {"Mail", "Local", "1"}, "declares no such host message"},
      {"a method nobody has", {"Mail", "Destroy", "1"}, "declares no such host message"},
      {"an object that opened nothing to the host", {"Plain", "setEmail", "1"}, "declares no such host message"},
      {"an empty object name", {"", "setEmail", "1"}, "no active object named ''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.Reply(c.reply.object, c.reply.method, c.reply.value);
    world.Frame(1.0 / 60);
    EXPECT_EQ(world.log().Captured().size(), 1u);
    EXPECT_EQ(Warnings(c.logged), 1);
    // Without this the next case would find two lines where it expects one.
    world.log().ClearCaptured();
  }
  EXPECT_TRUE(listener->received.empty());
  EXPECT_TRUE(hiddenListener.received.empty());
  EXPECT_EQ(bystander->received, 0);
}

TEST_F(HostBridgeTest, ALongNameIsCutShortInTheLog) {
  // At 3000 bytes the name is within the 4096-byte field limit, so the reply is not refused for
  // size. It fails as an unknown object, and the line about it must still stay under 200 bytes.
  host.Reply(std::string(3000, 'n'), "setEmail", "1");
  world.Frame(1.0 / 60);
  ASSERT_EQ(world.log().Captured().size(), 1u);
  EXPECT_LT(world.log().Captured()[0].text.size(), 200u);
}

TEST_F(HostBridgeTest, RepliesWithHugeOrNonTextFieldsAreRefusedWithOneLine) {
  // Built from the constant, while the expected texts below spell out 4096; changing the limit
  // means changing those too.
  const std::string limit(HostReplies::kMaxFieldBytes, 'x');
  struct Case {
    const char* name;
    HostReply reply;
    const char* logged;  // null: delivered
  };
  // The NUL case gives its length of 10 explicitly, 8 letters, the NUL and the x, because a
  // std::string made from the bare literal would end at the NUL.
  const Case cases[] = {
      {"a value at the limit", {"Mail", "setEmail", limit}, nullptr},
      {"text past ASCII", {"Mail", "setEmail", "客服邮箱 ✉ 🚚 \xEF\xBF\xBD"}, nullptr},
      {"a value one byte over", {"Mail", "setEmail", limit + "x"}, "its value is over 4096 bytes"},
      {"a huge object name", {std::string(1 << 20, 'o'), "setEmail", "1"}, "its object name is over 4096 bytes"},
      {"a NUL in the method", {"Mail", std::string("setEmail\0x", 10), "1"}, "its method name holds a NUL byte"},
      {"a stray continuation byte", {"Mail", "setEmail", "a\x80"}, "its value is not UTF-8 text"},
      {"an overlong slash", {"Ma\xC0\xAFil", "setEmail", "1"}, "its object name is not UTF-8 text"},
      {"an encoded surrogate", {"Mail", "setEmail", "\xED\xA0\x80"}, "its value is not UTF-8 text"},
      {"a cut-off sequence", {"Mail", "setEmail", "\xE5\xAE"}, "its value is not UTF-8 text"},
      {"past U+10FFFF", {"Mail", "setEmail", "\xF4\x90\x80\x80"}, "its value is not UTF-8 text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Delivered cases leave their value here, which would spoil the next case's check.
    listener->received.clear();
    host.Reply(c.reply.object, c.reply.method, c.reply.value);
    world.Frame(1.0 / 60);
    if (c.logged) {
      EXPECT_TRUE(listener->received.empty());
      EXPECT_EQ(world.log().Captured().size(), 1u);
      EXPECT_EQ(Warnings(c.logged), 1);
    } else {
      EXPECT_EQ(listener->received, std::vector<std::string>{"setEmail=" + c.reply.value});
      EXPECT_TRUE(world.log().Captured().empty());
    }
    world.log().ClearCaptured();
  }
}

TEST_F(HostBridgeTest, RepliesPastWhatTheQueueHoldsAreCountedInOneLine) {
  // With room for 256 this sends 300: values 0 to 255 are kept and 256 to 299 are dropped, so the
  // earliest replies win. The literals below depend on that size.
  const int sent = static_cast<int>(HostReplies::kMaxPending) + 44;
  for (int i = 0; i < sent; ++i) host.Reply("Mail", "setEmail", std::to_string(i));
  world.Frame(1.0 / 60);
  ASSERT_EQ(listener->received.size(), HostReplies::kMaxPending);
  EXPECT_EQ(listener->received.front(), "setEmail=0");
  EXPECT_EQ(listener->received.back(), "setEmail=255");
  EXPECT_EQ(Warnings("44 more came while 256 waited"), 1);
  EXPECT_EQ(world.log().Captured().size(), 1u);
  // The count starts again.
  host.Reply("Mail", "setEmail", "again");
  world.Frame(1.0 / 60);
  EXPECT_EQ(listener->received.back(), "setEmail=again");
  // The log was not cleared, so still one line means the 44 were not reported a second time.
  EXPECT_EQ(world.log().Captured().size(), 1u);
}

TEST_F(HostBridgeTest, RepliesPostedFromManyThreadsAllArrive) {
  constexpr int kThreads = 4, kEach = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Each thread posts its own range, 0 to 49 for the first and 150 to 199 for the last. The
      // 200 in all fit within the queue's 256, so none may be dropped.
      for (int i = 0; i < kEach; ++i) host.Reply("Mail", "setEmail", std::to_string(t * kEach + i));
    });
  for (std::thread& t : threads) t.join();
  world.Frame(1.0 / 60);
  // Threads interleave freely, so the count is checked and not the order.
  EXPECT_EQ(listener->received.size(), static_cast<size_t>(kThreads * kEach));
}

TEST(RecordingHost, MissingAndThrowingMethodsFailWithTheMethodsName) {
  RecordingHost host;
  host.HasOnly({"ShowADOnPlay", "Policy"});
  host.Throws("Policy");
  const std::string none[] = {"", ""};
  EXPECT_NO_THROW(host.Call("ShowADOnPlay", {}));
  // Policy exists but is set to throw, MoreGame is not among the methods the host has; callers see
  // the same error type for both.
  for (const char* method : {"Policy", "MoreGame"}) {
    SCOPED_TRACE(method);
    try {
      host.Call(method, none);
      ADD_FAILURE() << "did not fail";
    } catch (const HostCallError& e) {
      EXPECT_EQ(e.method(), method);
    }
  }
  // The call is recorded even though it failed.
  EXPECT_EQ(host.CallsTo("MoreGame"), 1);
}

TEST(DesktopHost, IsTheBridgesHostUntilAnotherIsTakenOn) {
  World world(QuietWorld());
  // The pointer form of dynamic_cast gives null for any other host type.
  EXPECT_NE(dynamic_cast<DesktopHost*>(&HostBridge::Of(world).host()), nullptr);
  EXPECT_EQ(&HostBridge::Of(world), &HostBridge::Of(world));
}

TEST(DesktopHost, TheExitQuitsTheGame) {
  World world(QuietWorld());
  HostBridge::Of(world).Call("VantorExit");
  // No frame is run first: the request is made during the call itself.
  EXPECT_TRUE(world.quitRequested());
}

TEST(DesktopHost, AdsAndPagesOnlyLogALine) {
  const char* standIns[] = {"ShowADOnPlay", "ShowADOnAnyWhere", "ShowADOnStart", "ShowADOnSetting",
                            "ShowADOnPause", "ShowADOnBack", "ShowADOnFinish", "ShowOPPO", "ShowVIVO",
                            "ShowTestNative", "ShowTestChaPing", "Show233", "ShowSanXing", "ShowTestTable",
                            "ShowOV", "MoreGame", "Policy"};
  World world(QuietWorld());
  world.CreateGameObject("Mail").AddComponent<HostListener>();
  HostBridge& bridge = HostBridge::Of(world);
  for (const char* method : standIns) {
    SCOPED_TRACE(method);
    bridge.Call(method);
    // The log is not cleared in this loop, so no name here may occur inside another's line, or its
    // count would reach 2.
    EXPECT_EQ(world.log().Count(method, LogLevel::Info), 1);
  }
  bridge.Call("ShowVideo", "Mail", "setEmail", "reward");
  // A reply would arrive only with a frame, so one must run before the listener can be found
  // empty.
  world.Frame(1.0 / 60);
  EXPECT_FALSE(world.quitRequested());
  EXPECT_TRUE(world.FindObjectOfType<HostListener>()->received.empty()) << "a stand-in answered";
  // One line for each name in the list plus one for ShowVideo, and nothing else.
  EXPECT_EQ(world.log().Captured().size(), std::size(standIns) + 1);
}

TEST(DesktopHost, SetUpCallsAnswerTheirObjectWithTheValueGiven) {
  World world(QuietWorld());
  HostListener& listener = world.CreateGameObject("QP_EmailManager").AddComponent<HostListener>();
  world.Frame(1.0 / 60);
  for (const char* setUp : {"SetEmail", "SetMoreGame", "SetPolicy"})
    HostBridge::Of(world).Call(setUp, "QP_EmailManager", "setEmail", setUp);
  world.Frame(1.0 / 60);
  // Each call passes its own name as the value, so the list shows which call was answered and that
  // one frame delivers all three in call order.
  EXPECT_EQ(listener.received,
            (std::vector<std::string>{"setEmail=SetEmail", "setEmail=SetMoreGame", "setEmail=SetPolicy"}));
}

TEST(DesktopHost, OtherNamesOrOtherCountsOfStringsAreMissingMethods) {
  World world(QuietWorld());
  HostBridge& bridge = HostBridge::Of(world);
  struct Case {
    const char* name;
    // Calls differ in how many strings they pass, so each case wraps its own in a lambda without
    // captures, which converts to this pointer.
    void (*call)(HostBridge&);
    const char* method;
  };
  const Case cases[] = {
      {"an unknown name", [](HostBridge& b) { b.Call("ShowNothing"); }, "ShowNothing"},
      {"an ad with a string", [](HostBridge& b) { b.Call("ShowADOnPlay", "x"); }, "ShowADOnPlay"},
      {"a set-up call short of its value", [](HostBridge& b) { b.Call("SetEmail", "o", "m"); }, "SetEmail"},
      {"the exit with a string", [](HostBridge& b) { b.Call("VantorExit", "now"); }, "VantorExit"},
      {"a name in another case", [](HostBridge& b) { b.Call("vantorexit"); }, "vantorexit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call(bridge);
      ADD_FAILURE() << "did not fail";
    } catch (const HostCallError& e) {
      // The error carries the name just as it was called, so "vantorexit" keeps its lower case.
      EXPECT_EQ(e.method(), c.method);
    }
  }
  // Two of the cases come close to the exit call, and neither may quit the game.
  EXPECT_FALSE(world.quitRequested());
}

}  // namespace
}  // namespace bw
