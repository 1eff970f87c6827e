/*
 * Writes the reason for a failed scene load into the neighbouring Text once, at start, or blanks
 * that Text when there is none.
 */
#include "game/flow/SceneLoadNotice.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace bw::game {

void SceneLoadNotice::Start() {
  Text* text = GetComponent<Text>();
  if (!text) return;
  std::string why = world().scenes().TakeLoadFailure();
  if (why.empty()) {
    text->text.clear();
    return;
  }
  // A longer reason keeps 157 characters plus the three dots, exactly 160.
  if (why.size() > kMaxReason) why = why.substr(0, kMaxReason - 3) + "...";
  text->text = "That scene could not be loaded, so you are back here.\n" + why;
}

}  // namespace bw::game
