#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"

namespace bw {

namespace {
constexpr float kGravity = 9.81f;
}

// Each system draws from its own random source: particles must never shift the sequence the
// game's logic sees from World::random().
ParticleSystem::ParticleSystem() : random_(instanceId() * 0x9E3779B97F4A7C15ull + 1) {}

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : ComponentOf(other),
      emissionRateOverTime(other.emissionRateOverTime),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      gravityModifier(other.gravityModifier),
      shapeAngle(other.shapeAngle),
      maxParticles(other.maxParticles),
      looping(other.looping),
      duration(other.duration),
      playOnAwake(other.playOnAwake),
      material(other.material),
      random_(instanceId() * 0x9E3779B97F4A7C15ull + 1) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  if (playOnAwake && !playing_) Play();
}

void ParticleSystem::OnDisable() {
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  if (!playing_) {
    playTime_ = 0.f;
    emitDebt_ = 0.0;
  }
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (!QualitySettings::Of(world()).particles) return;
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::LateUpdate() { Simulate(world().time().deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (!QualitySettings::Of(world()).particles) {
    particles_.clear();
    emitDebt_ = 0.0;
    return;
  }
  if (dt <= 0.f) return;

  const Vector3 gravity = Vector3(0, -kGravity, 0) * gravityModifier;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  float emitTime = dt;
  if (!looping) {
    emitTime = std::clamp(duration - playTime_, 0.f, dt);
    if (playTime_ + dt >= duration) playing_ = false;
  }
  playTime_ += dt;
  emitDebt_ += std::max(0.f, emissionRateOverTime) * static_cast<double>(emitTime);
  // The small allowance keeps float frame times (1/60 s is not exact) from losing a particle
  // on the frame where the debt should reach a whole one.
  while (emitDebt_ >= 1.0 - 1e-6) {
    emitDebt_ -= 1.0;
    Spawn();
  }
}

void ParticleSystem::Spawn() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  // A direction inside the cone: tilt away from forward by up to the cone angle, then spin
  // around forward.
  const float tilt = random_.Range(0.f, std::clamp(shapeAngle, 0.f, 180.f));
  const float spin = random_.Range(0.f, 360.f);
  const Quaternion local =
      Quaternion::AngleAxis(spin, Vector3::forward()) * Quaternion::AngleAxis(tilt, Vector3::right());
  const Vector3 dir = transform().rotation() * (local * Vector3::forward());
  Particle p;
  p.position = transform().position();
  p.velocity = dir * startSpeed;
  p.lifetime = std::max(startLifetime, 1e-3f);
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

}  // namespace bw
