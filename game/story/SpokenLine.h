#pragma once

#include <string>

#include "engine/core/Component.h"

namespace bw::game {

// A story line said when its object comes on (the step after an event: the radio sending a tow),
// by Tolven, Remza or, with neither flag, the radio; `next` seconds later (scaled) the object's
// first child comes on, when it has one (the stage's finish).
class SpokenLine : public ComponentOf<SpokenLine> {
 public:
  static constexpr float kDefaultNext = 6.f;

  std::string s;  // the line's key
  bool Tolven = false;
  bool Remza = false;
  float next = kDefaultNext;

  void Start() override;

 private:
  Routine ThenNext();
};

}  // namespace bw::game
