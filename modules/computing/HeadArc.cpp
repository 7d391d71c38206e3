#include "HeadArc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cad/ge.h"

namespace {

// The parameter of the outline's point at the distance from the centre line. A distance that passed the
// dialog's check can lie a rounding error beyond the head's end (its inputs read back with 15 digits after
// a calculation): that end it is.
double ParameterAt(double distance, double diameter) {
    return std::acos(std::clamp(2 * distance / diameter, -1.0, 1.0));
}

}  // namespace

double HeadArcLength(double diameter, double height, double ly, double lz) {
    const double a = diameter / 2;
    const double b = height;
    double t1 = ParameterAt(ly, diameter);
    double t2 = ParameterAt(lz, diameter);
    // The library's arc runs counter-clockwise from its start: from the right-hand point to the left-hand
    // one stays on the head, the other way round would run under the ellipse.
    if (t2 < t1) std::swap(t1, t2);
    const AcGeEllipArc2d arc(AcGePoint2d(0, 0), AcGeVector2d(1, 0), AcGeVector2d(0, 1), a, b, t1, t2);
    const double from = arc.paramOf(arc.startPoint());
    const double to = arc.paramOf(arc.endPoint());
    return arc.length(from, to);
}
