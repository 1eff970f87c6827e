#include "engine/platform/DeviceInfo.h"

#include <unistd.h>

#include <algorithm>
#include <limits>
#include <thread>

namespace bw {

DeviceFigures DeviceInfo::FromSystem() {
  DeviceFigures f;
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
