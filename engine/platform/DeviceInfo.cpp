#include "engine/platform/DeviceInfo.h"

#include <unistd.h>

#include <algorithm>
#include <limits>
#include <thread>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace bw {

#if defined(__EMSCRIPTEN__)
namespace {
// A page sees only its own heap; the browser tells the device's memory (in GB, Chrome rounds it
// and stops at 8) and its processors, or nothing.
EM_JS(int, bw_device_memory_mb, (), {
  return (typeof navigator === 'object' && navigator.deviceMemory) ? Math.round(navigator.deviceMemory * 1024) : 0;
});
EM_JS(int, bw_device_processors, (), {
  return (typeof navigator === 'object' && navigator.hardwareConcurrency) ? navigator.hardwareConcurrency : 0;
});
}  // namespace
#endif

DeviceFigures DeviceInfo::FromSystem() {
  DeviceFigures f;
#if defined(__EMSCRIPTEN__)
  f.systemMemoryMB = bw_device_memory_mb();
  f.processorCount = std::max(1, bw_device_processors());
  if (f.systemMemoryMB > 0) return f;
#endif
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
    const long long mb = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    f.systemMemoryMB = static_cast<int>(std::min<long long>(mb, std::numeric_limits<int>::max()));
  }
  f.processorCount = std::max(1u, std::thread::hardware_concurrency());
  return f;
}

}  // namespace bw
