// The geometry helpers that reach the host: faces go to its "3dface" command, angles to its command line.
#pragma once

#include <array>
#include <span>

#include "Geometry.h"
#include "HostEdge.h"

namespace vo6 {

inline constexpr char kFaceRefused[] = "输入有问题";

// "3dface" with three corners, then Enter for no fourth corner and Enter to end the command.
CommandArgs FaceCommand(const Point3& p1, const Point3& p2, const Point3& p3);

// Draws the face. A corner that is not a finite point is never sent: the face is refused as the host would
// refuse it. A refused face alerts "输入有问题"; false then.
bool DrawFace(const Point3& p1, const Point3& p2, const Point3& p3);

// The model face through three entries of NodeCoords.
bool DrawNodeFace(const std::array<int, 3>& nodes);

// A triangle of a flat pattern; one that could not be placed is refused like a face the host refuses.
bool DrawFlatTriangle(const FlatTriangle& triangle);

// Places P3 (TriangleCorner) and draws the triangle P1 P2 P3. When the lengths give no corner, P3 keeps its
// value, nothing is drawn and "输入有问题" is shown; false then, and also when the host refuses the face.
bool AddTriangleFace(const Point3& p1, const Point3& p2, double a, double b, int side, Point3& p3);

// For each node triple i (indices[3i − 2], indices[3i − 1], indices[3i], i from 1 to count): the angle at
// the middle node, into angles[i], printed as "%i# 角 = %0.4lf°\n". Nothing is computed and false is
// returned when the arrays are too short for count or an index lies outside the point table.
bool VertexAngles(int count, std::span<const int> indices, std::span<double> angles,
                  std::span<const Point3> points);

}  // namespace vo6
