/*
 * Checks the machine's memory and processor figures against the kernel's own, then that figures
 * overridden through one World's DeviceInfo are the ones read back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/DeviceInfo.h"

namespace bw {
namespace {

// The kernel's own figure, to check the one read through sysconf against.
long MemTotalMB() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    std::istringstream fields(line);
    std::string name;
    long kb = 0;
    // A line such as "MemTotal: 16384000 kB" parses into the name and 16384000, giving 16000 MB.
    if (fields >> name >> kb && name == "MemTotal:") return kb / 1024;
  }
  // Reached when the file or the line is absent; the caller's ASSERT_GT then fails the test.
  return -1;
}

TEST(DeviceInfo, ReadsThisMachinesMemoryAndProcessorsAndNoGraphicsMemoryWithoutAContext) {
  const DeviceFigures f = DeviceInfo::FromSystem();
  const long kernel = MemTotalMB();
  ASSERT_GT(kernel, 0);
  // One megabyte of slack allows for whole-megabyte rounding.
  EXPECT_NEAR(f.systemMemoryMB, kernel, 1);
  EXPECT_GE(f.processorCount, 1);
  EXPECT_EQ(f.graphicsMemoryMB, 0);
}

TEST(DeviceInfo, TestFiguresReplaceTheMachinesAndGraphicsMemoryNeverGoesNegative) {
  World world;
  DeviceInfo& info = DeviceInfo::Of(world);
  info.Override({2048, 1024, 2});
  EXPECT_EQ(DeviceInfo::Of(world).figures().systemMemoryMB, 2048);
  EXPECT_EQ(DeviceInfo::Of(world).figures().processorCount, 2);
  info.SetGraphicsMemory(-5);
  EXPECT_EQ(info.figures().graphicsMemoryMB, 0);
}

}  // namespace
}  // namespace bw
