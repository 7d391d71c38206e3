// The geometry library: points, vectors, line segments, circular and elliptic arcs. Plain values.
#pragma once

#include <cmath>

// Tolerances of comparisons: points closer than equalPoint are equal; vectors whose directions differ by
// less than equalVector are parallel.
class AcGeTol {
public:
    AcGeTol() = default;
    double equalPoint() const { return m_equalPoint; }
    double equalVector() const { return m_equalVector; }
    void setEqualPoint(double value) { m_equalPoint = value; }
    void setEqualVector(double value) { m_equalVector = value; }

private:
    double m_equalPoint = 1e-10;
    double m_equalVector = 1e-12;
};

struct AcGeContext {
    static AcGeTol gTol;  // the default tolerance
};

class AcGeVector2d {
public:
    AcGeVector2d() = default;
    AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    double length() const { return std::hypot(x, y); }
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    AcGeVector2d normal() const;  // this vector scaled to length 1; the zero vector stays zero
    double angle() const;         // angle from the x axis, in [0, 2pi)

    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    AcGeVector2d operator-() const { return {-x, -y}; }

    double x = 0, y = 0;
    static const AcGeVector2d kXAxis, kYAxis;
};

class AcGePoint2d {
public:
    AcGePoint2d() = default;
    AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    double distanceTo(const AcGePoint2d& p) const { return std::hypot(p.x - x, p.y - y); }
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(p) <= tol.equalPoint();
    }

    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }

    double x = 0, y = 0;
    static const AcGePoint2d kOrigin;
};

class AcGeVector3d {
public:
    AcGeVector3d() = default;
    AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    AcGeVector3d normal() const;  // this vector scaled to length 1; the zero vector stays zero
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    double angleTo(const AcGeVector3d& v) const;  // in [0, pi]

    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGeVector3d operator-() const { return {-x, -y, -z}; }

    double x = 0, y = 0, z = 0;
    static const AcGeVector3d kXAxis, kYAxis, kZAxis;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) {
    return v * s;
}

class AcGePoint3d {
public:
    AcGePoint3d() = default;
    AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    double distanceTo(const AcGePoint3d& p) const { return (p - *this).length(); }
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(p) <= tol.equalPoint();
    }
    AcGeVector3d asVector() const { return {x, y, z}; }

    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
    // Exact equality is rarely what geometry wants; this is the tolerance equality, as the library's own.
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }

    double x = 0, y = 0, z = 0;
    static const AcGePoint3d kOrigin;
};

// The segment from start to end; parameter 0 at the start, 1 at the end.
class AcGeLineSeg3d {
public:
    AcGeLineSeg3d() = default;
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

    AcGePoint3d startPoint() const { return m_start; }
    AcGePoint3d endPoint() const { return m_end; }
    AcGePoint3d midPoint() const { return evalPoint(0.5); }
    AcGeVector3d direction() const { return m_end - m_start; }
    double length() const { return m_start.distanceTo(m_end); }
    double length(double fromParam, double toParam) const {
        return std::fabs(toParam - fromParam) * length();
    }
    // The point at a parameter: the fraction of the way from start to end (outside [0, 1] on the line).
    AcGePoint3d evalPoint(double param) const { return m_start + (m_end - m_start) * param; }
    double paramOf(const AcGePoint3d& point) const;  // of the point's projection on the line
    void set(const AcGePoint3d& start, const AcGePoint3d& end) { m_start = start, m_end = end; }

private:
    AcGePoint3d m_start, m_end;
};

// A circular arc about centre in the plane through it normal to normal, from startAngle to endAngle
// counter-clockwise seen against the normal, angles measured from refVec (radians).
class AcGeCircArc3d {
public:
    AcGeCircArc3d() = default;
    AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius);  // a full circle
    AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                  double radius, double startAngle, double endAngle);

    AcGePoint3d center() const { return m_centre; }
    AcGeVector3d normal() const { return m_normal; }
    AcGeVector3d refVec() const { return m_refVec; }
    double radius() const { return m_radius; }
    double startAng() const { return m_startAngle; }
    double endAng() const { return m_endAngle; }
    AcGePoint3d evalPoint(double angle) const;
    AcGePoint3d startPoint() const { return evalPoint(m_startAngle); }
    AcGePoint3d endPoint() const { return evalPoint(m_endAngle); }
    double length() const { return m_radius * (m_endAngle - m_startAngle); }

private:
    AcGePoint3d m_centre;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeVector3d m_refVec = AcGeVector3d::kXAxis;
    double m_radius = 0;
    double m_startAngle = 0;
    double m_endAngle = 0;
};

// An arc of the ellipse centre + majorRadius cos(t) majorAxis + minorRadius sin(t) minorAxis. Parameters
// are the angles t of that form (not the polar angles of the points). The arc runs counter-clockwise from
// startAngle to endAngle: an end angle below the start angle is taken a turn later. Either radius may be the
// larger one.
class AcGeEllipArc2d {
public:
    AcGeEllipArc2d() = default;
    AcGeEllipArc2d(const AcGePoint2d& centre, const AcGeVector2d& majorAxis, const AcGeVector2d& minorAxis,
                   double majorRadius, double minorRadius, double startAngle, double endAngle);

    AcGePoint2d center() const { return m_centre; }
    AcGeVector2d majorAxis() const { return m_majorAxis; }
    AcGeVector2d minorAxis() const { return m_minorAxis; }
    double majorRadius() const { return m_majorRadius; }
    double minorRadius() const { return m_minorRadius; }
    double startAng() const { return m_startAngle; }
    double endAng() const { return m_endAngle; }

    AcGePoint2d evalPoint(double param) const;
    AcGePoint2d startPoint() const { return evalPoint(m_startAngle); }
    AcGePoint2d endPoint() const { return evalPoint(m_endAngle); }
    // The parameter of a point on the arc, within [startAng, endAng]; a point at the start gives startAng.
    double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    // The length of the ellipse between two parameters, whichever comes first, to the precision of a
    // double (the tolerance is accepted for the call's shape; the result is as exact as the type allows).
    double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const;

private:
    AcGePoint2d m_centre;
    AcGeVector2d m_majorAxis = AcGeVector2d::kXAxis;
    AcGeVector2d m_minorAxis = AcGeVector2d::kYAxis;
    double m_majorRadius = 1;
    double m_minorRadius = 1;
    double m_startAngle = 0;
    double m_endAngle = 0;
};
