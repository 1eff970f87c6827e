#pragma once

#include <memory>
#include <vector>

namespace bw {
class AudioClip;
class World;
}  // namespace bw

namespace bw::vehicle {

// How the player steers on screen: the on-screen wheel, the left and right buttons, or tilting
// the device. Keys and a gamepad's stick steer whichever is chosen.
enum class ZVC_SteerMethod { Wheel, Buttons, Tilt };

// The package's shared settings: one object for every vehicle of a world. The game writes the
// steering method, the gearbox mode and the quality switch here; the clips and volumes come with
// the package's settings asset.
class ZVC_Settings {
 public:
  // How the controls feel; the same for every vehicle.
  struct Behaviour {
    float steerRate = 3.f;        // steering input per second towards a held direction
    float steerReturnRate = 5.f;  // per second back to straight when nothing is held
    float pedalRate = 4.f;        // keyboard pedals, per second
  };

  static ZVC_Settings& Instance(World& world);

  bool useAccelerometerForSteering = false;
  bool useSteeringWheelForSteering = false;
  bool useAutomaticGear = true;
  bool dontUseAnyParticleEffects = false;
  bool autoReset = true;
  bool useTelemetry = false;
  // The player's steering sensitivity, 0..1 (0.5 the middle); it scales how far the on-screen
  // wheel and the tilt turn the front wheels.
  float steerSensitivity = 0.5f;

  // The method the two flags choose; the wheel wins should both be set.
  ZVC_SteerMethod steerMethod() const;
  // The steer, -1..1, of the wheel or the tilt deflected `deflection` of its travel (-1..1):
  // the sensitivity sets how much of the travel reaches full lock.
  float SensitiveSteer(float deflection) const;
  // The deflection that gives `steer`: what a hand must do for it.
  float DeflectionFor(float steer) const;

  std::vector<std::shared_ptr<AudioClip>> crashClips;
  float maxCrashSoundVolume = 1.f;
  std::vector<std::shared_ptr<AudioClip>> gearShiftingClips;
  float maxGearShiftingSoundVolume = 0.25f;

  Behaviour behaviour;
};

}  // namespace bw::vehicle
