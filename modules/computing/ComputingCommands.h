// The computing commands: each shows its part's dialog and, when it ends with OK, echoes the inputs,
// computes the part, draws it in a drawing frame on the module's layers, writes the report and saves the
// drawing, in the order the command keeps.
#pragma once

// Round-top square-bottom transition.
void YRHEB04();
// Five-pointed star.
void YRHEA04();
// Helicoid plate by concentric arcs.
void YRMI01();
