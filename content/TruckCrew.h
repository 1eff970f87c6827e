#pragma once

namespace bw {
class GameObject;
}

namespace bw::content {

// Seats the driver (tagged "Driver": hands on the wheel, reaching for the gear knob and the crane
// crank) and his passenger (bracing against the dashboard as the truck brakes) in the truck's cab.
void SeatTruckCrew(GameObject& truck);

}  // namespace bw::content
