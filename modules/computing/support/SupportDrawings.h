// The drawings the computing module inserts and the host's search finds in the Support/ folder, made at
// build time with the host's own drawing code: support_drawing NAME PATH writes the one named.
#pragma once

#include "cadhost/drawing.h"

// "RUmi01": the helicoid's label.
cadhost::Drawing LabelDrawing();
// "mark": the lofting tool's mark.
cadhost::Drawing MarkDrawing();
