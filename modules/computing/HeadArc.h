// The length of an arc of an elliptical head, measured by the host's geometry library wherever its double
// parameters can hold the arc.
#pragma once

// The head is the upper half of an ellipse of width `diameter` (the major axis) and height `height` (the
// semi-minor axis); the arc runs between the points of the outline whose distances from the centre line are
// ly and lz (positive to the right, negative to the left). Whichever of the two lies further right, the arc
// is the one of the head between them: the same length with the two swapped. Right to about 1e-14 of
// itself for any head of doubles; infinite when the length passes the largest double.
double HeadArcLength(double diameter, double height, double ly, double lz);
