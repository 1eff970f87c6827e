/*
 * Gives the buttons found under this object at Awake a click listener; buttons added later get
 * none from here.
 */
#include "game/common/ControlClicks.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace bw::game {

void ControlClicks::Awake() {
  AudioSource* source = GetComponent<AudioSource>();
  if (!source) source = &gameObject().AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->SetIgnoreListenerPause(true);
  // The listeners outlive this call, so they hold Refs and check both; clip and volume are read at
  // each click.
  const Ref<AudioSource> ref(source);
  const Ref<ControlClicks> self(this);
  for (Button* button : gameObject().GetComponentsInChildren<Button>(true))
    button->onClick.AddListener(Ref<Object>(source), [ref, self] {
      if (AudioSource* s = ref.get(); s && self) s->PlayOneShot(self->clip, self->volume);
    });
}

}  // namespace bw::game
