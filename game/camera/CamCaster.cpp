#include "game/camera/CamCaster.h"

namespace bw::game {

void CamCaster::Start() {}
void CamCaster::Update() {}

}  // namespace bw::game
