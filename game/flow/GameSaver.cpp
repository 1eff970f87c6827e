/*
 * Takes checkpoints while the truck drives and puts it back at one when the level starts on
 * request. Each frame advances a cycle: wait, snapshot the truck and trailers in memory once the
 * truck is nearly level, hold, then write the snapshot after the truck has moved away. A restore
 * is only marked in Start and carried out in the first Update, before the cycle runs. Trailers are
 * matched by object name, so writing and restoring apply the same test of which names may serve as
 * keys.
 */
#include "game/flow/GameSaver.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/flow/CheckpointRecord.h"

namespace bw::game {

namespace {

std::string Describe(Vector3 v) {
  return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z);
}

// How far the deepest wheel under the truck sits past its bump stop. A checkpoint taken in mud
// has the tyres sunk, which the wheels of a freshly started level are not, and physics would
// throw a buried wheel out of the ground at once.
float DeepestBuriedWheel(World& world, const Transform& truck) {
  // The truck's own colliders are ignored, or the ray could hit its body instead of the ground.
  QueryFilter ground;
  ground.accept = [&truck](const Collider& c) { return !c.transform().IsChildOf(truck); };
  float deepest = 0.f;
  for (WheelCollider* wheel : truck.gameObject().GetComponentsInChildren<WheelCollider>()) {
    const Transform& t = wheel->transform();
    // The floor keeps the ray's length above zero for a wheel with no radius.
    const float r = std::max(wheel->radius, 0.01f);
    const Vector3 up = t.up();
    // From one radius above the centre at full compression, as the wheel casts.
    RaycastHit hit;
    // The ray ends at the tyre's bottom, so what remains of it past the hit is the buried depth:
    // radius 0.5 and a hit at 0.7 give 2 x 0.5 - 0.7 = 0.3.
    if (Physics::Raycast(world, t.TransformPoint(wheel->center) + up * r, -up, 2.f * r, hit, ground))
      deepest = std::max(deepest, 2.f * r - hit.distance);
  }
  return deepest;
}

}  // namespace

// Angles run from 0 to 360, so a slight tilt the other way reads just below 360: -2 degrees
// appears as 358.
bool GameSaver::NearlyLevel(float pitch) {
  return (pitch > 0.f && pitch < kLevelPitch) || (pitch > 360.f - kLevelPitch && pitch < 360.f);
}

void GameSaver::Start() {
  if (GameObject* truck = world().FindWithTag(tags::kPlayer)) Player = &truck->transform();
  Store& store = world().store();
  const bool requested = store.HasKey(keys::kCheckPoint);
  const bool saved = store.HasKey(keys::kPPX);
  if (requested && saved) {
    // Game time stands still until the first frame puts the truck back: by then the stage's own
    // start point has placed it, and no physics step has run from there.
    world().time().SetTimeScale(0.f);
    restorePending_ = true;
  } else if (saved) {
    // A start without a request discards the old checkpoint; the menu offers its reload control
    // only while this key exists.
    store.DeleteKey(keys::kPPX);
  }
}

void GameSaver::Update() {
  if (restorePending_) {
    // Cleared first, so the restore is tried once, and time resumes below even if the checkpoint
    // is refused.
    restorePending_ = false;
    Restore();
    world().time().SetTimeScale(1.f);
  }
  if (world().input().GetKeyDown("r")) world().store().DeleteKey(keys::kPPX);
  if (Player) AdvanceCycle();
}

// One phase advances per frame. After the first wait, the pitch is tested every frame until a
// snapshot succeeds; only then does the hold time start counting.
void GameSaver::AdvanceCycle() {
  const float dt = world().time().deltaTime();
  if (timer < kSnapshotWait) {
    timer += dt;
  } else if (!stored) {
    CanSave = NearlyLevel(Player->localEulerAngles().x);
    TrySnapshot();
  } else if (savetimer < kHoldTime) {
    savetimer += dt;
  } else {
    TryWrite();
  }
}

void GameSaver::TrySnapshot() {
  if (!CanSave) return;
  SavePos = Player->position();
  SaveAngle = Player->localEulerAngles();
  stored = true;
  const std::vector<vehicle::ZVC_TruckTrailer*> trailers = Trailers();
  myTrailers.assign(trailers.begin(), trailers.end());
  // These lists run in parallel: entry i of each belongs to one trailer, and i becomes its number
  // in the checkpoint.
  for (auto* list : {&posx, &posy, &posz, &rotx, &roty, &rotz}) list->clear();
  names.clear();
  for (vehicle::ZVC_TruckTrailer* trailer : trailers) {
    const Transform& t = trailer->transform();
    // Trailer poses are local to their parent, unlike the truck's world position, and Restore sets
    // them back the same way.
    const Vector3 p = t.localPosition(), r = t.localEulerAngles();
    posx.push_back(p.x);
    posy.push_back(p.y);
    posz.push_back(p.z);
    rotx.push_back(r.x);
    roty.push_back(r.y);
    rotz.push_back(r.z);
    names.push_back(trailer->gameObject().name);
  }
}

