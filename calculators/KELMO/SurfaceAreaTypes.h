// KELMO's 27 types: the surface areas f of 25 simple solids of revolution, the sum of up to six areas, and
// the blank diameter D whose area is that sum.
#pragma once

#include "SolidTypes.h"

const calc::Program& surfaceAreaProgram();
