/*
 * Tests the e-mail label, the more-games and privacy buttons, and the start-up promotion against a
 * recording host, and at the end the main menu with the desktop host. A service control asks the
 * host when its object becomes active, passing the object's name and a reply method; the host
 * answers later through Reply, and a step follows before the result is checked. An answer of -1
 * hides the control, while for the e-mail label other values become part of the caption. The
 * promotion uses no host but a stored number that survives from one start to the next.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HostBridge.h"
#include "engine/platform/Input.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/publisher/EmailManager.h"
#include "game/publisher/InAd.h"
#include "game/publisher/MoreGameManager.h"
#include "game/publisher/PolicyManager.h"
#include "game/publisher/ServiceReply.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

using Call = RecordingHost::CallRecord;

// A service control on an object of its own, with a label under it, answered by a recording host.
class ServiceFixture {
 public:
  // The host goes in before any control is placed, so the first showing is already recorded.
  ServiceFixture() : host(HostBridge::Of(*tw).Use(std::make_unique<RecordingHost>())) {}

  // The control, added while its object is inactive so a test can set it up before it first shows.
  template <class C>
  C& Place(const std::string& objectName) {
    // A new object starts active, so it is switched off before the component is added; otherwise
    // the control would ask the host at once.
    GameObject& obj = tw->CreateGameObject(objectName);
    obj.SetActive(false);
    tw->CreateGameObject("Label", &obj.transform()).AddComponent<Text>();
    return obj.AddComponent<C>();
  }
  static void Show(Component& c) { c.gameObject().SetActive(true); }
  static void Hide(Component& c) { c.gameObject().SetActive(false); }
  // Looks through inactive objects as well, so the label can be reached before Show.
  Text& LabelOf(Component& c) { return *c.gameObject().GetComponentInChildren<Text>(true); }
  // Counts warnings that contain the text, so a short fragment covers many different lines.
  int Lines(const std::string& line) { return tw->log().Count(line, LogLevel::Warning); }

  test::TestWorld tw;
  // Bound from tw in the constructor, so tw has to stay declared above it.
  RecordingHost& host;
};

// What sets one control apart from the others, so the same tests can run over all three.
struct ControlCase {
  const char* name;
  std::function<Component&(ServiceFixture&, const std::string&)> place;
  const char* defaultName;
  const char* setUpCall;
  const char* reply;
  // Third argument of the set-up call; the tests expect it to be the value a control has when
  // nobody changes it.
  const char* testValue;
  const char* setUpFailure;
};

const ControlCase kControls[] = {
    {"e-mail", [](ServiceFixture& f, const std::string& n) -> Component& { return f.Place<EmailManager>(n); },
     "QP_EmailManager", "SetEmail", "setEmail", "1234567890", "接口：SetEmail()没有实现"},
    {"more games", [](ServiceFixture& f, const std::string& n) -> Component& { return f.Place<MoreGameManager>(n); },
     "QP_MoreGameManager", "SetMoreGame", "setMoreGame", "1",
     "接口：SetMoreGame(string objectName, string methodName, string callbackValue)没有实现"},
    {"privacy", [](ServiceFixture& f, const std::string& n) -> Component& { return f.Place<PolicyManager>(n); },
     "QP_PolicyManager", "SetPolicy", "setPolicy", "1",
     "接口：SetPolicy(string objectName, string methodName, string callbackValue)没有实现"},
};

TEST(ServiceControls, EveryShowingAsksTheHostWithTheObjectsCurrentName) {
  for (const ControlCase& c : kControls) {
    SCOPED_TRACE(c.name);
    ServiceFixture f;
    Component& control = c.place(f, c.defaultName);
    EXPECT_TRUE(f.host.calls().empty()) << "nothing is asked before the control shows";
    f.Show(control);
    f.Hide(control);
    // Renamed while hidden: the second request must carry the new name, because the host addresses
    // its reply by object name and an old one would miss.
    control.gameObject().name = "Renamed";
    f.Show(control);
    const std::vector<Call> expected{{c.setUpCall, {c.defaultName, c.reply, c.testValue}},
                                     {c.setUpCall, {"Renamed", c.reply, c.testValue}}};
    EXPECT_EQ(f.host.calls(), expected);
  }
}

TEST(ServiceControls, MinusOneHidesTheControlAndTheNextShowingAsksAgain) {
  for (const ControlCase& c : kControls) {
    SCOPED_TRACE(c.name);
    ServiceFixture f;
    Component& control = c.place(f, c.defaultName);
    f.Show(control);
    f.host.Reply(c.defaultName, c.reply, "-1");
    // The reply is checked after a step, not straight after Reply.
    f.tw.Step();
    EXPECT_FALSE(control.gameObject().activeSelf());
    EXPECT_EQ(f.tw->log().Count(std::string("隐藏") + c.defaultName, LogLevel::Info), 1);
    f.Show(control);
    // Hiding is not remembered: showing the object again sends a second request.
    EXPECT_EQ(f.host.CallsTo(c.setUpCall), 2);
  }
}

TEST(ServiceControls, AHostWithoutTheSetUpCallLeavesTheControlShownWithOneLine) {
  for (const ControlCase& c : kControls) {
    SCOPED_TRACE(c.name);
    ServiceFixture f;
    // Set before Show, because the request goes out as the object becomes active.
    f.host.HasOnly({});
    Component& control = c.place(f, c.defaultName);
    f.Show(control);
    f.tw.Step();
    EXPECT_TRUE(control.gameObject().activeSelf());
    EXPECT_EQ(f.Lines(c.setUpFailure), 1);
    // The first count finds the exact line; this one matches a fragment of it, so together they
    // allow no other missing-method warning.
    EXPECT_EQ(f.Lines("没有实现"), 1);
  }
}

TEST(ServiceButtons, AnyAnswerButMinusOneLeavesTheButtonAsItIs) {
  // Only the exact text -1 hides a button: a trailing blank, a doubled sign and an empty answer
  // leave it showing.
  for (const char* value : {"1", "0", "", "-1 ", "--1"}) {
    SCOPED_TRACE(value);
    ServiceFixture f;
    MoreGameManager& more = f.Place<MoreGameManager>("QP_MoreGameManager");
    PolicyManager& policy = f.Place<PolicyManager>("QP_PolicyManager");
    // Set by the test so that a reply which overwrote the caption would be noticed.
    f.LabelOf(more).text = "More games";
    f.Show(more);
    f.Show(policy);
    f.host.Reply("QP_MoreGameManager", "setMoreGame", value);
    f.host.Reply("QP_PolicyManager", "setPolicy", value);
    f.tw.Step();
    EXPECT_TRUE(more.gameObject().activeSelf());
    EXPECT_TRUE(policy.gameObject().activeSelf());
    EXPECT_EQ(f.LabelOf(more).text, "More games");
  }
}

TEST(ServiceButtons, APointerGoingDownOpensThePageAndAHostWithoutItIsOneLine) {
  struct Case {
    const char* name;
    std::function<Component&(ServiceFixture&)> place;
    const char* page;
  } cases[] = {
      {"more games", [](ServiceFixture& f) -> Component& { return f.Place<MoreGameManager>("QP_MoreGameManager"); },
       "MoreGame"},
      {"privacy", [](ServiceFixture& f) -> Component& { return f.Place<PolicyManager>("QP_PolicyManager"); }, "Policy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceFixture f;
    Component& button = c.place(f);
    f.Show(button);
    EventSystem::PointerDownOn(button.gameObject(), 0);
    // Looks at the last call only, since showing the button has already recorded its set-up call.
    EXPECT_EQ(f.host.calls().back(), (Call{c.page, {}}));

    // Taken away after showing, so the set-up call succeeds and the warning counted below belongs
    // to the page alone.
    f.host.HasOnly({});
    // Releases the first press, so the second one counts as a new press.
    EventSystem::PointerUpOn(button.gameObject(), 0);
    EventSystem::PointerDownOn(button.gameObject(), 0);
    EXPECT_EQ(f.Lines(std::string("接口：") + c.page + "()没有实现"), 1);
  }
}

TEST(EmailLabel, TheHostsValueIsShownAsTheAddressesLocalPartAndNothingMore) {
  // 200 letters, well past the limit; a later case spells that limit out as 64 characters.
  const std::string longName(200, 'a');
  struct Case {
    const char* name;
    std::string value;
    std::string shown;
  } cases[] = {
      {"digits", "12345", "客服邮箱：12345@bogwood-games.com"},
      {"letters", "help", "客服邮箱：help@bogwood-games.com"},
      {"line breaks and tabs are left out", "he\nlp\t", "客服邮箱：help@bogwood-games.com"},
      {"a long value is cut to its first characters", longName,
       "客服邮箱：" + std::string(ServiceReply::kMaxShownChars, 'a') + "@bogwood-games.com"},
      {"characters, not bytes, are counted", std::string(70, 'x') + "邮", "客服邮箱：" + std::string(64, 'x') + "@bogwood-games.com"},
      {"markup is only text", "<b>../../etc; DROP TABLE kv</b>",
       "客服邮箱：<b>../../etc; DROP TABLE kv</b>@bogwood-games.com"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceFixture f;
    EmailManager& email = f.Place<EmailManager>("QP_EmailManager");
    // Connected by hand because SetUp, which would otherwise fill EmailNum, is not run here.
    email.EmailNum = &f.LabelOf(email);
    f.Show(email);
    f.host.Reply("QP_EmailManager", "setEmail", c.value);
    f.tw.Step();
    EXPECT_EQ(f.LabelOf(email).text, c.shown);
    EXPECT_TRUE(email.gameObject().activeSelf());
  }
}

TEST(EmailLabel, ShowingSwitchesOffAButtonOnTheLabel) {
  ServiceFixture f;
  EmailManager& email = f.Place<EmailManager>("QP_EmailManager");
  // Added while the object is still inactive, so the button is already there when the control
  // first shows.
  Button& button = email.gameObject().AddComponent<Button>();
  f.Show(email);
  EXPECT_FALSE(button.enabled());
}

TEST(ServiceSetUp, AuthoringGivesTheStandardNameCaptionAndLabelStyle) {
  ServiceFixture f;
  EmailManager& email = f.Place<EmailManager>("Email");
  // Differs from the default, which proves that the caption is built from this field.
  email.TestValue = "777";
  // Runs on an object that has not been shown, so names and captions do not depend on a host
  // reply.
  email.SetUp();
  EXPECT_EQ(email.gameObject().name, "QP_EmailManager");
  // EmailNum was empty until now; stopping here avoids dereferencing it below if SetUp found no
  // label.
  ASSERT_TRUE(email.EmailNum);
  const Text& label = *email.EmailNum;
  EXPECT_EQ(label.text, "客服邮箱：777@bogwood-games.com");
  EXPECT_EQ(label.fontSize, 20);
  EXPECT_TRUE(label.bold);
  EXPECT_EQ(label.horizontalOverflow, HorizontalWrapMode::Overflow);
  const Outline* outline = label.GetComponent<Outline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->effectDistance, (Vector2{2, 2}));
  EXPECT_EQ(f.tw->log().Count("邮箱管理器名字已重置", LogLevel::Info), 1);

  struct Case {
    const char* name;
    std::function<ServiceButton&(ServiceFixture&)> place;
    const char* objectName;
    const char* caption;
  } cases[] = {
      {"more games", [](ServiceFixture& s) -> ServiceButton& { return s.Place<MoreGameManager>("Button"); },
       "QP_MoreGameManager", "更多精彩"},
      {"privacy", [](ServiceFixture& s) -> ServiceButton& { return s.Place<PolicyManager>("Button"); },
       "QP_PolicyManager", "隐私政策"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceButton& button = c.place(f);
    button.SetUp();
    EXPECT_EQ(button.gameObject().name, c.objectName);
    EXPECT_EQ(f.LabelOf(button).text, c.caption);
  }
}

// The promotion holder started once per start of the game, on the store those starts share.
class PromotionTest : public ::testing::Test {
 public:
  // Plays one start of the game. The world is local and ends with the function, so the store file
  // is all that carries over to the next call, and the two results are appended for comparison.
  void Start() {
    test::TestWorld tw(storePath);
    GameObject& holder = tw->CreateGameObject("InAd");
    GameObject& panel = tw->CreateGameObject("InAdPanel", &holder.transform());
    panel.SetActive(false);
    holder.AddComponent<InAd>().InAdOb = panel;
    tw.Step();
    shownAtStart.push_back(panel.activeSelf());
    // -99 is a value no start is expected to write, so a missing key stands out.
    stored.push_back(tw->store().GetInt(keys::kInAd, -99));
  }
  // The test's own name is part of the file name, which keeps tests of this fixture off each
  // other's store.
  std::string storePath = ::testing::TempDir() + "promotion-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
  std::vector<bool> shownAtStart;
  std::vector<int> stored;

  void TearDown() override { std::remove(storePath.c_str()); }
};

TEST_F(PromotionTest, ShowsOnEverySecondStartOfTheGame) {
  // A file left by a run that broke off before TearDown would shift the alternation, so it goes
  // first as well.
  std::remove(storePath.c_str());
  for (int i = 0; i < 4; ++i) Start();
  // With no key the panel stays hidden and 1 is stored; the next start finds 1, shows the panel
  // and stores 0, and the pattern repeats.
  EXPECT_EQ(shownAtStart, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(stored, (std::vector<int>{1, 0, 1, 0}));
}

TEST(Promotion, AnOddStoredValueCountsAsNotShownLastTime) {
  test::TestWorld tw;
  tw->store().SetInt(keys::kInAd, 7);
  GameObject& panel = tw->CreateGameObject("InAdPanel");
  panel.SetActive(false);
  tw->CreateGameObject("InAd").AddComponent<InAd>().InAdOb = panel;
  tw.Step();
  // 7 is handled like 0 or a missing key: hidden now, and 1 stored so that the next start shows
  // the panel.
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(tw->store().GetInt(keys::kInAd), 1);
}

TEST(Promotion, TheBackKeyClosesThePanelWhetherOrNotItShowed) {
  for (bool shownFirst : {true, false}) {
    SCOPED_TRACE(shownFirst ? "shown" : "not shown");
    test::TestWorld tw;
    GameObject& panel = tw->CreateGameObject("InAdPanel");
    InAd& ad = tw->CreateGameObject("InAd").AddComponent<InAd>();
    ad.InAdOb = panel;
    tw.Step();
    // Forced after the first step, because a start on an empty store would leave the panel hidden
    // in both cases.
    panel.SetActive(shownFirst);
    // The key is only queued here; the following step hands it to the component.
    tw->input().QueueKeyDown("escape");
    tw.Step();
    EXPECT_FALSE(panel.activeSelf());
  }
}

TEST(Promotion, GetItOpensTheStorePageOfThePromotedTitle) {
  test::TestWorld tw;
  std::vector<std::string> opened;
  // Takes the place of the real opener, so the link lands in the list and no page opens during the
  // test.
  LinkOpener::Of(*tw).Override([&](const std::string& url) { opened.push_back(url); });
  InAd& ad = tw->CreateGameObject("InAd").AddComponent<InAd>();
  ad.OpenUrl();
  ASSERT_EQ(opened.size(), 1u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check; the title's own identifier is left open.
  EXPECT_EQ(opened[0].rfind("market://details?id=", 0), 0u) << opened[0];
}

// The main menu with the desktop host, as the game runs on a computer.
TEST(MainMenuServices, TheDesktopHostShowsTheAddressAndTakesTheServicePresses) {
  test::LevelFixture level;
  level.tw->scenes().LoadScene(scenes::kMainMenu);
  // Gives the menu time to load and start and the host's answers time to reach the label.
  level.tw.Step(3);
  ASSERT_TRUE(level.Shown("QP_EmailManager"));
  EXPECT_EQ(level.Object("EmailLabel").GetComponent<Text>()->text, "客服邮箱：1234567890@bogwood-games.com");
  EXPECT_TRUE(level.Shown("QP_MoreGameManager"));
  EXPECT_TRUE(level.Shown("QP_PolicyManager"));
  EXPECT_FALSE(level.Shown("InAdPanel")) << "a first start leaves the promotion hidden";

  for (const char* button : {"QP_MoreGameManager", "QP_PolicyManager"}) {
    // A full click includes the pointer going down, which is the part these buttons respond to.
    EventSystem::ClickOn(level.Object(button));
  }
  EXPECT_EQ(level.tw->log().Count("desktop host: MoreGame has nothing to show here", LogLevel::Info), 1);
  EXPECT_EQ(level.tw->log().Count("desktop host: Policy has nothing to show here", LogLevel::Info), 1);
  // The desktop host must know every method the menu calls, set-up calls included, or a warning
  // would appear here.
  EXPECT_EQ(level.tw->log().Count("没有实现", LogLevel::Warning), 0);
}

}  // namespace
}  // namespace bw::game
