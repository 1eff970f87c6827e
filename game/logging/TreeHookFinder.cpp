/*
 * Runs the crane's search for trees: one button press lets go of a hooked tree, opens the search
 * or closes it, depending on the state it finds. Opening turns the camera, lists the tagged trees
 * and hangs markers under TreePoints for those the hook can reach; closing restores the camera and
 * sets clean, and Update then removes the markers over the following frames. Update also reads the
 * key and closes the search after enough driving, through the same button method.
 */
#include "game/logging/TreeHookFinder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/Camer.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/logging/HookReach.h"
#include "game/logging/Hooker.h"
#include "game/logging/Targetter.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "game/truck/buttondikkat.h"

namespace bw::game {

void TreeHookFinder::Start() {
  hooker_ = GetComponent<Hooker>();
  if (!rig()) SceneWarning(*this, "no camera rig (Camer) beside the search; the view stays as it is");
  TruckHook = world().FindWithTag(tags::kHookPoint);
  if (!TruckHook) {
    SceneWarning(*this, "no object tagged \"HookPoint\"; the search finds no trees");
    return;
  }
  // The controller is looked for on the root of the hook's hierarchy only, not on objects in
  // between.
  car = TruckHook->transform().root().gameObject().GetComponent<ZVC_CarControllerV3>();
  if (!car) SceneWarning(*this, "the hook point is on no truck; driving does not close the search");
}

Camer* TreeHookFinder::rig() const { return GetComponent<Camer>(); }

bool TreeHookFinder::InSearchView() const {
  const Camer* r = rig();
  return r ? r->InSearchView() : Searching;
}

void TreeHookFinder::TreeSearchButton() {
  if (hooker_ && hooker_->Connected) {
    // Letting go leaves the camera where it is: it went back to its view when the tree was hooked.
    hooker_->LetGo();
    Searching = false;
  } else if (!InSearchView()) {
    SearchForTrees();
  } else {
    if (Camer* r = rig()) r->ActiveSelector(r->lastState);
    clean = true;
    Searching = false;
  }
  if (myAudio && OnOff) myAudio->PlayOneShot(OnOff);
}

void TreeHookFinder::SearchForTrees() {
  timer = 0.f;
  Searching = true;
  if (Camer* r = rig()) r->ActiveSelector(Camer::kSearch);
  Trees.clear();
  for (GameObject* tree : world().FindGameObjectsWithTag(tags::kTree)) Trees.emplace_back(tree);
  if (!TruckHook) return;
  if (!TargetterObj || !TreePoints) {
    if (!warnedNoMarkers_) SceneWarning(*this, "no marker template or no TreePoints; trees get no markers");
    warnedNoMarkers_ = true;
    return;
  }
  const Transform& hook = TruckHook->transform();
  // Trees holds the tagged trees out of reach too; only the markers are limited.
  for (const Ref<GameObject>& tree : Trees)
    if (tree && HookReach::Of(hook, tree->transform().position()).Searchable()) PlaceMarker(*tree);
}

void TreeHookFinder::PlaceMarker(GameObject& tree) {
  GameObject& marker = world().Instantiate(*TargetterObj, &TreePoints->transform(), true);
  if (Targetter* t = marker.GetComponent<Targetter>()) t->WorldObject = tree;
  marker.GetOrAddComponent<buttondikkat>();
}

void TreeHookFinder::Update() {
  const float dt = world().time().deltaTime();
  if (world().input().GetKeyDown("f") && (!searchButton || searchButton->IsInteractable())) TreeSearchButton();
  if (clean) ClearOneMarker();
  if (Searching) CountDriving(dt);
}

// Takes one child per call; clean stays set until a call finds TreePoints empty, so three markers
// need three calls to go and a fourth to finish.
void TreeHookFinder::ClearOneMarker() {
  if (!TreePoints) {
    clean = false;
    return;
  }
  Transform& points = TreePoints->transform();
  if (points.childCount() > 0) {
    world().Destroy(points.GetChild(0)->gameObject());
    return;
  }
  clean = false;
  points.gameObject().SetActive(true);
}

void TreeHookFinder::CountDriving(float dt) {
  // Time adds up only with the gas pressed above kDrivingSpeed, and a stop does not reset it: 0.6
  // s of driving, a halt and 0.5 s more make 1.1 s, which closes the search.
  if (!car || car->gasInput <= 0.f || car->speed <= kDrivingSpeed) return;
  timer += dt;
  if (timer > kDriveToClose) TreeSearchButton();
}

}  // namespace bw::game
