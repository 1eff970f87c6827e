#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace bw {
class Store;
}

namespace bw::game {

// A pose as the checkpoint keeps it: a position and Euler angles in degrees.
struct SavedPose {
  Vector3 position;
  Vector3 angles;
};

// The checkpoint's keys in the store: the truck's pose under "PPX".."PRZ", each trailer's number
// under its object name and its local pose under "TPX" + i .. "TRZ" + i.
namespace checkpoint {

// Positions and angles past this (in world units or degrees) come only from a broken store.
inline constexpr float kLargestSane = 100000.f;

void WriteTruck(Store& store, const SavedPose& pose);
void WriteTrailer(Store& store, int index, const std::string& name, const SavedPose& pose);
SavedPose ReadTruck(const Store& store);
SavedPose ReadTrailer(const Store& store, int index);
// The number stored under a trailer's name (-1 when it is not an int); nullopt when there is none.
std::optional<int> TrailerIndex(const Store& store, const std::string& name);
// Every value finite and within kLargestSane.
bool Sane(const SavedPose& pose);
// Forgets the checkpoint and any pending request to go back to it.
void Drop(Store& store);

}  // namespace checkpoint

}  // namespace bw::game
