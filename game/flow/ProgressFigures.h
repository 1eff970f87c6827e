#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace bw::game {

// The figures of the player's progress beside their captions: the money earned and, for each
// level, how many of its stages are done ("3 / 7"). Read afresh each time they show.
class ProgressFigures : public ComponentOf<ProgressFigures> {
 public:
  Ref<Text> money;
  std::vector<Ref<Text>> levels;  // [n - 1] for level n

  void OnEnable() override;
  void Start() override;
  void Refresh();
};

}  // namespace bw::game
