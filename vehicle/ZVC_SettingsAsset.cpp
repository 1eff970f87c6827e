/*
 * Overwrites the world's shared clips and volumes on waking, so the last such asset to wake wins;
 * the other settings stay as they were.
 */
#include "vehicle/ZVC_SettingsAsset.h"

#include "vehicle/ZVC_Settings.h"

namespace bw::vehicle {

void ZVC_SettingsAsset::Awake() {
  ZVC_Settings& settings = ZVC_Settings::Instance(world());
  settings.crashClips = crashClips;
  settings.maxCrashSoundVolume = maxCrashSoundVolume;
  settings.gearShiftingClips = gearShiftingClips;
  settings.maxGearShiftingSoundVolume = maxGearShiftingSoundVolume;
}

}  // namespace bw::vehicle
