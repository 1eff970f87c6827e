#pragma once

#include <cstddef>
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
  // Bullet keeps points a little apart from touching; closer than this (metres) counts as a new
  // contact.
  static constexpr float kTouchDistance = 0.01f;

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
  struct Pair {
    ContactEvent event;
    bool trigger;
    int collectedIn;  // which Collect call found it
  };
  // Pairs in the order found, so events come in a repeatable order, with an open-addressed
  // index by key. Clearing keeps every buffer (the pairs' point lists too), so a step in which
  // no more pairs touch than before allocates nothing.
  class PairSet {
   public:
    bool Contains(const Key& k) const { return Find(k) != kNone; }
    // The pair's place in `pairs`, or kNone.
    size_t Find(const Key& k) const;
    // A new pair for `k` (not already in the set), reusing a cleared slot's storage.
    Pair& Add(const Key& k);
    Pair& at(size_t i) { return pairs_[i]; }
    size_t size() const { return count_; }
    void Clear();

    static constexpr size_t kNone = static_cast<size_t>(-1);

   private:
    struct Slot {
      Key key{};
      size_t pair = 0;
      unsigned stamp = 0;  // a slot is in use when its stamp is the set's current one
    };
    size_t SlotOf(const Key& k) const;
    void Grow();

    std::vector<Pair> pairs_;
    size_t count_ = 0;
    std::vector<Slot> slots_;
    unsigned stamp_ = 1;
  };
  static Key KeyOf(const Collider& a, const Collider& b);

  PairSet current_, previous_;
  int collects_ = 0;
};

}  // namespace bw
