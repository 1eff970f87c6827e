#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/terrain/ClodPile.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw {
class Material;
class MeshRenderer;
}  // namespace bw

namespace bw::game {

class WaterEffectEngine;

// A truck wheel: the package's wheel with the game's mud. On a ground material whose forward
// grip is below 1 the wheel sinks, dirties its tyre, throws clods, adds drag and plays the
// ground's sound; the knob's N frees the wheels and P holds them.
class ZVC_WheelCollider : public ComponentOf<ZVC_WheelCollider, vehicle::ZVC_Wheel> {
 public:
  static constexpr float kMudRadiusDivisor = 3.2f;
  static constexpr float kMudTimer = 5.f;
  static constexpr float kCleanBlend = 0.4f;
  static constexpr float kMuddyBlend = 1.f;
  static constexpr float kNeutralTorque = 0.01f;
  static constexpr float kParkBrakePerSecond = 50000.f;
  static constexpr float kClodRelease = 1.5f;

  bool RotateMe = false;
  float startRadius = 0;
  float MudRadius = 0;
  std::vector<std::shared_ptr<Material>> myWheelMats;
  Ref<MeshRenderer> myWheelRenderer;
  Ref<WaterEffectEngine> MudEffectEngine;
  std::vector<Ref<GameObject>> Camur;
  // Clods of this wheel kept in the scene at once; the oldest goes when a new one is thrown.
  int maxClods = 6;
  Ref<GameObject> CurrentCamur;
  float yukselt = 0;
  bool inmud = false;

  void Awake() override;
  void Start() override;

  // Clods of this wheel still in the scene.
  int liveClods() { return clods_.count(); }

  // The truck's drag share of one wheel in mud.
  static float MudDragShare(int extraRearWheels) { return extraRearWheels <= 2 ? 0.32f : 0.2f; }

 protected:
  void OnFrameStart() override;
  void OnBeforeFrictionUpdate(float dt) override;
  void ApplyMotorTorque(float torque) override;
  void ApplyBrakeTorque(float torque) override;
  void SkidSound(float) override {}  // the ground sound below replaces it

 private:
  void InMud(float dt, float rpm);
  void OutOfMud(float dt, float rpm);
  void ClodStep(float dt, float rpm);
  void MoveBlend(float target, float maxDelta);
  void GroundSound(float rpm);
  void FadeSound(float dt);
  void ChangeTruckDrag(float delta);
  Vector3 WheelCentre() const;
  Routine CollectTyreMaterials();
  void TakeTyreMaterials(MeshRenderer& renderer);

  ClodPile clods_;
};

}  // namespace bw::game
