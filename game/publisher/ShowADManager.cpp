/*
 * Hooks the buttons and toggles of each newly active scene and turns their clicks into ad requests
 * chosen by the control's name. The first manager to wake owns the per-world state; its Start
 * loads the name lists and follows scene loads. isNewScene waits until the scene is ready,
 * CreateListener hooks the controls, and ClickEvent looks the name up and calls QPADManager.
 */
#include "game/publisher/ShowADManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/PerWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/publisher/ADList.h"
#include "game/publisher/QPADManager.h"

namespace bw::game {

namespace {

constexpr float kLoadRetrySeconds = 0.5f;

// The adList stays null until the owning manager's Start has loaded it, so its readers must handle
// null.
struct DetectorStatics {
  Ref<ShowADManager> instance;
  std::shared_ptr<const ADList> adList;
};

bool Holds(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

using HostCall = void (*)(World&);
void NoCall(World&) {}

}  // namespace

void ShowADManager::SetUp() {
  gameObject().GetOrAddComponent<QPADManager>();
  gameObject().name = "QP_ADManager";
  world().log().Info("按钮检测器已就绪");
}

void ShowADManager::Awake() {
  SetUp();
  DetectorStatics& statics = PerWorld<DetectorStatics>::Of(world());
  if (statics.instance && statics.instance.get() != this) {
    world().Destroy(gameObject());
    return;
  }
  statics.instance = this;
}

void ShowADManager::Start() {
  // A second manager is on its way out with its object.
  DetectorStatics& statics = PerWorld<DetectorStatics>::Of(world());
  if (statics.instance.get() != this) return;
  statics.adList = ADList::Load(world());
  world().DontDestroyOnLoad(gameObject());
  world().scenes().sceneLoaded.AddListener(Ref<Object>(this), [this](Scene&) { isNewScene(); });
  // The event above reports later loads only, so the scene already showing is handled by a direct
  // call.
  isNewScene();
}

bool ShowADManager::ActiveSceneLoaded() const {
  // A scene counts as loaded only if it is live and no switch is under way; otherwise the controls
  // might be collected from a scene about to be left.
  return world().activeScene().live() && !world().scenes().switching();
}

void ShowADManager::isNewScene() {
  world().log().Info("检测场景加载是否完成");
  // The serial keeps a scene from being hooked twice when both the load event and a delayed retry
  // arrive for it.
  if (world().activeScene().serial() == _thisScene) return;
  if (ActiveSceneLoaded())
    CreateListener();
  else
    StartCoroutine(LookAgainLater());
}

Routine ShowADManager::LookAgainLater() {
  co_await WaitSeconds{kLoadRetrySeconds};
  // Goes through the full check again, which starts another wait if the scene is still not ready.
  isNewScene();
}

void ShowADManager::CreateListener() {
  // Listeners already on the controls stay: only the lists start again.
  _allButton.clear();
  _allToggle.clear();
  Scene& active = world().activeScene();
  _thisScene = active.serial();
  world().log().Info("新场景已加载，场景名字" + active.name());

  for (Scene* scene : {&active, &world().persistentScene()}) {
    for (GameObject* root : scene->rootObjects()) {
      for (Button* b : root->GetComponentsInChildren<Button>(true)) _allButton.emplace_back(b);
      for (Toggle* t : root->GetComponentsInChildren<Toggle>(true)) _allToggle.emplace_back(t);
    }
  }
  // Owned by this manager, so a listener outliving it stays silent; the control owns its event,
  // so one destroyed with its scene takes its listeners along.
  for (const Ref<Button>& b : _allButton)
    b->onClick.AddListener(Ref<Object>(this), [control = Ref<GameObject>(b->gameObject())] {
      if (control) ClickEvent(control->world(), control->name);
    });
  // The new value is ignored: switching on and switching off both count as a click.
  for (const Ref<Toggle>& t : _allToggle)
    t->onValueChanged.AddListener(Ref<Object>(this), [control = Ref<GameObject>(t->gameObject())](bool) {
      if (control) ClickEvent(control->world(), control->name);
    });
}

// Removes only this manager's listeners and leaves those of other owners. _thisScene is unchanged,
// so isNewScene does not hook the same scene again afterwards.
void ShowADManager::CleanAllBtnListener() {
  for (const Ref<Button>& b : _allButton)
    if (b) b->onClick.RemoveListenersOf(this);
  for (const Ref<Toggle>& t : _allToggle)
    if (t) t->onValueChanged.RemoveListenersOf(this);
}

void ShowADManager::ClickEvent(World& world, std::string_view btn_name) {
  const std::shared_ptr<const ADList> record = adList(world);
  if (!record) {
    QPADManager::ShowADOnAnyWhere(world);
    return;
  }
  const BtnList& lists = record->按钮列表;
  // The order is the priority, as the first list holding the name wins: a name in both the first
  // list and a NoCall list still gets ShowOV. The pointers reach into the record, which the local
  // shared_ptr keeps alive.
  const std::pair<const std::vector<std::string>*, HostCall> routes[] = {
      {&lists.OV都弹广告按钮, QPADManager::ShowOV},          {&lists.OPPO广告的按钮, QPADManager::ShowOPPO},
      {&lists.VIVO广告的按钮, QPADManager::ShowVIVO},        {&lists.不接广告的按钮, NoCall},
      {&lists.激励广告的按钮, NoCall},                       {&lists.游戏操作的按钮, QPADManager::ShowADOnPlay},
      {&lists.游戏启动的按钮, QPADManager::ShowADOnStart},   {&lists.游戏暂停的按钮, QPADManager::ShowADOnPause},
      {&lists.游戏设置的按钮, QPADManager::ShowADOnSetting}, {&lists.返回功能的按钮, QPADManager::ShowADOnBack},
      {&lists.旧的广告的按钮, NoCall},
  };
  for (const auto& [names, call] : routes) {
    // NoCall entries matter: they end the search here, where an unlisted name would go on to
    // ShowADOnAnyWhere.
    if (Holds(*names, btn_name)) {
      call(world);
      return;
    }
  }
  QPADManager::ShowADOnAnyWhere(world);
}

void ShowADManager::ShowClickTipe(World& world, std::string_view info) {
  const std::shared_ptr<const ADList> record = adList(world);
  // Without a loaded record the line is logged; only a record that says so silences it.
  if (record && record->关闭Log) return;
  world.log().Info(info);
}

// Null until a manager has run Awake, so callers must check the result.
ShowADManager* ShowADManager::ShowADOnAnyWhereInstance(World& world) {
  return PerWorld<DetectorStatics>::Of(world).instance.get();
}

std::shared_ptr<const ADList> ShowADManager::adList(World& world) { return PerWorld<DetectorStatics>::Of(world).adList; }

}  // namespace bw::game
