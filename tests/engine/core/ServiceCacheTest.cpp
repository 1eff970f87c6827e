/*
 * Checks that service lookups and per-world values belong to one World each, even when a new World
 * takes over the address of a destroyed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/PerWorld.h"
#include "engine/core/ServiceCache.h"
#include "engine/core/World.h"

namespace bw {
namespace {

struct Marked : WorldService {
  explicit Marked(int m) : mark(m) {}
  int mark;
};

World* Make(std::optional<World>& slot, int mark) {
  slot.emplace(WorldOptions{":memory:", 1, false, false});
  slot->AddService(std::make_unique<Marked>(mark));
  return &*slot;
}

TEST(CachedService, EachWorldGetsItsOwn) {
  std::optional<World> a, b;
  Make(a, 1);
  Make(b, 2);
  // The second round asks again after the other world's lookup, so an answer remembered for one
  // world must not turn up for the other.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(CachedService<Marked>(*a)->mark, 1) << "round " << round;
    EXPECT_EQ(CachedService<Marked>(*b)->mark, 2) << "round " << round;
  }
}

TEST(CachedService, AWorldMadeWhereADeadOneLivedFindsItsOwn) {
  std::optional<World> slot;
  World* first = Make(slot, 1);
  ASSERT_EQ(CachedService<Marked>(*first)->mark, 1);
  slot.reset();
  slot.emplace(WorldOptions{":memory:", 1, false, false});
  // An optional builds its value in its own storage, so both worlds have one address, and a cache
  // keyed by address alone would hand back the dead world's service.
  ASSERT_EQ(&*slot, first) << "the new world should stand where the old one did";
  EXPECT_EQ(CachedService<Marked>(*slot), nullptr) << "it has none yet";
  slot->AddService(std::make_unique<Marked>(2));
  EXPECT_EQ(CachedService<Marked>(*slot)->mark, 2);
}

TEST(CachedService, PerWorldValuesStayApart) {
  std::optional<World> a, b;
  Make(a, 1);
  Make(b, 2);
  PerWorld<int>::Of(*a) = 10;
  PerWorld<int>::Of(*b) = 20;
  EXPECT_EQ(PerWorld<int>::Of(*a), 10);
  EXPECT_EQ(PerWorld<int>::Of(*b), 20);
}

}  // namespace
}  // namespace bw
