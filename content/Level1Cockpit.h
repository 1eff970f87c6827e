#pragma once

namespace bw {
class Scene;
class Transform;
}  // namespace bw

namespace bw::content {

// The driving screen's gear knob with its label, the drive-mode switch and the heat-reset
// control. The knob sits in the gear panel, between the hint's start and end markers.
void BuildCockpitControls(Scene& scene, Transform& hud, Transform& gearPanel);

// What the truck carries: its instrument panel (temperature and rev bars, the speed number; the
// panel adds its own warning and mode texts and icons), the gauge needles in the cab, the exhaust
// smoke and the heat-reset service.
void FitOutTruck(Scene& scene);

}  // namespace bw::content
