// The checks of the spherical-tank leg dialog CNu04. Each change handler first tests the signs, naming its
// own field when that is the one at fault, then the fit of the leg against the sphere.
#pragma once

#include "framework/FieldChecks.h"

namespace nu04 {

// The values as the checks see them, and the edits whose handlers run the checks.
enum Field { R, D, E, S };

// Half the chord of the sphere, R in radius, at the depth t below its surface: sqrt(t·(2R − t)).
double halfChord(double R, double t);

// What the handler of the field's edit tests, in order: the first that fails speaks.
const fieldchecks::HandlerCheck& check(Field handler);

}  // namespace nu04
