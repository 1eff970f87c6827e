#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class GameObject;
}

namespace bw::game {

// A road sign's spawner: while its marker (a TabelaFoot child) is on screen it sends a copy of
// the sign template down the path every two seconds, the first at once. Each copy finds its way
// with a TabelaObj.
class Tabela : public ComponentOf<Tabela> {
 public:
  static constexpr float kInterval = 2.f;  // seconds between copies

  std::vector<Ref<Transform>> Path;
  Ref<GameObject> TabelaObjer;  // the template; carries a TabelaObj
  float timer = 0.f;
  bool work = false;

  void Update() override;

 private:
  void Spawn();
  bool warned_ = false;
};

// The spawner's marker: being drawn by any camera sets its parent's Tabela working.
class TabelaFoot : public ComponentOf<TabelaFoot> {
 public:
  Ref<Tabela> tt;

  void Start() override;
  void OnWillRenderObject() override;
};

// One travelling copy: it covers the spawner's path in five seconds, facing along it, and goes
// away just short of the end.
class TabelaObj : public ComponentOf<TabelaObj> {
 public:
  static constexpr float kTripSeconds = 5.f;
  static constexpr float kEnd = 0.97f;

  Ref<Tabela> myt;
  float percent = 0.f;

  void Update() override;

 private:
  bool warned_ = false;
};

}  // namespace bw::game
