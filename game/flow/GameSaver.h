#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/flow/CheckpointRecord.h"
#include "vehicle/ZVC_TruckTrailer.h"

namespace bw::game {

// Keeps the level's checkpoint: a snapshot of the truck's and its trailers' poses, taken while the
// truck stands nearly level and written 15 s later once the truck has left it, so the checkpoint
// is always a place the player has already driven away from. A level started for a reload puts
// the truck back there; any other level start throws the checkpoint away.
class GameSaver : public ComponentOf<GameSaver> {
 public:
  static constexpr float kSnapshotWait = 30.f;   // game seconds from level start or a write
  static constexpr float kHoldTime = 15.f;       // game seconds a snapshot waits before its write
  static constexpr float kLeaveDistance = 5.f;   // world units the truck must have moved away
  static constexpr float kLevelPitch = 7.f;      // degrees either side of level

  Vector3 SavePos;
  Vector3 SaveAngle;
  Ref<Transform> Player;
  float timer = 0.f;
  float savetimer = 0.f;
  bool CanSave = false;
  std::vector<Ref<vehicle::ZVC_TruckTrailer>> myTrailers;
  bool stored = false;
  std::vector<float> posx, posy, posz;
  std::vector<float> rotx, roty, rotz;
  std::vector<std::string> names;

  // Whether a local pitch (Euler x, 0 to 360 degrees) counts as standing nearly level; exactly 0
  // does not.
  static bool NearlyLevel(float pitch);

  void Start() override;
  void Update() override;

 private:
  void AdvanceCycle();
  void TrySnapshot();
  void TryWrite();
  // Puts the truck and its trailers back; runs in the first frame, game time stopped since Start.
  void Restore();
  struct TrailerPlacement {
    Ref<Transform> trailer;
    SavedPose pose;
  };
  // Where the checkpoint puts each of these trailers; those it does not name keep their pose.
  std::vector<TrailerPlacement> PlaceTrailers(const std::vector<vehicle::ZVC_TruckTrailer*>& trailers);
  // The truck's active trailers, depth first: trailer i of the checkpoint is the i-th.
  std::vector<vehicle::ZVC_TruckTrailer*> Trailers() const;
  // Which of these names may become store keys: not a key of the game's own and not taken by an
  // earlier trailer. One warning per refused name.
  std::vector<bool> KeyableNames(const std::vector<std::string>& trailerNames);
  // Physics takes the moved poses as jumps and the bodies start at rest there.
  void SettleBodies();

  bool restorePending_ = false;
  std::set<std::string> refusedNames_;
};

}  // namespace bw::game
