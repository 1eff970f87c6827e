#pragma once

#include "engine/core/World.h"

namespace bw {

// What the device offers, in the figures a quality pick needs.
struct DeviceFigures {
  int systemMemoryMB = 0;
  int graphicsMemoryMB = 0;  // 0 when no GL context tells (headless, or a driver that keeps it)
  int processorCount = 1;
};

// The device the game runs on: memory and processors as the OS reports them, graphics memory as
// the window's GL context reports it once there is one. Tests put in figures of their own.
class DeviceInfo : public WorldService {
 public:
  static DeviceInfo& Of(World& world) { return world.FindOrAddService<DeviceInfo>(); }

  DeviceInfo() : figures_(FromSystem()) {}

  const DeviceFigures& figures() const { return figures_; }
  void Override(const DeviceFigures& figures) { figures_ = figures; }
  void SetGraphicsMemory(int megabytes) { figures_.graphicsMemoryMB = megabytes > 0 ? megabytes : 0; }

  // Memory and processors of this machine; graphics memory 0.
  static DeviceFigures FromSystem();

 private:
  DeviceFigures figures_;
};

}  // namespace bw
