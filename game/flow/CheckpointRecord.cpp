/*
 * Maps checkpoint poses to store keys and back, with one float per coordinate. The truck has fixed
 * keys, while a trailer is found in two steps: its object name gives a number, and that number
 * picks its pose keys. Reading does not judge the values, so callers test them with Sane before
 * use.
 */
#include "game/flow/CheckpointRecord.h"

#include <cmath>

#include "engine/platform/Store.h"
#include "game/common/StoreKeys.h"

namespace bw::game::checkpoint {

namespace {

void WriteVector(Store& store, const std::string& x, const std::string& y, const std::string& z, Vector3 v) {
  store.SetFloat(x, v.x);
  store.SetFloat(y, v.y);
  store.SetFloat(z, v.z);
}

Vector3 ReadVector(const Store& store, const std::string& x, const std::string& y, const std::string& z) {
  return {store.GetFloat(x), store.GetFloat(y), store.GetFloat(z)};
}

// The bound is inclusive on both sides: 100000 passes, -100001 fails, and so do NaN and the
// infinities.
bool Sane(float v) { return std::isfinite(v) && std::fabs(v) <= kLargestSane; }
bool Sane(Vector3 v) { return Sane(v.x) && Sane(v.y) && Sane(v.z); }

}  // namespace

void WriteTruck(Store& store, const SavedPose& pose) {
  WriteVector(store, keys::kPPX, keys::kPPY, keys::kPPZ, pose.position);
  WriteVector(store, keys::kPRX, keys::kPRY, keys::kPRZ, pose.angles);
}

// A trailer "Box" with index 1 writes Box = 1 and its pose under TPX1 to TRZ1, so it can be found
// by name even if the trailer order changes.
void WriteTrailer(Store& store, int index, const std::string& name, const SavedPose& pose) {
  store.SetInt(name, index);
  WriteVector(store, Numbered(keys::kTPX, index), Numbered(keys::kTPY, index), Numbered(keys::kTPZ, index),
              pose.position);
  WriteVector(store, Numbered(keys::kTRX, index), Numbered(keys::kTRY, index), Numbered(keys::kTRZ, index),
              pose.angles);
}

SavedPose ReadTruck(const Store& store) {
  return {ReadVector(store, keys::kPPX, keys::kPPY, keys::kPPZ), ReadVector(store, keys::kPRX, keys::kPRY, keys::kPRZ)};
}

SavedPose ReadTrailer(const Store& store, int index) {
  return {ReadVector(store, Numbered(keys::kTPX, index), Numbered(keys::kTPY, index), Numbered(keys::kTPZ, index)),
          ReadVector(store, Numbered(keys::kTRX, index), Numbered(keys::kTRY, index), Numbered(keys::kTRZ, index))};
}

std::optional<int> TrailerIndex(const Store& store, const std::string& name) {
  if (!store.HasKey(name)) return std::nullopt;
  // A float under the name reads as -1: no trailer's number.
  return store.FindInt(name).value_or(-1);
}

bool Sane(const SavedPose& pose) { return Sane(pose.position) && Sane(pose.angles); }

// GameSaver takes PPX as the sign of a saved checkpoint, so trailer keys left behind do not count
// as one.
void Drop(Store& store) {
  for (const char* key : {keys::kCheckPoint, keys::kPPX, keys::kPPY, keys::kPPZ, keys::kPRX, keys::kPRY, keys::kPRZ})
    store.DeleteKey(key);
}

}  // namespace bw::game::checkpoint
