/*
 * Sends sign copies along a path while a marker is being drawn. The marker sets work, Tabela
 * counts down and spawns, and each copy then moves itself along its spawner's Path.
 */
#include "game/camera/Tabela.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/camera/PathPoints.h"
#include "game/common/SceneError.h"

namespace bw::game {

void Tabela::Update() {
  if (!work) return;
  if (timer <= 0.f)
    Spawn();
  else
    timer -= world().time().deltaTime();
}

void Tabela::Spawn() {
  timer = kInterval;
  // The marker must be drawn again before the count resumes. Once set, work lasts until the next
  // spawn, even if the marker has left the screen meanwhile.
  work = false;
  const GameObject* original = TabelaObjer.get();
  if (!original) {
    if (!warned_) SceneWarning(*this, "Tabela has no sign template to send");
    warned_ = true;
    return;
  }
  GameObject& copy = world().Instantiate(*original, Vector3::zero(), Quaternion::identity());
  copy.SetActive(true);  // the template itself waits inactive in the scene
  TabelaObj* traveller = copy.GetComponent<TabelaObj>();
  if (!traveller) traveller = &copy.AddComponent<TabelaObj>();
  // The copy reads Path through this link every frame, so it has to be set here.
  traveller->myt = this;
  traveller->percent = 0.f;
}

void TabelaFoot::Start() {
  if (Transform* parent = transform().parent()) tt = parent->gameObject().GetComponent<Tabela>();
  if (!tt) SceneWarning(*this, "TabelaFoot's parent has no Tabela; the marker starts nothing");
}

void TabelaFoot::OnWillRenderObject() {
  if (Tabela* spawner = tt.get()) spawner->work = true;
}

void TabelaObj::Update() {
  const Tabela* spawner = myt.get();
  if (!spawner) {
    if (!warned_) SceneWarning(*this, "TabelaObj has no spawner to follow");
    warned_ = true;
    return;
  }
  percent += world().time().deltaTime() / kTripSeconds;
  // Reached after 0.97 * 5 = 4.85 s of travel.
  if (percent >= kEnd) world().Destroy(gameObject());
  FollowPath(transform(), spawner->Path, percent);
}

}  // namespace bw::game
