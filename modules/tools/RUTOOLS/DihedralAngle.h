// The dihedral angle of four points, as the dihedral-angle dialog computes it: the faces P1 P2 P3 and
// P1 P2 P4 meet along the edge from P1 to P2.
#pragma once

#include <array>
#include <optional>

namespace lmj {

using Point3 = std::array<double, 3>;

// The angle in degrees, from 0 to 180, between the half-plane bounded by the line P1P2 through P3 and the
// one through P4, for any finite points. Nothing when the faces do not exist: P1 and P2 coincide, or P3 or P4
// lies on the line P1P2 within rounding, measured against that point's own distance from the edge's ends,
// so that neither the drawing's units nor the rest of the figure decide it.
std::optional<double> DihedralAngle(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4);

}  // namespace lmj
