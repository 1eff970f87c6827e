#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/NullAudioBackend.h"

namespace bw {
class World;
}

namespace bw::test {

// A silent sound device that also notes the name of every clip played as a one-shot, so tests
// can count one control's clicks among the other sounds of a level.
class OneShotRecorder : public NullAudioBackend {
 public:
  // Puts a recorder in place of the world's sound device; the world owns it.
  static OneShotRecorder& Install(World& world);

  int Count(std::string_view clipName) const;

  void PlayOneShot(AudioSourceId id, std::shared_ptr<const AudioClip> clip, float volumeScale) override;

 private:
  std::vector<std::string> names_;
};

}  // namespace bw::test
