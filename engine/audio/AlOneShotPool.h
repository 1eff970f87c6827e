#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AlVoice.h"
#include "engine/audio/AudioBackend.h"

namespace bw {

// A fixed set of extra voices that one-shots borrow from any source. When all are busy the
// one started longest ago gives way: a new impact matters more than the tail of an old one.
class AlOneShotPool {
 public:
  struct Shot {
    AlVoice voice;
    AudioSourceId owner = 0;
    float volumeScale = 1.f;
    std::uint64_t started = 0;
  };

  explicit AlOneShotPool(int size);

  Shot& Acquire(AudioSourceId owner, float volumeScale);
  // Stops every one-shot of the source.
  void Release(AudioSourceId owner);
  // Calls f(Shot&) for each one-shot the source has playing or held.
  template <class F>
  void ForEach(AudioSourceId owner, F&& f) {
    for (Shot& shot : shots_)
      if (shot.owner == owner && shot.voice.active()) f(shot);
  }
  int size() const { return static_cast<int>(shots_.size()); }

 private:
  std::vector<Shot> shots_;
  std::uint64_t starts_ = 0;
};

}  // namespace bw
