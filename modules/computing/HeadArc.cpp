#include "HeadArc.h"

#include <cmath>
#include <utility>

#include "cad/ge.h"

double HeadArcLength(double diameter, double height, double ly, double lz) {
    const double a = diameter / 2;
    const double b = height;
    double t1 = std::acos(2 * ly / diameter);
    double t2 = std::acos(2 * lz / diameter);
    // The library's arc runs counter-clockwise from its start: from the right-hand point to the left-hand
    // one stays on the head, the other way round would run under the ellipse.
    if (t2 < t1) std::swap(t1, t2);
    const AcGeEllipArc2d arc(AcGePoint2d(0, 0), AcGeVector2d(1, 0), AcGeVector2d(0, 1), a, b, t1, t2);
    const double from = arc.paramOf(arc.startPoint());
    const double to = arc.paramOf(arc.endPoint());
    return arc.length(from, to);
}
