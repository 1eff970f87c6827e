/*
 * Maps a quality level to its settings and applies the engine's share of them. ApplyToEngine takes
 * only the particle switch from the profile; the other values are there for callers of ForLevel.
 */
#include "game/truck/QualityProfile.h"

#include "engine/render/QualitySettings.h"

namespace bw::game {

QualityProfile QualityProfile::ForLevel(int level) {
  switch (level) {
    // In each row the fog ends 2 units before the far clip, so distant things are already fogged
    // where the camera cuts them off. Keep that order when changing either number.
    case 0: return {true, false, 20.f, 18.f};
    case 1: return {true, true, 30.f, 28.f};
    case 2: return {false, true, 30.f, 28.f};
    // Negative levels land here too.
    default: return {false, true, 35.f, 33.f};
  }
}

void QualityProfile::ApplyToEngine(World& world, int level) {
  QualitySettings& quality = QualitySettings::Of(world);
  quality.SetLevel(level);
  quality.particles = !ForLevel(level).noParticles;
}

}  // namespace bw::game
