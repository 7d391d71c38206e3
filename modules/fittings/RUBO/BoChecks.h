// The checks of the tube-into-cone dialogs CDlgBO06 and CDlgBO08, which share them.
#pragma once

#include "framework/FieldChecks.h"

namespace conetube {

// The values as the checks see them; N is not tested.
enum Field { D, d, H, h, r, N };

// How far the tube, r in radius, reaches up and down the frustum's side: r·sin a, a being the half apex
// angle of the frustum's cone.
double reach(double D, double d, double H, double r);

// The eight tests of both dialogs in their order: the first that fails speaks, whichever field changed.
const fieldchecks::HandlerCheck& check();

}  // namespace conetube
