#include "game/publisher/QP_CanvasController.h"

#include "engine/core/PerWorld.h"
#include "engine/core/World.h"
#include "game/common/SceneNames.h"
#include "game/publisher/QPADManager.h"

namespace bw::game {

namespace {

void SetShown(const Ref<GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

QP_CanvasController::Shared& QP_CanvasController::Of(World& world) { return PerWorld<Shared>::Of(world); }

void QP_CanvasController::Start() {
  Shared& shared = Of(world());
  // Listeners owned by this component are dropped with it, so a destroyed canvas is never called.
  const Ref<Object> self(this);
  shared.ALL_QP_Panel_Close.AddListener(self, [this] { closeallPanel(); });
  shared.ShowPausePanel.AddListener(self, [this](std::string info) { ShowPauseInfo(info); });
  if (!shared.instance) {
    shared.instance = this;
    world().DontDestroyOnLoad(gameObject());
  } else {
    // Back on the start screen: the canvas already alive stays, this copy goes at the frame's end.
    world().Destroy(gameObject());
  }
  if (LoadingSlider) LoadingSlider->interactable = false;
  shared.ALL_QP_Panel_Close.Invoke();
  if (StartButton) StartButton->onClick.AddListener(self, [this] { StartGame(); });
  SetShown(HomePanel, true);
}

void QP_CanvasController::StartGame() {
  Of(world()).ALL_QP_Panel_Close.Invoke();
  SetShown(LoadingPanel, true);
  StartCoroutine(LoadSequence());
}

void QP_CanvasController::ShowPauseInfo(const std::string& str) {
  QPADManager::ShowOPPO(world());
  QPADManager::ShowVIVO(world());
  SetShown(PausePanel, true);
  if (_infoText) _infoText->text = str;
}

void QP_CanvasController::closeallPanel() {
  SetShown(HomePanel, false);
  SetShown(LoadingPanel, false);
  SetShown(PausePanel, false);
}

Routine QP_CanvasController::LoadSequence() {
  float loadTime = 0;
  async = world().scenes().LoadSceneAsync(scenes::kMainMenu);
  // The scene manager has said why it cannot load; the home panel comes back so the player can
  // try again.
  if (!async) {
    closeallPanel();
    SetShown(HomePanel, true);
    co_return;
  }
  while (!async->isDone()) {
    // The build stops at 0.9 until the scene is switched in; the bar shows that as full.
    progressValue = async->progress() < 0.9f ? async->progress() : 1.f;
    if (LoadingSlider) LoadingSlider->SetValue(progressValue);
    co_await NextFrame{};
    loadTime += world().time().deltaTime();
  }
  if (loadTime < MINI_LOADING_TIME) {
    world().time().SetTimeScale(0);
    co_await WaitRealSeconds{MINI_LOADING_TIME - loadTime};
  }
  world().time().SetTimeScale(1);
  Shared& shared = Of(world());
  shared.ALL_QP_Panel_Close.Invoke();
  shared.ShowPausePanel.Invoke(kEnterGame);
}

}  // namespace bw::game
