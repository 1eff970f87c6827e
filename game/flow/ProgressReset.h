#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw::game {

// The main menu's wipe of every stored key, behind a question: "x" shows the panel that says
// what is lost, "x" again or its confirm control wipes and starts the menu afresh (a first run),
// its cancel control or Escape closes it. One stray key press loses nothing.
class ProgressReset : public ComponentOf<ProgressReset> {
 public:
  static constexpr const char* kKey = "x";

  Ref<GameObject> panel;

  void Update() override;

  void Ask();
  void Confirm();
  void Cancel();

  bool asking() const { return panel && panel->activeSelf(); }
};

}  // namespace bw::game
