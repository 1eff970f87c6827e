#pragma once

#include "engine/core/Component.h"
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class GameObject;
class PointerArea;
class SmoothFollow;
}  // namespace bw

namespace bw::game {

class CamCover;

// The truck camera rig on "Canvas": four views (0 chase, 1 high, 2 search, 3 cab). A rig point,
// "CamObj", eases towards the chosen view's pose on the truck; in the outside views the main
// camera's smooth follower trails "CamFollower" under the rig's rotator, and in the cab view the
// camera rides the rotator at the driver's head. Dragging on the drag area swings the rotator;
// three seconds after a drag it turns back to straight ahead.
class Camer : public ComponentOf<Camer> {
 public:
  static constexpr int kChase = 0, kHigh = 1, kSearch = 2, kCab = 3;
  static constexpr float kChaseDistance = 2.35f, kChaseHeight = 1.38f;
  static constexpr float kCloseDistance = 1.5f, kCloseHeight = 0.5f;  // high and search views
  static constexpr float kReturnDegreesPerSecond = 40.f;
  static constexpr float kLookBackDelay = 3.f;  // seconds after a drag before turning back

  Ref<Transform> HeadSearch;  // "CamSearchPos"
  Ref<Transform> CamSol;      // "CamSolPos"
  Ref<Transform> CamTop;      // "CamHeadPos", moved at start onto the search pose
  Ref<Transform> CamObj;      // "CamObj"
  Ref<Transform> Target;      // the pose CamObj eases towards; empty in the cab view
  Ref<Transform> DriverHead;  // "DriverHeadCamera" when a driver exists, else from the scene
  Ref<Transform> CamRotator;  // CamObj's first child
  int lastState = kChase;     // the last view the camera control chose; search leaves it
  Vector3 startPos;           // pointer position at the previous drag step, in pixels
  bool Clicked = false;
  float Counter = 0.f;
  Ref<GameObject> headyedek;  // spare head point for the cab view when the head is inactive
  Ref<SmoothFollow> smooth;
  float startdist = kChaseDistance;
  float startheight = kChaseHeight;
  // The drag area: while it is held the drag follows its own finger, so a thumb on the pedals
  // moving at the same time does not swing the view. Without one, the last pointer's position.
  Ref<PointerArea> dragArea;

  void ActiveSelector(int x);
  // The camera control: chase -> high -> cab -> chase; no change in the search view.
  void CamChanger();
  void StartCounting();
  void StopCount();

  // The search view is showing: the rig heads for the search pose and the follower is on.
  bool InSearchView() const;
  Ref<CamCover> cover() const { return cover_; }

  void Start() override;
  void Update() override;

 private:
  // The names of the points the scene lacks join `missing`.
  void FindPoints(std::vector<std::string>& missing);
  Vector2 PointerPosition() const;
  void MakeSpareHead();
  void EaseRig(float dt);
  void Drag(float dt);
  void TurnBack(float dt);
  void SetFollow(float distance, float height);
  // The main camera's transform, or null when the scene has none.
  Transform* MainCamera() const;

  Ref<CamCover> cover_;
};

}  // namespace bw::game
