#include "app/MenuEntry.h"

#include "app/ControlHands.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/OnCanvas.h"
#include "game/common/SceneNames.h"
#include "game/flow/LevelButton.h"
#include "game/flow/MainMenu.h"

namespace bw::app {

namespace {

bool Shown(const Ref<GameObject>& obj) { return obj && obj->activeInHierarchy(); }

// The lowest stage of level 1 whose button shows and can be pressed.
GameObject* FirstOpenStage(const game::MainMenu& menu) {
  const game::LevelButton* first = nullptr;
  for (const game::LevelButton* b : menu.StageMain->GetComponentsInChildren<game::LevelButton>())
    if (b->Level == 1 && b->button && b->button->IsInteractable() && (!first || b->Stage < first->Stage)) first = b;
  return first ? &first->gameObject() : nullptr;
}

}  // namespace

void MenuEntry::Step(World& world) {
  if (world.activeScene().buildIndex() != game::scenes::kMainMenu) return;
  game::MainMenu* menu = game::OnCanvas<game::MainMenu>(world);
  if (!menu || !menu->started()) return;
  const double now = world.time().realtimeSinceStartup();
  if (arrived_ < 0) arrived_ = now;
  if (lastPress_ >= 0 && now - lastPress_ < kSettle) return;

  GameObject* control = nullptr;
  if (Shown(menu->devamBut))
    control = menu->devamBut.get();
  else if (!Shown(menu->StageMain))
    control = world.Find(game::MainMenu::kNewGameButton);
  else
    control = FirstOpenStage(*menu);
  if (control) {
    ControlHands::Press(*control);
    lastPress_ = now;
  } else if (!warned_ && now - arrived_ > kPatience) {
    world.log().Warning("autopilot: the main menu offers no way into level 1");
    warned_ = true;
  }
}

}  // namespace bw::app
