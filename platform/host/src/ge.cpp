// The geometry library. The one delicate piece is the length of an elliptic arc, an elliptic integral of
// the second kind with no closed form: it is integrated numerically in long double, so that the double it
// returns is right to its last digits.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "cad/ge.h"

AcGeTol AcGeContext::gTol;

const AcGeVector2d AcGeVector2d::kXAxis{1, 0};
const AcGeVector2d AcGeVector2d::kYAxis{0, 1};
const AcGePoint2d AcGePoint2d::kOrigin{0, 0};
const AcGeVector3d AcGeVector3d::kXAxis{1, 0, 0};
const AcGeVector3d AcGeVector3d::kYAxis{0, 1, 0};
const AcGeVector3d AcGeVector3d::kZAxis{0, 0, 1};
const AcGePoint3d AcGePoint3d::kOrigin{0, 0, 0};

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A direction perpendicular to a normal, chosen the way drawing files choose the x axis of an entity's
// own coordinate system (the "arbitrary axis" rule), so that arcs read from files keep their orientation.
AcGeVector3d perpendicularTo(const AcGeVector3d& normal) {
    const AcGeVector3d n = normal.normal();
    const AcGeVector3d axis = (std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64)
                                  ? AcGeVector3d::kYAxis.crossProduct(n)
                                  : AcGeVector3d::kZAxis.crossProduct(n);
    return axis.normal();
}

// Gauss-Kronrod 7-15 nodes and weights on [-1, 1], positive half (node 7 is the centre).
constexpr std::array<long double, 8> kKronrodNodes = {
    0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
    0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
    0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
    0.207784955007898467600689403773245L, 0.000000000000000000000000000000000L};
