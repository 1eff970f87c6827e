/*
 * Sets an audio source's volume each frame from the truck's world height. Truck and source are
 * looked up in Start, and Update does nothing while either is missing.
 */
#include "game/ambient/WindSounder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"

namespace bw::game {

float WindSounder::ses(float x) {
  if (x < kQuietBelow) return 0.f;
  // At 36 m this gives 6 / 15 = 0.4.
  if (x < kFullFrom) return (x - kQuietBelow) / (kFullFrom - kQuietBelow);
  return 1.f;
}

void WindSounder::Start() {
  if (GameObject* truck = world().FindWithTag(tags::kPlayer)) pl = &truck->transform();
  // A source already assigned is kept.
  if (!mas) mas = GetComponent<AudioSource>();
  if (!pl) SceneWarning(*this, "the wind finds no truck; it stays as it is");
  if (!mas) SceneWarning(*this, "the wind has no audio source to play through");
}

void WindSounder::Update() {
  const Transform* truck = pl.get();
  AudioSource* source = mas.get();
  if (truck && source) source->SetVolume(ses(truck->position().y));
}

}  // namespace bw::game
