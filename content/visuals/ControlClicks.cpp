/*
 * Gives a canvas's buttons a shared click sound. One source is created per call, and the buttons'
 * listeners play through it, holding a Ref they test first in case the source is gone.
 */
#include "content/visuals/ControlClicks.h"

#include <memory>

#include "content/sounds/GeneratedSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace bw::content {

void AddControlClicks(Scene& scene, const char* canvasName) {
  GameObject* canvas = scene.Find(canvasName, true);
  // Returns before the source is created, leaving the scene unchanged.
  if (!canvas) return;
  auto& source = scene.CreateGameObject("ControlClick").AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.SetIgnoreListenerPause(true);
  const Ref<AudioSource> ref(&source);
  const std::shared_ptr<AudioClip> click = Click();
  for (Button* button : canvas->GetComponentsInChildren<Button>(true))
    button->onClick.AddListener(Ref<Object>(&source), [ref, click] {
      if (AudioSource* s = ref.get()) s->PlayOneShot(click, 0.6f);
    });
}

}  // namespace bw::content