constexpr std::array<long double, 8> kKronrodWeights = {
    0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
    0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
    0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
    0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
// Gauss 7-point weights, for the Kronrod nodes 1, 3, 5 and the centre.
constexpr std::array<long double, 4> kGaussWeights = {
    0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
    0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};

// Sums many terms of one sign with the rounding errors carried along (Neumaier).
class CompensatedSum {
public:
    void add(long double value) {
        const long double sum = m_sum + value;
        m_carry += std::fabs(m_sum) >= std::fabs(value) ? (m_sum - sum) + value : (value - sum) + m_sum;
        m_sum = sum;
    }
    long double value() const { return m_sum + m_carry; }

private:
    long double m_sum = 0;
    long double m_carry = 0;
};

// The speed |d/dt (a cos t u + b sin t v)| of the ellipse's parametric form.
struct EllipseSpeed {
    long double a, b;    // radii
    long double ux, uy;  // unit major axis
    long double vx, vy;  // unit minor axis
    long double operator()(long double t) const {
        const long double s = -a * std::sin(t);
        const long double c = b * std::cos(t);
        return std::hypot(s * ux + c * vx, s * uy + c * vy);
    }
};

template <class F>
void integrateAdaptive(const F& f, long double from, long double to, int depth, CompensatedSum& sum) {
    const long double centre = (from + to) / 2;
    const long double half = (to - from) / 2;
    long double kronrod = kKronrodWeights[7] * f(centre);
    long double gauss = kGaussWeights[3] * f(centre);
    for (int i = 0; i < 7; ++i) {
        const long double dx = half * kKronrodNodes[i];
        const long double pair = f(centre - dx) + f(centre + dx);
        kronrod += kKronrodWeights[i] * pair;
        if (i % 2 == 1) gauss += kGaussWeights[i / 2] * pair;
    }
    kronrod *= half;
    gauss *= half;
    // For an analytic integrand the 15-point rule's error is far below its difference from the 7-point
    // one: a difference of 1e-11 leaves the long double result good beyond the last digit of a double.
    const bool converged = std::fabs(kronrod - gauss) <= 1e-11L * std::fabs(kronrod);
    if (converged || depth >= 60 || half <= 1e-30L) {
        sum.add(kronrod);
        return;
    }
    integrateAdaptive(f, from, centre, depth + 1, sum);
    integrateAdaptive(f, centre, to, depth + 1, sum);
}

// Within a quarter turn the speed of an ellipse whose radii differ much is that of a corner rounded off at
// one of the quarter's ends: near it, like sqrt(s^2 + r^2) at the distance s, r the ratio of the radii. A
// piece that steps over the rounding looks straight to both rules and is accepted, missing what the rounding
// adds (some r^2 of the length: 4e-12 for r = 1e-6). Cut at r, 4r, 16r, ... from both ends of the quarter,
// each part sees the curve on its own scale; within 2^-64 of the piece from an end, what the corner adds is
// below the last digit.
void integrateWithinQuarter(const EllipseSpeed& speed, long double quarterStart, long double from,
                            long double to, CompensatedSum& sum) {
    const long double quarter = std::numbers::pi_v<long double> / 2;
    const long double corner = std::min(speed.a, speed.b) / std::max(speed.a, speed.b);
    std::vector<long double> cuts{from, to};
    for (long double d = std::max(corner, std::ldexp(to - from, -64)); d < quarter / 2; d *= 4) {
        for (const long double cut : {quarterStart + d, quarterStart + quarter - d})
            if (cut > from && cut < to) cuts.push_back(cut);
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 1; i < cuts.size(); ++i) integrateAdaptive(speed, cuts[i - 1], cuts[i], 0, sum);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Vectors and segments

AcGeVector2d AcGeVector2d::normal() const {
    const double l = length();
    return l == 0 ? *this : AcGeVector2d(x / l, y / l);
}

double AcGeVector2d::angle() const {
    const double a = std::atan2(y, x);
    return a < 0 ? a + kTwoPi : a;
}

AcGeVector3d AcGeVector3d::normal() const {
    const double l = length();
    return l == 0 ? *this : *this / l;
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    const double a = length();
    const double b = v.length();
    if (a <= tol.equalVector() || b <= tol.equalVector()) return false;
    return crossProduct(v).length() / (a * b) <= tol.equalVector();
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeLineSeg3d::paramOf(const AcGePoint3d& point) const {
    const AcGeVector3d d = m_end - m_start;
    const double l2 = d.dotProduct(d);
    return l2 == 0 ? 0 : (point - m_start).dotProduct(d) / l2;
}

// ---------------------------------------------------------------------------------------------------------
// Circular arcs

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius)
    : AcGeCircArc3d(centre, normal, perpendicularTo(normal), radius, 0, kTwoPi) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAngle, double endAngle)
    : m_centre(centre),
      m_normal(normal.normal()),
      m_radius(radius),
      m_startAngle(startAngle),
      m_endAngle(endAngle) {
    // The reference direction is made to lie in the arc's plane.
    const AcGeVector3d inPlane = refVec - m_normal * refVec.dotProduct(m_normal);
    m_refVec = inPlane.isZeroLength() ? perpendicularTo(m_normal) : inPlane.normal();
    if (m_endAngle < m_startAngle) m_endAngle += kTwoPi * std::ceil((m_startAngle - m_endAngle) / kTwoPi);
}

AcGePoint3d AcGeCircArc3d::evalPoint(double angle) const {
    const AcGeVector3d side = m_normal.crossProduct(m_refVec);
    return m_centre + m_refVec * (m_radius * std::cos(angle)) + side * (m_radius * std::sin(angle));
}

// ---------------------------------------------------------------------------------------------------------
// Elliptic arcs

AcGeEllipArc2d::AcGeEllipArc2d(const AcGePoint2d& centre, const AcGeVector2d& majorAxis,
                               const AcGeVector2d& minorAxis, double majorRadius, double minorRadius,
                               double startAngle, double endAngle)
    : m_centre(centre),
      m_majorAxis(majorAxis.normal()),
      m_minorAxis(minorAxis.normal()),
      m_majorRadius(majorRadius),
      m_minorRadius(minorRadius),
      m_startAngle(startAngle),
      m_endAngle(endAngle) {
    if (m_endAngle < m_startAngle) m_endAngle += kTwoPi * std::ceil((m_startAngle - m_endAngle) / kTwoPi);
}

AcGePoint2d AcGeEllipArc2d::evalPoint(double param) const {
    return m_centre + m_majorAxis * (m_majorRadius * std::cos(param)) +
           m_minorAxis * (m_minorRadius * std::sin(param));
}

double AcGeEllipArc2d::paramOf(const AcGePoint2d& point, const AcGeTol& tol) const {
    if (point.isEqualTo(startPoint(), tol)) return m_startAngle;
    if (point.isEqualTo(endPoint(), tol)) return m_endAngle;
    // The point in the axes' own coordinates (the axes need not be perpendicular).
    const AcGeVector2d d = point - m_centre;
    const double det = m_majorAxis.x * m_minorAxis.y - m_majorAxis.y * m_minorAxis.x;
    if (det == 0 || m_majorRadius == 0 || m_minorRadius == 0) return m_startAngle;
    const double u = (d.x * m_minorAxis.y - d.y * m_minorAxis.x) / det;
    const double v = (m_majorAxis.x * d.y - m_majorAxis.y * d.x) / det;
    double t = std::atan2(v / m_minorRadius, u / m_majorRadius);
    t += kTwoPi * std::floor((m_startAngle - t) / kTwoPi);
    if (t < m_startAngle) t += kTwoPi;
    return t;
}

double AcGeEllipArc2d::length(double fromParam, double toParam, double) const {
    long double from = std::min(fromParam, toParam);
    long double to = std::max(fromParam, toParam);
    if (!std::isfinite(from) || !std::isfinite(to)) return std::numeric_limits<double>::quiet_NaN();
    const EllipseSpeed speed{std::fabs(static_cast<long double>(m_majorRadius)),
                             std::fabs(static_cast<long double>(m_minorRadius)),
                             m_majorAxis.x,
                             m_majorAxis.y,
                             m_minorAxis.x,
                             m_minorAxis.y};
    // The integrand's near-kinks (where one of the two terms vanishes) lie at multiples of a quarter turn:
    // integrating quarter by quarter keeps them at the pieces' ends, where the cuts of each quarter resolve
    // them.
    const long double quarter = std::numbers::pi_v<long double> / 2;
    CompensatedSum sum;
    long double start = from;
    long double step = std::floor(from / quarter) + 1;
    const long double turns = std::floor((to - from) / (4 * quarter));
    if (turns >= 1) {
        // Whole turns at once: many turns would otherwise mean many pieces.
        CompensatedSum turn;
        for (int q = 0; q < 4; ++q)
            integrateWithinQuarter(speed, q * quarter, q * quarter, (q + 1) * quarter, turn);
        sum.add(turns * turn.value());
        to -= turns * 4 * quarter;
    }
    while (start < to) {
        const long double end = std::min(to, step * quarter);
        if (end > start) integrateWithinQuarter(speed, (step - 1) * quarter, start, end, sum);
        start = end;
        step += 1;
    }
    return static_cast<double>(sum.value());
}
