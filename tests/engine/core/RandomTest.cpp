/*
 * Checks the seeded random source: equal seeds repeat a sequence, integer ranges leave out their
 * maximum, and float ranges include both ends. Fixed seeds make each run draw the same numbers, so
 * the statistical checks give the same result every time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

TEST(RandomSeeds, SameSeedSameSequence) {
  // Mixes integer, float and unit draws, so the sequences match only if each kind advances the
  // generator alike: 200 rounds give 600 values.
  auto draw = [](Random& r) {
    std::vector<float> out;
    for (int i = 0; i < 200; ++i) {
      out.push_back(static_cast<float>(r.Range(0, 1000)));
      out.push_back(r.Range(-5.f, 5.f));
      out.push_back(r.value());
    }
    return out;
  };
  Random a(42), b(42), c(43);
  auto first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));
  // Reseeding must rewind a generator that has already been drawn from.
  a.Seed(42);
  EXPECT_EQ(first, draw(a));

  // A world draws from its own seeded source.
  test::TestWorld w1(":memory:", 7), w2(":memory:", 7);
  EXPECT_EQ(draw(w1->random()), draw(w2->random()));
}

TEST(RandomInts, RangeExcludesTheMaximumAndCoversTheRest) {
  struct Case {
    int min, max;
  };
  for (Case c : {Case{0, 10}, Case{-3, 4}, Case{5, 6}, Case{-1000000, 1000000}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    Random r(9);
    std::map<int, int> seen;
    for (int i = 0; i < 100000; ++i) {
      int v = r.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++seen[v];
    }
    long span = static_cast<long>(c.max) - c.min;
    // 100000 draws cannot cover a span of 2000000, so wide ranges get the bounds check alone. For
    // 0..10 each value is expected 10000 times, give or take 1000.
    if (span > 100) continue;
    EXPECT_EQ(seen.size(), static_cast<size_t>(span));
    for (auto [value, count] : seen) EXPECT_NEAR(count, 100000.0 / span, 100000.0 / span * 0.1) << value;
  }
}

TEST(RandomInts, EmptyOrReversedRangeGivesTheMinimum) {
  Random r(1);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(7, 3), 7);
  for (int i = 0; i < 1000; ++i) {
    // The width of this range does not fit in an int, so a plain max - min would overflow.
    int v = r.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

// Index of the first draw of value() from `seed` that gives `target`.
long FirstDrawOf(unsigned long long seed, float target) {
  // Gives -1 if the target does not come up within the limit, which the caller asserts against
  // before using the index.
  Random r(seed);
  for (long i = 0; i < 200'000'000; ++i)
    if (r.value() == target) return i;
  return -1;
}

TEST(RandomFloats, BothEndsOfTheRangeComeUp) {
  // Seed 78 reaches both ends within a million draws; the search does not depend on it.
  const unsigned long long seed = 78;
  const long one = FirstDrawOf(seed, 1.f), zero = FirstDrawOf(seed, 0.f);
  ASSERT_GE(one, 0);
  ASSERT_GE(zero, 0);
  struct Case {
    float min, max;
  };
  for (Case c : {Case{0, 1}, Case{0.1f, 0.7f}, Case{-384.326599f, 778.473145f}, Case{-853.360046f, 193.947754f},
                 Case{5, 2}, Case{-1e-3f, 1e6f}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    Random atOne(seed), atZero(seed);
    // Stops just short of the draw that was found, so the Range call below consumes exactly that
    // one. This relies on Range and value() taking their numbers from the same sequence.
    for (long i = 0; i < one; ++i) atOne.value();
    for (long i = 0; i < zero; ++i) atZero.value();
    // A draw of 1 must give max exactly, without rounding error, and also when the range is
    // reversed: for 5 to 2 it gives 2, and a draw of 0 gives 5.
    EXPECT_EQ(atOne.Range(c.min, c.max), c.max);
    EXPECT_EQ(atZero.Range(c.min, c.max), c.min);
  }
}

TEST(RandomFloats, DrawsStayWithinTheRange) {
  struct Case {
    float min, max;
  };
  Random r(3);
  EXPECT_EQ(r.Range(0.f, 0.f), 0.f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  for (Case c : {Case{0, 1}, Case{-1, 1}, Case{1000, 1000.5f}, Case{3, -3}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    // Each starts at the opposite end, so the first draw replaces both. For -1 to 1 the extremes
    // must end up below -0.98 and above 0.98.
    float least = hi, most = lo;
    for (int i = 0; i < 100000; ++i) {
      float v = r.Range(c.min, c.max);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      least = std::min(least, v);
      most = std::max(most, v);
    }
    // Spread over the whole range, not bunched at one end.
    EXPECT_LT(least, lo + (hi - lo) * 0.01f);
    EXPECT_GT(most, hi - (hi - lo) * 0.01f);
  }
}

}  // namespace
}  // namespace bw
