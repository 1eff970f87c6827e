/*
 * Registers the route, lane and gate components with the fields data may set, and attaches a check
 * to the route so that a bad one is reported as an error while it is being read.
 */
#include "content/types/AutopilotTypes.h"

#include "game/flow/DriveLane.h"
#include "game/flow/StageRoute.h"

namespace bw::content {

void RegisterAutopilotTypes(TypeRegistry& types) {
  using game::StageRoute;
  types.Component<StageRoute>("StageRoute")
      .Field("waypoints", &StageRoute::waypoints)
      .Field("heavyDrive", &StageRoute::heavyDrive)
      .Field("speed", &StageRoute::speed)
      .Field("coolAt", &StageRoute::coolAt)
      .Field("coolHeat", &StageRoute::coolHeat)
      .Field("craneTree", &StageRoute::craneTree)
      .Field("craneReach", &StageRoute::craneReach)
      .Check([](const StageRoute& route, ReadContext& ctx) {
        // Problem returns an empty string for a usable route; other text becomes the error message
        // as it stands.
        if (std::string problem = route.Problem(); !problem.empty()) ctx.Error(problem);
      });
  types.Component<game::DriveLane>("DriveLane")
      .Field("speed", &game::DriveLane::speed)
      .Field("end", &game::DriveLane::end)
      .Field("gateEntries", &game::DriveLane::gateEntries);
  types.Component<game::LaneGate>("LaneGate").Field("lane", &game::LaneGate::lane);
}

}  // namespace bw::content
