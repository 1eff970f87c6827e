#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::game {

// A crow about the place: it hops a few times round the spot it sits on, pecking and turning,
// then flies in an arc, flapping, to another of its perches and starts again there.
class CrowHops : public ComponentOf<CrowHops> {
 public:
  static constexpr float kHopTime = 0.22f;    // game seconds in the air per hop
  static constexpr float kHopHeight = 0.09f;  // metres
  static constexpr float kFlightSpeed = 4.f;  // metres a second
  static constexpr float kFlapsPerSecond = 6.f;

  std::vector<Ref<Transform>> perches;
  float spread = 0.5f;  // metres round a perch it hops within
  Ref<Transform> wingLeft;
  Ref<Transform> wingRight;

  void Start() override;
  void Update() override;

  bool flying() const { return phase_ == Phase::Flying; }

 private:
  enum class Phase { Sitting, Hopping, Flying };

  void Sit();
  void NextMove();
  void Travel(float progress, float arc);
  void FoldWings();
  void Flap(float t);
  Vector3 PerchPoint(int perch) const;

  Phase phase_ = Phase::Sitting;
  int perch_ = 0;
  int hopsLeft_ = 0;
  float wait_ = 0.f;      // until the next move, while sitting
  float elapsed_ = 0.f;   // into the hop or flight
  float duration_ = 0.f;  // of the hop or flight
  float arc_ = 0.f;
  Vector3 from_, to_;
};

}  // namespace bw::game
