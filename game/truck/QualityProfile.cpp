#include "game/truck/QualityProfile.h"

namespace bw::game {

QualityProfile QualityProfile::ForLevel(int level) {
  switch (level) {
    case 0: return {true, false, 20.f, 18.f};
    case 1: return {true, true, 30.f, 28.f};
    case 2: return {false, true, 30.f, 28.f};
    default: return {false, true, 35.f, 33.f};
  }
}

}  // namespace bw::game
