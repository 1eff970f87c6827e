/*
 * Plays a random one-shot clip when told to by a direct call or a "PlaySound" message. Start
 * attaches the object to the truck and makes sure there is an audio source, which PlaySound looks
 * up again on each call.
 */
#include "game/ambient/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/common/SceneNames.h"

namespace bw::game {

namespace {
const MessageTable<SoundPlayer> kMessages = {
    {"PlaySound", [](SoundPlayer& self, const MessageArg& arg) { self.PlaySound(MessageInt(arg)); }},
};
}  // namespace

void SoundPlayer::Start() {
  if (GameObject* truck = world().FindWithTag(tags::kPlayer)) transform().SetParent(&truck->transform());
  transform().SetPosition(Vector3::zero());
  AudioSource* source = GetComponent<AudioSource>();
  if (!source) source = &gameObject().AddComponent<AudioSource>();
  source->SetVolume(1.f);
  // Zero blend makes the sound flat, so distance does not weaken it.
  source->SetSpatialBlend(0.f);
  source->SetLoop(false);
  source->playOnAwake = false;
}

void SoundPlayer::PlaySound(int x) {
  const auto& clips = x == kWood ? Woods : Stones;
  std::shared_ptr<AudioClip> clip = world().random().Pick(clips);
  // Without a source or a clip the knock is silent.
  if (AudioSource* source = GetComponent<AudioSource>(); source && clip) source->PlayOneShot(clip);
}

bool SoundPlayer::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  return kMessages.Dispatch(*this, name, arg);
}

}  // namespace bw::game
