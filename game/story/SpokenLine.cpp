/*
 * Speaks one line at start, then wakes the first child after a delay.
 */
#include "game/story/SpokenLine.h"

#include "engine/core/World.h"
#include "game/common/SceneError.h"
#include "game/story/StoryEvents.h"
#include "game/story/StoryVoice.h"

namespace bw::game {

void SpokenLine::Start() {
  if (s.empty()) SceneError(*this, "SpokenLine has no key (s); nothing is said");
  else Speak(world(), VoiceOf(Tolven, Remza), s);
  // An empty key does not stop this; the check spares childless objects ActivateFirstChild's
  // warning.
  if (transform().childCount() > 0) StartCoroutine(ThenNext());
}

Routine SpokenLine::ThenNext() {
  co_await WaitSeconds{next};
  ActivateFirstChild(*this);
}

}  // namespace bw::game
