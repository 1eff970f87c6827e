#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class AudioSource;
class Button;
class RectTransform;
}  // namespace bw

namespace bw::game {

class Camer;
class Hooker;
class ZVC_CarControllerV3;

// The crane's tree search on "Canvas". The search button (or the key "f") swings the camera to
// the search view and puts a pulsing marker on every tree within reach in front of the hook; the
// same button closes the search, or lets go of a hooked tree. A second of driving closes an open
// search by itself, and closed markers are cleared one per frame.
class TreeHookFinder : public ComponentOf<TreeHookFinder> {
 public:
  static constexpr float kDriveToClose = 1.f;  // seconds of driving
  static constexpr float kDrivingSpeed = 2.f;  // km/h; slower counts as standing

  Ref<GameObject> TruckHook;            // the object tagged "HookPoint"
  std::vector<Ref<GameObject>> Trees;   // every tree at the last search
  Ref<GameObject> TargetterObj;         // the marker template, with a Targetter and a button
  Ref<RectTransform> TreePoints;        // the markers' parent
  bool clean = false;                   // markers are being cleared, one per frame
  std::shared_ptr<AudioClip> OnOff;     // played on every press of the button
  Ref<AudioSource> myAudio;
  bool Searching = false;
  float timer = 0.f;                    // seconds of driving since the search opened
  Ref<ZVC_CarControllerV3> car;
  // The on-screen search button: while a tutorial keeps it locked, the key is locked with it.
  Ref<Button> searchButton;

  // The search button: let go of a hooked tree, else open or close the search.
  void TreeSearchButton();
  void SearchForTrees();

  void Start() override;
  void Update() override;

 private:
  // The truck camera rig beside the search, looked up when needed: it may join the object late.
  Camer* rig() const;
  // The camera shows the search view; without a rig, a search is open.
  bool InSearchView() const;
  void PlaceMarker(GameObject& tree);
  void ClearOneMarker();
  void CountDriving(float dt);

  Ref<Hooker> hooker_;
  bool warnedNoMarkers_ = false;
};

}  // namespace bw::game
