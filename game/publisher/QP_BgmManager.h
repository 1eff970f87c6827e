#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/StoreKeys.h"

namespace bw::game {

// The background music: one looping track that goes on across scenes, on or off as the player
// last chose. Anyone switches it with BGM_ON / BGM_OFF; the live manager stores the choice.
class QP_BgmManager : public ComponentOf<QP_BgmManager> {
 public:
  static constexpr const char* kSetUpName = "QP_BGM Manager";
  static constexpr const char* BGM_TYPE = keys::kBgmType;                // 1 on, anything else off
  static constexpr const char* BGM_VOLUME_TYPE = keys::kBgmVolumeType;  // volume step 0..10
  static constexpr int kDefaultType = 1;
  static constexpr int kDefaultVolumeStep = 6;

  struct Shared {
    Ref<QP_BgmManager> instance;
    Event<> BGM_ON;
    Event<> BGM_OFF;
  };
  static Shared& Of(World& world);

  Ref<AudioSource> _aud;
  std::shared_ptr<AudioClip> _backGroundMusic;

  // Set-up: the source the manager plays through loops and goes on while the game is paused.
  void Awake() override;
  void Start() override;

  void BGM_Play();
  void BGM_Stop();
};

}  // namespace bw::game
