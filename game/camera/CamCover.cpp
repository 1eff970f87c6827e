#include "game/camera/CamCover.h"

namespace bw::game {

void CamCover::Start() {}
void CamCover::Update() {}
void CamCover::OnTriggerEnter(Collider&) {}

}  // namespace bw::game
