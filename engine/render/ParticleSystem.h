#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"

namespace bw {

// One live particle, in world space (particles stay where they were emitted when the emitter
// moves on, as dust and spray should).
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0.f;
  float lifetime = 1.f;
  float size = 1.f;
  Color color = Color::white();
};

// Emits particles from the object's position into a cone around its forward axis, and moves
// them under gravity until their lifetime runs out. Simulated in LateUpdate with the scaled frame
// time, so it runs (and counts) the same with or without a window. QualitySettings::particles
// off stops all of it.
class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  // Particles per second; may change at any time (exhaust smoke follows the throttle).
  float emissionRateOverTime = 10.f;
  float startLifetime = 5.f;
  float startSpeed = 5.f;
  float startSize = 1.f;
  Color startColor = Color::white();
  // Multiplies the world's gravity (9.81 m/s² down).
  float gravityModifier = 0.f;
  float shapeAngle = 25.f;  // half-angle of the emission cone, degrees
  int maxParticles = 1000;
  bool looping = true;
  float duration = 5.f;  // emission time of a non-looping system
  bool playOnAwake = true;
  // Drawn with "Particles/Unlit" and a soft round dot when left null.
  std::shared_ptr<Material> material;

  void Play();
  // Stops emitting; what is in flight lives out its lifetime unless `clear` is asked for.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  // Emits this many at once, playing or not (bursts: a splash, a log falling).
  void Emit(int count);

  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Advances the simulation by dt seconds; LateUpdate calls it with the frame time.
  void Simulate(float dt);

 private:
  void Spawn();

  std::vector<Particle> particles_;
  Random random_;
  double emitDebt_ = 0.0;  // fractional particles owed by the emission rate
  float playTime_ = 0.f;
  bool playing_ = false;
};

}  // namespace bw
