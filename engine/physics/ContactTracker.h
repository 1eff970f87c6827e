#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/physics/ContactEvent.h"

class btCollisionDispatcher;

namespace bw {

class ColliderLookup;

// Finds trigger and collision events in one pass over Bullet's contact pairs: the pairs that
// touch in this fixed step (in any of its substeps) are compared with those of the last one.
// A pair starts touching within a small distance and keeps touching while Bullet keeps any
// contact point for it, so a resting body does not flicker in and out.
class ContactTracker {
 public:
  // After each substep.
  void Collect(btCollisionDispatcher& dispatcher, const ColliderLookup& lookup);
  // After the last substep: enters for new pairs, exits for triggers that stopped touching.
  // Exits are only sent while both colliders are still in the simulation.
  std::vector<ContactEvent> FinishStep();

 private:
  struct Key {
    unsigned long long low, high;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<unsigned long long>()(k.low * 1000003ull ^ k.high); }
  };
  struct Pair {
    ContactEvent event;
    bool trigger;
    int collectedIn;  // which Collect call found it
  };
  struct PairSet {
    std::vector<Pair> pairs;  // in the order found, so events come in a repeatable order
    std::unordered_map<Key, size_t, KeyHash> index;
    bool Contains(const Key& k) const { return index.count(k) != 0; }
    void Clear() {
      pairs.clear();
      index.clear();
    }
  };
  static Key KeyOf(const Collider& a, const Collider& b);

  PairSet current_, previous_;
  int collects_ = 0;
};

}  // namespace bw
