// KELDA's 32 solid types: the blank diameter D of a drawn part, from the equal areas of the blank and of
// the part at its neutral layer.
#pragma once

#include "SolidTypes.h"

const calc::Program& blankDiameterProgram();
