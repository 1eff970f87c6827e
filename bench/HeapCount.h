#pragma once

// Counts the heap: allocations made, bytes in use and their peak, so memory is a figure rather
// than a guess. It replaces the global new and delete, so include it in the one source file of a
// benchmark executable only.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> allocations{0};
inline std::atomic<long long> heapNow{0};
inline std::atomic<long long> heapPeak{0};

inline void TrackHeap(long long delta) {
  const long long now = heapNow.fetch_add(delta, std::memory_order_relaxed) + delta;
  long long peak = heapPeak.load(std::memory_order_relaxed);
  while (now > peak && !heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
}  // namespace bench

// Kept out of line: inlined into callers, GCC pairs the free below with the new it sees there and
// warns of a mismatch that is not one.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // The size rides in front of the block so delete can count it back.
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (!block) throw std::bad_alloc();
  *block = size;
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  bench::TrackHeap(static_cast<long long>(size));
  return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept {
  if (!p) return;
  auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
  bench::TrackHeap(-static_cast<long long>(*block));
  std::free(block);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
