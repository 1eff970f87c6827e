#include "app/MenuEntry.h"

#include "app/ControlHands.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/OnCanvas.h"
#include "game/common/SceneNames.h"
#include "game/flow/LevelButton.h"
#include "game/flow/MainMenu.h"
#include "game/publisher/QP_CanvasController.h"
#include "game/publisher/QP_PausePanelManager.h"
#include "game/publisher/TipTimer.h"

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

// The first button of a panel that shows, or null when the panel is hidden.
Button* ButtonOf(const Ref<GameObject>& panel) {
  return Shown(panel) ? panel->GetComponentInChildren<Button>() : nullptr;
}

}  // namespace

void MenuEntry::PressOnce(GameObject& control, double now) {
  ControlHands::Press(control);
  lastPress_ = now;
}

bool MenuEntry::PublisherPanels(World& world) {
  const double now = world.time().realtimeSinceStartup();
  // Topmost first: a pause panel holds the game, and a tip may show beneath it.
  Button* waiting = nullptr;
  bool shown = false;
  auto consider = [&](Button* button) {
    if (!button) return;
    shown = true;
    if (!waiting && button->IsInteractable()) waiting = button;
  };
  if (auto* canvas = game::QP_CanvasController::Of(world).instance.get(); canvas && canvas->started()) {
    consider(ButtonOf(canvas->PausePanel));
    // The loading bar covers the main menu until the load and its shortest showing are over.
    if (Shown(canvas->LoadingPanel)) shown = true;
    if (Shown(canvas->HomePanel) && canvas->StartButton) consider(canvas->StartButton.get());
  }
  if (auto* manager = game::QP_PausePanelManager::Of(world).instance.get()) {
    consider(ButtonOf(manager->PausePanel));
    consider(ButtonOf(manager->TipPanel));
  }
  // The tip counts down on game time: while the game itself stands still (a finish panel) the
  // countdown waits for it, so the game's own controls go first.
  if (auto* tip = Tip(world); tip && Shown(tip->TipPanel) && tip->Confirm_btn &&
      (tip->Confirm_btn->IsInteractable() || world.time().timeScale() > 0.f))
    consider(tip->Confirm_btn.get());
  // A button still counting down is waited for, as a player would wait.
  if (waiting && Settled(now)) PressOnce(waiting->gameObject(), now);
  return shown;
}

game::TipTimer* MenuEntry::Tip(World& world) {
  const std::uint64_t scene = world.activeScene().serial();
  const double now = world.time().realtimeSinceStartup();
  if (scene != tipScene_ || (!tip_ && (tipLookedAt_ < 0 || now - tipLookedAt_ >= 1.0))) {
    tip_ = world.FindObjectOfType<game::TipTimer>();
    tipScene_ = scene;
    tipLookedAt_ = now;
  }
  return tip_.get();
}

void MenuEntry::Step(World& world) {
  if (world.activeScene().buildIndex() != game::scenes::kMainMenu) return;
  const double now = world.time().realtimeSinceStartup();
  game::MainMenu* menu = game::OnCanvas<game::MainMenu>(world);
  if (!menu || !menu->started()) return;
  if (arrived_ < 0) arrived_ = now;
  if (!Settled(now)) return;

  GameObject* control = nullptr;
  if (Shown(menu->devamBut))
    control = menu->devamBut.get();
  else if (!Shown(menu->StageMain))
    control = world.Find(game::MainMenu::kNewGameButton);
  else
    control = FirstOpenStage(*menu);
  if (control) {
    PressOnce(*control, now);
  } else if (!warned_ && now - arrived_ > kPatience) {
    world.log().Warning("autopilot: the main menu offers no way into level 1");
    warned_ = true;
  }
}

}  // namespace bw::app
