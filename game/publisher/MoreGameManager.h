#pragma once

#include <string_view>

#include "game/publisher/ServiceButton.h"

namespace bw::game {

// "More games": the maker's other titles, on a page the host opens.
class MoreGameManager : public ComponentOf<MoreGameManager, ServiceButton> {
 public:
  static const Names kNames;

  const Names& names() const override { return kNames; }

  void setMoreGame(std::string_view value) { Answered(value); }
  void MoreGame() { OpenPage(); }
};

}  // namespace bw::game
