// The checks of the tube-on-frustum dialog CDlgBo07, and the geometry its bounds come from.
#pragma once

#include "framework/FieldChecks.h"

namespace bo07 {

// The values as the checks see them.
enum Field { D, d, H, h, r, beta, L, N };

// The bounds on h that the tube's radius and angle allow in the frustum; the warnings quote them. hmax is
// evaluated at the given h, as the warning has always shown it.
struct Bounds {
    double halfApexAngle;  // a, radians
    double hmax;
    double hmin;
};

// D > d: the frustum narrows upwards. β in degrees.
Bounds bounds(double D, double d, double H, double r, double h, double beta);

// The nine tests of CDlgBo07 in their order: the first that fails speaks, whichever field changed. Two
// quote a bound, formatted in the C locale.
const fieldchecks::HandlerCheck& check();

}  // namespace bo07
