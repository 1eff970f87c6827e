#include "game/story/TestGUI.h"

#include "engine/core/World.h"

namespace bw::game {

void TestGUI::OnEnable() {
  LMan.Load(world(), "English");
  // A table without the name has said so; the object keeps the one it has.
  if (std::string name = LMan.Get(world(), "app_name"); !name.empty()) gameObject().name = std::move(name);
}

}  // namespace bw::game
