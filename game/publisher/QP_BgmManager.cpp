/*
 * Keeps one music source playing or paused in step with a stored choice. Awake prepares the source
 * and subscribes to the per-world events, and the first manager becomes the one that survives
 * scenes. Start then raises BGM_ON or BGM_OFF, so the first state takes the same path as a later
 * switch.
 */
#include "game/publisher/QP_BgmManager.h"

#include "engine/core/PerWorld.h"
#include "engine/core/World.h"
#include "engine/platform/Store.h"

namespace bw::game {

QP_BgmManager::Shared& QP_BgmManager::Of(World& world) { return PerWorld<Shared>::Of(world); }

void QP_BgmManager::Awake() {
  AudioSource& source = gameObject().GetOrAddComponent<AudioSource>();
  source.SetLoop(true);
  source.SetIgnoreListenerPause(true);
  _aud = &source;
  Shared& shared = Of(world());
  // Owned listeners: they go with this component, as its destruction must unsubscribe them.
  const Ref<Object> self(this);
  shared.BGM_ON.AddListener(self, [this] { BGM_Play(); });
  shared.BGM_OFF.AddListener(self, [this] { BGM_Stop(); });
  if (!shared.instance) {
    shared.instance = this;
    world().DontDestroyOnLoad(gameObject());
  } else {
    world().Destroy(gameObject());
  }
}

void QP_BgmManager::Start() {
  // The clip has to be in place before the event below, as BGM_Play starts the source at once.
  if (_backGroundMusic && _aud) _aud->SetClip(_backGroundMusic);
  Shared& shared = Of(world());
  // With nothing stored the default 1 turns the music on. A stored 7 raises BGM_OFF, and BGM_Stop
  // then writes it back as 0.
  if (world().store().GetInt(BGM_TYPE, kDefaultType) == 1) shared.BGM_ON.Invoke();
  else shared.BGM_OFF.Invoke();
}

void QP_BgmManager::BGM_Play() {
  world().log().Info("BGM 开启");
  world().store().SetInt(BGM_TYPE, 1);
  if (_aud) _aud->Play();
}

void QP_BgmManager::BGM_Stop() {
  world().log().Info("BGM 关闭");
  world().store().SetInt(BGM_TYPE, 0);
  if (_aud) _aud->Pause();
}

}  // namespace bw::game
