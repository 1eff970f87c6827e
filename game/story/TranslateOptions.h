#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace bw::game {

// On a drop-down list: its entries in the player's language, one string-table key per entry, in
// the entries' order. The data's entries (English) show until then and stay where a key has no
// string; the caption takes the language's font, which the open list's entries follow.
class TranslateOptions : public ComponentOf<TranslateOptions> {
 public:
  std::vector<std::string> keys;

  void Start() override;
};

}  // namespace bw::game
