#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The middle of a benchmark's timings: one slow iteration (a page fault, a context switch) moves
// it no more than a fast one.
inline double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace bench
