#include "HeadArc.h"

#include <algorithm>
#include <cmath>

#include "cad/ge.h"

namespace {

// The arc is measured on one side of the head at a time, in long double, whose range no quotient of two
// doubles leaves: an end a subnormal distance from the crown of a huge head keeps its digits.
//
// A point of the side at the distance x from the centre line has the parameter p from the crown (x = a sin p,
// y = b cos p), or equally p from the rim, the side's end at x = a (x = a cos p, y = b sin p); measured from
// the nearer of the two, the parameter keeps its digits where the outline turns sharply (at the rim of a flat
// head, at the crown of a tall one).
struct End {
    long double sine, cosine;  // of the parameter from the crown
    long double fromCrown() const { return std::atan2(sine, cosine); }
    long double fromRim() const { return std::atan2(cosine, sine); }
};

// The end at the distance x from the centre line, on a head of half width a. 1 - sine is (a - x) / a, a
// difference that is exact where it is small, so the cosine keeps its digits near the rim.
End EndAt(long double x, long double a) {
    const long double sine = x / a;
    return {sine, std::sqrt((a - x) / a * (1 + sine))};
}

// The parameter from the end nearer the crown to the other, without the cancellation of subtracting the two
// parameters: sin(q - p) = (sin q - sin p)(sin q + sin p) / (sin q cos p + sin p cos q).
long double Spread(const End& near, const End& far, long double sineDifference) {
    const long double sum = near.sine + far.sine;
    const long double sine =
        sum == 0 ? 0 : sineDifference * (sum / (far.sine * near.cosine + near.sine * far.cosine));
    return std::atan2(sine, near.cosine * far.cosine + near.sine * far.sine);
}

// The outline from one vertex, (alongRadius cos p, acrossRadius sin p), and the length of its arc between two
// parameters.
struct Frame {
    long double alongRadius, acrossRadius;

    long double speed(long double p) const {
        return std::hypot(alongRadius * std::sin(p), acrossRadius * std::cos(p));
    }

    // Measured by the host's geometry library on the head brought to a size near 1: a power of two scales
    // exactly, so neither a subnormal nor a huge head loses digits. The arc's own end angles are its ends'
    // parameters; taken back from its end points through the library's tolerance (1e-10), a short arc or a
    // small head would lose its end.
    long double libraryLength(long double from, long double to) const {
        const int exponent = std::ilogb(std::max(alongRadius, acrossRadius));
        const AcGeEllipArc2d arc(AcGePoint2d(0, 0), AcGeVector2d(1, 0), AcGeVector2d(0, 1),
                                 static_cast<double>(std::scalbn(alongRadius, -exponent)),
                                 static_cast<double>(std::scalbn(acrossRadius, -exponent)),
                                 static_cast<double>(from), static_cast<double>(to));
        return std::scalbn(static_cast<long double>(arc.length(arc.startAng(), arc.endAng())), exponent);
    }

    // An arc much shorter than its distance from either vertex, where the speed is smooth on the arc's own
    // scale: three-point Gauss-Legendre over the spread itself, which two parameters as doubles, each rounded
    // on the scale of its distance from the vertex, could not give to the digit.
    long double shortArcLength(long double from, long double spread) const {
        const long double node = std::sqrt(0.6L) * spread / 2, centre = from + spread / 2;
        return spread / 18 * (5 * speed(centre - node) + 8 * speed(centre) + 5 * speed(centre + node));
    }
};

// Within 2^-40 of the crown, sin p and cos p are p and 1 to the precision of a long double, and the length is
// the integral of sqrt(a^2 + (b^2 - a^2) p^2), in closed form: the parameters could be too small for a
// double.
long double FromCrownInClosedForm(long double a, long double b, long double p) {
    const long double rise = (b - a) * (b + a);
    if (rise <= 0 || p == 0) return a * p;
    const long double q = p * std::sqrt(rise) / a;
    return a * p / 2 * (std::sqrt(1 + q * q) + std::asinh(q) / q);
}

// The arc of one side of the head between the points at distances u <= v from the centre line. A distance
// that passed the dialog's check can lie a rounding error beyond the rim (its inputs read back with 15 digits
// after a calculation): the rim it is.
long double SideArcLength(double diameter, double height, double u, double v) {
    const long double a = static_cast<long double>(diameter) / 2, b = height;
    const long double nearX = std::min<long double>(u, a), farX = std::min<long double>(v, a);
    const End near = EndAt(nearX, a), far = EndAt(farX, a);
    const long double spread = Spread(near, far, (farX - nearX) / a);
    if (spread == 0) return 0;
    const long double fromCrown = near.fromCrown(), fromRim = far.fromRim();
    const bool nearerTheCrown = fromCrown <= fromRim;
    const Frame frame = nearerTheCrown ? Frame{b, a} : Frame{a, b};
    const long double from = nearerTheCrown ? fromCrown : fromRim;
    if (spread < from / 64) return frame.shortArcLength(from, spread);
    if (nearerTheCrown && from + spread < 0x1p-40L)
        return FromCrownInClosedForm(a, b, from + spread) - FromCrownInClosedForm(a, b, from);
    return frame.libraryLength(from, from + spread);
}

}  // namespace

double HeadArcLength(double diameter, double height, double ly, double lz) {
    // The head is symmetric about its centre line: an arc across it is the two arcs from the crown.
    const double u = std::fabs(ly), v = std::fabs(lz);
    const long double length =
        (ly < 0) != (lz < 0) ? SideArcLength(diameter, height, 0, u) + SideArcLength(diameter, height, 0, v)
                             : SideArcLength(diameter, height, std::min(u, v), std::max(u, v));
    return static_cast<double>(length);
}