void GameSaver::TryWrite() {
  // A truck that stays near the snapshot restarts the hold, and the store keeps its previous
  // checkpoint meanwhile.
  if (Vector3::Distance(Player->position(), SavePos) <= kLeaveDistance) {
    // Still about where the snapshot was taken: hold it and look again later.
    savetimer = 0.f;
    return;
  }
  Store& store = world().store();
  // The pose written is the one from the snapshot, not where the truck is now.
  checkpoint::WriteTruck(store, {SavePos, SaveAngle});
  if (!Trailers().empty()) {
    const std::vector<bool> keyable = KeyableNames(names);
    for (size_t i = 0; i < names.size(); ++i)
      if (keyable[i])
        checkpoint::WriteTrailer(store, static_cast<int>(i), names[i],
                                 {{posx[i], posy[i], posz[i]}, {rotx[i], roty[i], rotz[i]}});
  }
  // Resetting all three starts the next cycle, whose write replaces this checkpoint.
  timer = 0.f;
  savetimer = 0.f;
  stored = false;
}

// Everything is read and checked before anything moves, so one bad number leaves the truck and all
// trailers at the stage's start rather than half restored.
void GameSaver::Restore() {
  Store& store = world().store();
  if (!Player) {
    SceneWarning(*this, "no truck (tagged \"Player\") to put back at the checkpoint");
    return;
  }
  const SavedPose truckPose = checkpoint::ReadTruck(store);
  const std::vector<vehicle::ZVC_TruckTrailer*> trailers = Trailers();
  const std::vector<TrailerPlacement> placements = PlaceTrailers(trailers);
  bool sane = checkpoint::Sane(truckPose);
  for (const TrailerPlacement& p : placements) sane = sane && checkpoint::Sane(p.pose);
  if (!sane) {
    SceneWarning(*this, "the stored checkpoint holds unusable numbers (truck at " + Describe(truckPose.position) +
                            "); it is dropped and the stage starts from its own start");
    checkpoint::Drop(store);
    return;
  }

  Player->SetPosition(truckPose.position);
  Player->SetLocalEulerAngles(truckPose.angles);
  for (const TrailerPlacement& p : placements) {
    if (Transform* trailer = p.trailer.get()) {
      trailer->SetLocalPosition(p.pose.position);
      trailer->SetLocalEulerAngles(p.pose.angles);
    }
  }
  // Just enough that every wheel rests on its springs.
  if (const float buried = DeepestBuriedWheel(world(), *Player); buried > 0.f)
    Player->SetPosition(Player->position() + Vector3::up() * buried);
  // Runs after the lift, so the bodies take the final poses.
  SettleBodies();
  myTrailers.assign(trailers.begin(), trailers.end());
  // Only the request is removed. The poses stay, so the player can return to the same checkpoint
  // again.
  store.DeleteKey(keys::kCheckPoint);
}

std::vector<GameSaver::TrailerPlacement> GameSaver::PlaceTrailers(
    const std::vector<vehicle::ZVC_TruckTrailer*>& trailers) {
  const Store& store = world().store();
  std::vector<std::string> trailerNames;
  for (vehicle::ZVC_TruckTrailer* trailer : trailers) trailerNames.push_back(trailer->gameObject().name);
  const std::vector<bool> keyable = KeyableNames(trailerNames);
  std::vector<TrailerPlacement> placements;
  for (size_t t = 0; t < trailers.size(); ++t) {
    const std::optional<int> index = keyable[t] ? checkpoint::TrailerIndex(store, trailerNames[t]) : std::nullopt;
    if (!index) continue;  // not in the checkpoint: stays where the scene put it
    // With two trailers, only 0 and 1 are accepted. This also catches the -1 that stands for a
    // value that is not an int.
    if (*index < 0 || *index >= static_cast<int>(trailers.size())) {
      SceneWarning(*this, "trailer \"" + trailerNames[t] + "\" has checkpoint number " + std::to_string(*index) +
                              ", but the truck has " + std::to_string(trailers.size()) +
                              " trailers; it stays where the stage puts it");
      continue;
    }
    placements.push_back({&trailers[t]->transform(), checkpoint::ReadTrailer(store, *index)});
  }
  return placements;
}

// Gives each body its transform's new pose and clears its motion, so the truck and trailers start
// from rest.
void GameSaver::SettleBodies() {
  for (Rigidbody* body : Player->gameObject().GetComponentsInChildren<Rigidbody>()) {
    body->SetPosition(body->transform().position());
    body->SetRotation(body->transform().rotation());
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
  }
}

std::vector<vehicle::ZVC_TruckTrailer*> GameSaver::Trailers() const {
  if (!Player) return {};
  return Player->gameObject().GetComponentsInChildren<vehicle::ZVC_TruckTrailer>();
}

// Marks which names may be used as store keys. A trailer called "Money" would overwrite the
// player's money with its number, and two trailers sharing a name would share one entry. The first
// holder of a name keeps it: Box, Tank, Box gives true, true, false.
std::vector<bool> GameSaver::KeyableNames(const std::vector<std::string>& trailerNames) {
  std::vector<bool> keyable(trailerNames.size(), true);
  for (size_t i = 0; i < trailerNames.size(); ++i) {
    const std::string& name = trailerNames[i];
    std::string why;
    if (IsGameKey(name)) {
      why = "is one of the game's own store keys";
    } else {
      for (size_t j = 0; j < i && why.empty(); ++j)
        if (trailerNames[j] == name) why = "is taken by another trailer of the truck";
    }
    if (why.empty()) continue;
    keyable[i] = false;
    // This check runs on each write and restore, so the set limits the warning to one per name.
    if (refusedNames_.insert(name).second)
      SceneWarning(*this, "the trailer name \"" + name + "\" " + why + "; that trailer is left out of the checkpoint");
  }
  return keyable;
}

}  // namespace bw::game
