#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace bw {
class AudioClip;
}

namespace bw::vehicle {

// The package's settings asset as a scene carries it: the clips and volumes every vehicle of
// the world shares. Written into the world's settings when the scene wakes.
class ZVC_SettingsAsset : public ComponentOf<ZVC_SettingsAsset> {
 public:
  std::vector<std::shared_ptr<AudioClip>> crashClips;
  float maxCrashSoundVolume = 1.f;
  std::vector<std::shared_ptr<AudioClip>> gearShiftingClips;
  float maxGearShiftingSoundVolume = 0.25f;

  void Awake() override;
};

}  // namespace bw::vehicle
