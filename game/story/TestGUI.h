#pragma once

#include "engine/core/Component.h"
#include "game/story/LangManager.h"

namespace bw::game {

// Names its object after the game, from the English table: a quick look that the table reads.
class TestGUI : public ComponentOf<TestGUI> {
 public:
  LangManager LMan;

  void OnEnable() override;
};

}  // namespace bw::game
