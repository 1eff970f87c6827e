#pragma once

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace bw {

// Runs body(begin, end) over [0, count) in contiguous slices, one thread a slice, the calling
// thread taking the first. For pure work whose pieces touch disjoint data (the pixels of a
// generated picture): what it makes is the same whatever the slicing. Work too small to pay for a
// thread (fewer than two slices of minPerSlice) runs in place, as it does where there are no
// threads (a browser build without them) or none can be started.
template <class Body>
void ParallelFor(int count, int minPerSlice, const Body& body) {
  if (count <= 0) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  const int slices = 1;
  (void)minPerSlice;
#else
  constexpr int kMostSlices = 8;  // past this, starting threads costs more than it saves
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int slices = std::clamp(count / std::max(minPerSlice, 1), 1, std::min(cores, kMostSlices));
#endif
  if (slices <= 1) {
    body(0, count);
    return;
  }
  const auto edge = [&](int slice) { return static_cast<int>(static_cast<long long>(count) * slice / slices); };
  // Joined however this call is left, so no helper outlives the body and the slicing it reads.
  struct Helpers {
    std::vector<std::thread> threads;
    ~Helpers() {
      for (std::thread& t : threads) t.join();
    }
  } helpers;
  helpers.threads.reserve(static_cast<size_t>(slices - 1));
  int inPlaceFrom = slices;  // slices no thread could be started for run here
  for (int s = 1; s < slices; ++s) {
    try {
      helpers.threads.emplace_back([&body, &edge, s] { body(edge(s), edge(s + 1)); });
    } catch (const std::system_error&) {
      inPlaceFrom = s;
      break;
    }
  }
  body(edge(0), edge(1));
  if (inPlaceFrom < slices) body(edge(inPlaceFrom), edge(slices));
}

}  // namespace bw
