/*
 * Links a toggle and a slider to the music manager. Start copies the stored state into the
 * controls and then listens to them; the toggle only raises the manager's events, which do the
 * storing, while the slider's step is stored here and its volume goes straight to the manager's
 * source.
 */
#include "game/publisher/QP_MusicSetting.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "game/publisher/QP_BgmManager.h"

namespace bw::game {

namespace {

bool ManagerLives(World& world) { return static_cast<bool>(QP_BgmManager::Of(world).instance); }

}  // namespace

void QP_MusicSetting::Start() {
  if (!ManagerLives(world())) return;
  Store& store = world().store();
  // The stored state goes in before the listeners, so showing it raises nothing.
  if (_BGMController)
    _BGMController->SetIsOn(store.GetInt(QP_BgmManager::BGM_TYPE, QP_BgmManager::kDefaultType) == 1);
  if (_volumeSlider) {
    _volumeSlider->SetMaxValue(kMaxStep);
    _volumeSlider->SetValue(
        static_cast<float>(store.GetInt(QP_BgmManager::BGM_VOLUME_TYPE, QP_BgmManager::kDefaultVolumeStep)));
  }
  const Ref<Object> self(this);
  if (_volumeSlider) _volumeSlider->onValueChanged.AddListener(self, [this](float) { BGM_Volume_Setting(); });
  if (_BGMController)
    _BGMController->onValueChanged.AddListener(self, [this](bool on) {
      // Checked again because the manager may have gone since Start.
      if (!ManagerLives(world())) return;
      QP_BgmManager::Shared& shared = QP_BgmManager::Of(world());
      if (on) shared.BGM_ON.Invoke();
      else shared.BGM_OFF.Invoke();
    });
  // The slider was set before its listener existed, so this call brings the stored volume to the
  // label and the source.
  BGM_Volume_Setting();
}

void QP_MusicSetting::BGM_Volume_Setting() {
  QP_BgmManager::Shared& shared = QP_BgmManager::Of(world());
  if (!shared.instance || !_volumeSlider) return;
  const float value = _volumeSlider->value();
  // Only the whole step is stored and labelled, but the volume follows the exact slider value: 6.7
  // stores 6 and plays at 0.67.
  const int step = static_cast<int>(std::trunc(value));
  world().store().SetInt(QP_BgmManager::BGM_VOLUME_TYPE, step);
  if (_volumeValue) _volumeValue->text = "音量：" + std::to_string(step);
  if (shared.instance->_aud) shared.instance->_aud->SetVolume(value / kMaxStep);
}

}  // namespace bw::game
