/*
 * Runs the background music manager and its settings panel together and checks that the stored
 * choice, the audio source and the widgets agree. Music builds the pair in a fixed order: the
 * store is filled first, then the objects are created, and two steps let them start and read it.
 * After that a test moves the toggle or the slider and looks at the source and the store. With no
 * stored keys the music is on at step 6.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/sounds/GeneratedSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/publisher/QP_BgmManager.h"
#include "game/publisher/QP_MusicSetting.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

constexpr const char* kType = QP_BgmManager::BGM_TYPE;
constexpr const char* kVolume = QP_BgmManager::BGM_VOLUME_TYPE;

// The music manager (when asked for) and a settings panel, started on a store set up by the case.
struct Music {
  explicit Music(const std::function<void(Store&)>& stored, bool withManager = true) {
    stored(tw->store());
    if (withManager) {
      GameObject& obj = tw->CreateGameObject(QP_BgmManager::kSetUpName);
      // The source's own level; with nothing stored, the panel replaces it with 6 / 10 = 0.6 when
      // it starts.
      obj.AddComponent<AudioSource>().SetVolume(0.3f);
      manager = &obj.AddComponent<QP_BgmManager>();
      manager->_backGroundMusic = content::MenuTuneLoop();
    }
    GameObject& panel = tw->CreateGameObject("MusicSettings");
    settings = &panel.AddComponent<QP_MusicSetting>();
    settings->_BGMController = &tw->CreateGameObject("MusicToggle", &panel.transform()).AddComponent<Toggle>();
    settings->_volumeSlider = &tw->CreateGameObject("VolumeSlider", &panel.transform()).AddComponent<Slider>();
    settings->_volumeValue = &tw->CreateGameObject("VolumeValue", &panel.transform()).AddComponent<Text>();
    tw.Step(2);
  }
  // Usable only when withManager was true, since it goes through manager, which stays empty
  // otherwise.
  AudioSource& source() { return *manager->_aud; }

  test::TestWorld tw;
  Ref<QP_BgmManager> manager;
  Ref<QP_MusicSetting> settings;
};

TEST(Music, TheStoredChoiceStartsTheMusicAndShowsOnThePanel) {
  struct Case {
    const char* name;
    std::function<void(Store&)> stored;
    bool playing;
    int volumeStep;
  } cases[] = {
      {"nothing stored: on at 6", [](Store&) {}, true, 6},
      {"stored off", [](Store& s) { s.SetInt(kType, 0); }, false, 6},
      {"any value but 1 is off", [](Store& s) { s.SetInt(kType, 2); }, false, 6},
      {"stored on at 3", [](Store& s) {
         s.SetInt(kType, 1);
         s.SetInt(kVolume, 3);
       }, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Music m(c.stored);
    EXPECT_EQ(m.source().isPlaying(), c.playing);
    EXPECT_TRUE(m.source().loop());
    EXPECT_TRUE(m.source().ignoreListenerPause()) << "the music goes on while the game is paused";
    // Starting writes the choice back in plain form: a stored 2 becomes 0 and a missing key
    // becomes 1. The default of -1 gives away a key that was not written.
    EXPECT_EQ(m.tw->store().GetInt(kType, -1), c.playing ? 1 : 0);
    EXPECT_EQ(m.settings->_BGMController->isOn(), c.playing);
    EXPECT_FLOAT_EQ(m.settings->_volumeSlider->maxValue(), 10.f);
    EXPECT_FLOAT_EQ(m.settings->_volumeSlider->value(), static_cast<float>(c.volumeStep));
    EXPECT_EQ(m.settings->_volumeValue->text, "音量：" + std::to_string(c.volumeStep));
    EXPECT_FLOAT_EQ(m.source().volume(), c.volumeStep / 10.f);
    EXPECT_EQ(m.tw->store().GetInt(kVolume, -1), c.volumeStep);
  }
}

TEST(Music, TheToggleSwitchesAndStoresAndTheSliderStoresItsWholeStep) {
  Music m([](Store&) {});
  m.settings->_BGMController->SetIsOn(false);
  EXPECT_FALSE(m.source().isPlaying());
  EXPECT_EQ(m.tw->store().GetInt(kType, -1), 0);
  EXPECT_EQ(m.tw->log().Count("BGM 关闭", LogLevel::Info), 1);
  m.settings->_BGMController->SetIsOn(true);
  EXPECT_TRUE(m.source().isPlaying());
  EXPECT_EQ(m.tw->store().GetInt(kType, -1), 1);

  // The store and the label take the whole step, 7, while the source gets the unrounded 7.9 / 10 =
  // 0.79. A later start from this store would therefore come back at 0.7.
  m.settings->_volumeSlider->SetValue(7.9f);
  EXPECT_EQ(m.tw->store().GetInt(kVolume, -1), 7);
  EXPECT_EQ(m.settings->_volumeValue->text, "音量：7");
  EXPECT_FLOAT_EQ(m.source().volume(), 0.79f);
}

// Until a settings panel starts, the track plays at its source's own volume; without a manager a
// panel changes nothing at all.
TEST(Music, APanelWithoutAManagerDoesNothing) {
  Music m([](Store&) {}, false);
  m.settings->_volumeSlider->SetValue(0.5f);
  m.settings->_BGMController->SetIsOn(true);
  // Asks for the key itself, because writing even a default value would count as a change.
  EXPECT_FALSE(m.tw->store().HasKey(kType));
  EXPECT_FALSE(m.tw->store().HasKey(kVolume));
  EXPECT_EQ(m.settings->_volumeValue->text, "");
}

TEST(Music, OneManagerLivesAndKeepsPlayingAcrossScenes) {
  Music m([](Store&) {});
  GameObject& second = m.tw->CreateGameObject("QP_BGM Manager");
  Ref<QP_BgmManager> copy = &second.AddComponent<QP_BgmManager>();
  m.tw.Step(2);
  // The Ref reads empty once the later manager is gone, while instance still points at the first
  // one.
  EXPECT_FALSE(copy);
  EXPECT_EQ(QP_BgmManager::Of(*m.tw).instance.get(), m.manager.get());
  // Being in the persistent scene is what lets the object outlast a scene change; no scene is
  // loaded here.
  EXPECT_EQ(&m.manager->gameObject().scene(), &m.tw->persistentScene());
}

}  // namespace
}  // namespace bw::game
