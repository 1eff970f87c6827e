#include "vehicle/ZVC_Settings.h"

#include "engine/core/PerWorld.h"

namespace bw::vehicle {

ZVC_Settings& ZVC_Settings::Instance(World& world) { return PerWorld<ZVC_Settings>::Of(world); }

}  // namespace bw::vehicle
