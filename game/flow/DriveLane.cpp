/*
 * Adds each truck entry to the gate's lane, if one is set.
 */
#include "game/flow/DriveLane.h"

#include "game/flow/StageReport.h"

namespace bw::game {

void LaneGate::OnTriggerEnter(Collider& other) {
  if (DriveLane* l = lane.get(); l && IsTruck(other)) ++l->gateEntries;
}

}  // namespace bw::game
