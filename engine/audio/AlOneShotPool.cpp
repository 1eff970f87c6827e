/*
 * Lends out voices from a vector sized once at construction, with at least one, so Acquire has a
 * voice to return even when all are busy.
 */
#include "engine/audio/AlOneShotPool.h"

#include <algorithm>

namespace bw {

AlOneShotPool::AlOneShotPool(int size) : shots_(static_cast<size_t>(std::max(1, size))) {}

AlOneShotPool::Shot& AlOneShotPool::Acquire(AudioSourceId owner, float volumeScale) {
  auto idle = std::find_if(shots_.begin(), shots_.end(),
                           [](const Shot& s) { return !s.voice.active() || s.voice.ended(); });
  // Without an idle voice the lowest start number gives way: with starts 7, 5 and 9, the second
  // shot is cut off.
  Shot& shot = idle != shots_.end()
                   ? *idle
                   : *std::min_element(shots_.begin(), shots_.end(),
                                       [](const Shot& a, const Shot& b) { return a.started < b.started; });
  shot.voice.Stop();
  shot.owner = owner;
  shot.volumeScale = volumeScale;
  shot.started = ++starts_;
  return shot;
}

void AlOneShotPool::Release(AudioSourceId owner) {
  for (Shot& shot : shots_) {
    if (shot.owner != owner) continue;
    shot.voice.Stop();
    shot.owner = 0;
  }
}

}  // namespace bw
