#pragma once

namespace bw {
class Component;
class World;
}  // namespace bw

namespace bw::game {

class ZVC_CarControllerV3;

// The truck controller on the active object tagged "Player", or null.
ZVC_CarControllerV3* PlayerTruck(World& world);
// The truck controller on the root of the component's hierarchy (cab gauges, the instrument
// panel and the exhaust live inside the truck), or null.
ZVC_CarControllerV3* TruckAtRoot(const Component& part);

}  // namespace bw::game
