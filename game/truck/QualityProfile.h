#pragma once

namespace bw {
class World;
}

namespace bw::game {

// What each graphics-quality level switches: particles, the driver character and the distant
// detail (camera far clip and fog end). Levels past 3 behave as 3.
struct QualityProfile {
  bool noParticles;
  bool showDriver;  // the driver, its posing and the low-detail story model
  float farClip;
  float fogEnd;

  static QualityProfile ForLevel(int level);
  // The engine's side of a level: its quality level and whether particles run.
  static void ApplyToEngine(World& world, int level);
};

}  // namespace bw::game
