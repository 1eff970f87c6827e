/*
 * Checks the ad placements by pressing or showing small objects in a test world and reading back
 * what a recording host was asked for. A host is put in place before anything is pressed or shown,
 * so its call list starts empty. Calling HasOnly with an empty list turns the same host into one
 * that offers no methods, which exercises the failure path. The video icon test needs no host: it
 * watches an object's active flag follow a static switch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "engine/core/Transform.h"
#include "game/publisher/ClickAD.h"
#include "game/publisher/OV_ClickAD.h"
#include "game/publisher/PlayVideoIcon.h"
#include "game/publisher/ShowADOnFinish.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

TEST(ClickAD, AnAdComesOnThePressAfterTheCountedOnesAndTheCountStartsAgain) {
  struct Case {
    const char* name;
    // Presses that pass without an ad before the one that brings it: with 2, presses 3 and 6 reach
    // the host, so the running totals are 0, 0, 1, 1, 1, 2.
    int pressesBefore;
    ADClass type;
    std::vector<int> callsAfterEachPress;
  } cases[] = {
      {"every press", 0, ADClass::ShowADOnAnyWhere, {1, 2, 3}},
      {"every third press", 2, ADClass::ShowOV, {0, 0, 1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld tw;
    RecordingHost& host = HostBridge::Of(*tw).Use(std::make_unique<RecordingHost>());
    auto& ad = tw->CreateGameObject("AdButton").AddComponent<ClickAD>();
    ad.弹出广告的点击次数 = c.pressesBefore;
    ad._adtype = c.type;
    std::vector<int> seen;
    for (size_t i = 0; i < c.callsAfterEachPress.size(); ++i) {
      ad.OnPointerDown({});
      seen.push_back(host.CallsTo(NameOf(c.type)));
    }
    EXPECT_EQ(seen, c.callsAfterEachPress);
    EXPECT_EQ(static_cast<int>(host.calls().size()), seen.back()) << "the type's own name, nothing else";
  }
  test::TestWorld unserved;
  HostBridge::Of(*unserved).Use(std::make_unique<RecordingHost>()).HasOnly({});
  unserved->CreateGameObject("AdButton").AddComponent<ClickAD>().OnPointerDown({});
  // A missing method stays silent here, unlike the OV_ClickAD call in the next test, which logs
  // one warning.
  EXPECT_EQ(unserved->log().Count("没有实现", LogLevel::Warning), 0);
}

TEST(SingleAdPlacements, TheFinishAdComesEachTimeThePanelIsShownAndTheOldControlLogsAMissingMethod) {
  test::TestWorld tw;
  RecordingHost& host = HostBridge::Of(*tw).Use(std::make_unique<RecordingHost>());
  GameObject& panel = tw->CreateGameObject("PassedObj");
  panel.SetActive(false);
  panel.AddComponent<ShowADOnFinish>();
  EXPECT_EQ(host.CallsTo("ShowADOnFinish"), 0);
  // The panel begins inactive, so true, false, true holds two activations and hence two ads.
  for (bool on : {true, false, true}) panel.SetActive(on);
  EXPECT_EQ(host.CallsTo("ShowADOnFinish"), 2);

  host.HasOnly({});
  OV_ClickAD::ShowAD(*tw, "ShowOPPO");
  EXPECT_EQ(tw->log().Count("接口：ShowOPPO没有实现。", LogLevel::Warning), 1);
}

TEST(PlayVideoIcon, TheIconStartsHiddenAndFollowsTheSwitchWhileItsComponentIsEnabled) {
  test::TestWorld tw;
  GameObject& holder = tw->CreateGameObject("VideoButton");
  GameObject& icon = tw->CreateGameObject("Icon", &holder.transform());
  auto& video = holder.AddComponent<PlayVideoIcon>();
  // _chi is left unset above; the step lets the component start, pick the holder's first child and
  // hide it.
  tw.Step();
  EXPECT_EQ(video._chi.get(), &icon) << "the first child when none is set";
  EXPECT_FALSE(icon.activeSelf());

  PlayVideoIcon::ShowVideoIcon(*tw, true);
  EXPECT_TRUE(icon.activeSelf());
  video.SetEnabled(false);
  PlayVideoIcon::ShowVideoIcon(*tw, false);
  EXPECT_TRUE(icon.activeSelf()) << "a disabled icon no longer listens";
  video.SetEnabled(true);
  PlayVideoIcon::ShowVideoIcon(*tw, false);
  EXPECT_FALSE(icon.activeSelf());
}

}  // namespace
}  // namespace bw::game
