#pragma once

#include "engine/core/Math.h"

namespace bw {

// What an accelerometer at rest reads for a device orientation given as the Euler angles of
// browsers' device-orientation events (degrees; intrinsic z-x'-y'': alpha about the screen's
// normal, beta about x', gamma about y''). The reading is in SDL's accelerometer axes (m/s², x to
// the right and y to the top of the device in portrait, +g upwards), so a browser's tilt can take
// the path a native accelerometer's does. Alpha, a compass heading about the vertical, changes
// nothing and is not asked for.
Vector3 OrientationGravity(double betaDegrees, double gammaDegrees);

}  // namespace bw
