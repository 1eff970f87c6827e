/*
 * Runs a chain of two panels: a tip, then on its button the pause panel with the ad requests, then
 * on that panel's button the delivery of a pending callback. The callback slot is kept per world
 * in Shared, and while it is taken the plain and timed tips stay hidden. Start wires the buttons
 * before it hides both panels.
 */
#include "game/publisher/QP_PausePanelManager.h"

#include "engine/core/PerWorld.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace bw::game {

namespace {

void SetShown(const Ref<GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

Button* FirstButton(const Ref<GameObject>& panel) {
  return panel ? panel->GetComponentInChildren<Button>(true) : nullptr;
}

// The ads are a bonus here: a host without them changes nothing, so it is not worth a log line.
void AskQuietly(World& world, const char* method) {
  try {
    HostBridge::Of(world).Call(method);
  } catch (const HostCallError&) {
  }
}

}  // namespace

QP_PausePanelManager::Shared& QP_PausePanelManager::Of(World& world) { return PerWorld<Shared>::Of(world); }

void QP_PausePanelManager::Awake() {
  Shared& shared = Of(world());
  if (!shared.instance) {
    shared.instance = this;
    if (acrossScenes) world().DontDestroyOnLoad(gameObject());
  } else {
    world().Destroy(gameObject());
  }
}

void QP_PausePanelManager::Start() {
  const Ref<Object> self(this);
  if (Button* tipButton = FirstButton(TipPanel)) tipButton->onClick.AddListener(self, [this] { OnTipButton(); });
  if (!PausePanel)
    if (Transform* child = transform().Find(kPausePanelChild)) PausePanel = &child->gameObject();
  if (Button* pauseButton = FirstButton(PausePanel))
    pauseButton->onClick.AddListener(self, [this] { OnPauseButton(); });
  SetShown(TipPanel, false);
  SetShown(PausePanel, false);
  // The first tip waits half as long again as the later ones: a TipDelay of 30 gives 45 seconds,
  // then one every 30.
  if (timedTip) StartCoroutine(TimedTips(static_cast<float>(TipDelay) * 1.5f));
}

// The stored name marks the slot as taken, not pendingObject, so the slot stays taken when the
// object is destroyed, until CallBack frees it.
bool QP_PausePanelManager::CallbackPending() const { return !Of(world()).pendingFormerName.empty(); }

void QP_PausePanelManager::OnTipButton() {
  SetShown(TipPanel, false);
  // The picture is chosen before the panel shows. With no promoPictures the texture is set to
  // null.
  if (PausePanel)
    if (auto* picture = PausePanel->GetComponentInChildren<RawImage>(true)) picture->texture = RandomImage();
  SetShown(PausePanel, true);
  AskQuietly(world(), "ShowOPPO");
  AskQuietly(world(), "ShowVIVO");
}

void QP_PausePanelManager::OnPauseButton() {
  if (CallbackPending()) StartCoroutine(CallBackLater());
  SetShown(PausePanel, false);
}

// A tip that falls while a callback is pending is dropped, not queued. The repeat comes from the
// loop in TimedTips; nothing is scheduled here.
void QP_PausePanelManager::ShowTip() {
  m_TimeScale = world().time().timeScale();
  if (!CallbackPending()) {
    if (TipPanelText) TipPanelText->text = healthTip;
    SetShown(TipPanel, true);
  }
}

void QP_PausePanelManager::ShowTip(const std::string& info) {
  m_TimeScale = world().time().timeScale();
  world().log().Info(Of(world()).pendingFormerName);
  if (!CallbackPending()) {
    if (TipPanelText) TipPanelText->text = info;
    SetShown(TipPanel, true);
  }
}

void QP_PausePanelManager::ShowTip(const std::string& info, int delay) {
  m_TimeScale = world().time().timeScale();
  world().time().SetTimeScale(0);
  if (Button* button = FirstButton(TipPanel)) StartCoroutine(TipBtnDelay(delay, &button->gameObject()));
  ShowTip(info);
}

// Shows the tip even when a callback is already pending, unlike the other overloads. The object is
// renamed so that CallBack can find it by a distinctive name: "Shop" becomes "Shop_ZKQP" until the
// message has been sent.
void QP_PausePanelManager::ShowTip(GameObject& object, const std::string& method, const std::string& value,
                                   const std::string& info) {
  const std::string name = object.name;
  world().log().Info(name + "(" + name + QP_TYPE + ")的 " + method + " 方法调用了弹窗.\n值为：" + value +
                     " ,提示信息为： " + info);
  Shared& shared = Of(world());
  shared.pendingFormerName = name;
  shared.pendingObject = &object;
  object.name = name + QP_TYPE;
  shared.MethodName = method;
  shared.CallBackValue = value;
  if (TipPanelText) TipPanelText->text = info;
  SetShown(TipPanel, true);
}

void QP_PausePanelManager::CallBack() {
  world().time().SetTimeScale(m_TimeScale);
  world().log().Info("CallBack");
  Shared& shared = Of(world());
  if (!shared.pendingObject) {
    // Gone since it asked (its scene was left): nothing to deliver, and the slot is free again.
    shared = Shared{shared.instance, {}, {}, {}, {}};
    return;
  }
  // The message goes out while the object still has its tagged name and the slot is still taken,
  // so a plain ShowTip called by the receiver shows nothing. The name is put back and the slot
  // cleared afterwards.
  if (GameObject* target = world().Find(shared.pendingFormerName + QP_TYPE))
    target->SendMessage(shared.MethodName, shared.CallBackValue);
  shared.pendingObject->name = shared.pendingFormerName;
  shared.pendingObject = nullptr;
  shared.MethodName.clear();
  shared.CallBackValue.clear();
  shared.pendingFormerName.clear();
  world().log().Info("CallBack：");
}

std::shared_ptr<Texture> QP_PausePanelManager::RandomImage() {
  if (promoPictures.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: three pictures ask for Range(0, 3), and index 3
  // would be past the end.
  return promoPictures[static_cast<size_t>(world().random().Range(0, static_cast<int>(promoPictures.size())))];
}

Routine QP_PausePanelManager::TimedTips(float firstDelay) {
  co_await WaitSeconds{firstDelay};
  for (;;) {
    ShowTip();
    co_await WaitSeconds{static_cast<float>(TipDelay)};
  }
}

Routine QP_PausePanelManager::CallBackLater() {
  // This wait runs in scaled time, so it needs a time scale above 0 once the panel has closed.
  co_await WaitSeconds{kCallBackDelay};
  CallBack();
}

// Counts down on the button's label while the button is disabled: "OK" with a delay of 3 shows
// "OK(3)", "OK(2)", "OK(1)", then "OK" again. A delay of 0 skips the loop and enables the button
// at once. Button and label are looked up again after each wait, because the object may be
// destroyed meanwhile.
Routine QP_PausePanelManager::TipBtnDelay(int delayTime, Ref<GameObject> btn) {
  Button* button = btn ? btn->GetComponent<Button>() : nullptr;
  Text* label = btn ? btn->GetComponentInChildren<Text>(true) : nullptr;
  if (!button) co_return;
  const std::string plain = label ? label->text : std::string{};
  button->interactable = false;
  for (int i = delayTime; i >= 1; --i) {
    if (Text* l = btn ? btn->GetComponentInChildren<Text>(true) : nullptr) l->text = plain + "(" + std::to_string(i) + ")";
    co_await WaitRealSeconds{1};
  }
  if (!btn) co_return;
  if (Text* l = btn->GetComponentInChildren<Text>(true)) l->text = plain;
  if (Button* b = btn->GetComponent<Button>()) b->interactable = true;
}

}  // namespace bw::game
