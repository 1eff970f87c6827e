/*
 * Runs ParallelFor over a table of counts and minimum slice sizes, and checks that the slices are
 * non-empty, stay in bounds and together visit each index once. The callback may run on several
 * threads at once, so it counts through atomics, and the totals are read after ParallelFor has
 * returned.
 */
#include "engine/core/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace bw {
namespace {

struct SliceCase {
  std::string name;
  int count;
  int minPerSlice;
};

class ParallelForSlices : public ::testing::TestWithParam<SliceCase> {};

// Whatever the slicing, every index is visited exactly once and slices never overlap.
TEST_P(ParallelForSlices, VisitEveryIndexOnce) {
  const SliceCase& c = GetParam();
  // A negative count is clamped first: -3 cast straight to size_t would ask for an enormous
  // vector.
  std::vector<std::atomic<int>> visits(static_cast<size_t>(std::max(c.count, 0)));
  std::atomic<int> calls{0};
  ParallelFor(c.count, c.minPerSlice, [&](int from, int to) {
    ++calls;
    EXPECT_LE(0, from);
    EXPECT_LT(from, to);
    EXPECT_LE(to, c.count);
    for (int i = from; i < to; ++i) ++visits[static_cast<size_t>(i)];
  });
  for (int i = 0; i < c.count; ++i) {
    EXPECT_EQ(visits[static_cast<size_t>(i)], 1) << "index " << i;
  }
  // 31 items with a minimum of 16 fall short of the 32 that two slices need, so a single call is
  // required; for 129 the number of calls is left open.
  if (c.count <= 0) {
    EXPECT_EQ(calls, 0);
  } else if (c.count < 2 * c.minPerSlice) {
    EXPECT_EQ(calls, 1) << "too little work for a second thread";
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, ParallelForSlices,
                         ::testing::Values(SliceCase{"Nothing", 0, 4}, SliceCase{"Negative", -3, 4},
                                           SliceCase{"One", 1, 1}, SliceCase{"UnderTwoSlices", 31, 16},
                                           SliceCase{"UnevenSlices", 129, 16}, SliceCase{"ManyMoreThanCores", 10007, 1},
                                           SliceCase{"ZeroMinimum", 50, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bw
