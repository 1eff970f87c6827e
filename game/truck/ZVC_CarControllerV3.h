#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/truck/RollOverMonitor.h"
#include "vehicle/ZVC_CarController.h"

namespace bw {
class AudioClip;
class AudioSource;
}  // namespace bw

namespace bw::game {

class IKControl;

// The truck: the package's controller with the game's engine heat, gear knob, drive modes,
// steering and quality switches, roll-over failure and collision feedback.
class ZVC_CarControllerV3 : public ComponentOf<ZVC_CarControllerV3, vehicle::ZVC_CarController> {
 public:
  static constexpr const char* kDanger = "Danger";
  static constexpr const char* kLowDetailModel = "Tolven_Decimated";
  static constexpr float kAdRearm = 2.f;  // real seconds between gear-change ad requests
  // What the failure panel says for the truck's own failures.
  static constexpr const char* kOverheatedCause = "Overheated";
  static constexpr const char* kRolledOverCause = "On its side";

  Ref<IKControl> Driver;
  float EngineHeat = 0;
  Ref<GameObject> brn;
  bool onceWork = false;
  Ref<Text> dangerText;
  Ref<GameObject> DikkatHandle;
  float coolercount = 0;
  float Heater = 0;
  bool ParkPos = false;
  bool NullPos = false;
  bool reversele = false;
  bool ShowAD = true;

  // The looping beep while the knob is at R (scene data).
  std::shared_ptr<AudioClip> reversingClip;

  void SteerMethod(int x);
  // The options panel's sensitivity slider, 0..1, for the wheel and tilt steering.
  void SteerSensitivity(float s);
  void Qualiter(int x);
  void ChangeWheel(int IO);
  void GearKnob(int pos);

  void Start() override;
  void FixedUpdate() override;

  const RollOverMonitor& rollOver() const { return rollOver_; }
  AudioSource* reversingSound() const { return reversingSound_.get(); }

 protected:
  Routine ChangingGear(int gear) override;
  void OnEngineStarted() override { onceWork = false; }
  void OnEngineUpdateStart(float dt) override;
  void OnFrameUpdateStart() override;
  void OnCollisionFeedback(Collision& collision) override;

 private:
  void OverheatMonitor();
  void HeavyModeGearLock();
  void CheckRollOver();
  void UpdateReversingSound();
  void ReportFailure(const char* cause);
  void PlayCrash();
  Routine RearmAd();

  RollOverMonitor rollOver_;
  Ref<AudioSource> reversingSound_;
};

}  // namespace bw::game
