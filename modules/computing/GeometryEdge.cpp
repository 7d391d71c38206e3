/*
 * Carries geometry out to the host: each face becomes a "3dface" command through hostEdge. Every
 * refusal alerts kFaceRefused and returns false. Faces come from explicit points, from NodeCoords
 * entries, from laid FlatTriangles, or from a corner computed and drawn at once. VertexAngles
 * prints the angle of each index triple.
 */
#include "GeometryEdge.h"

#include "Text.h"

namespace vo6 {

CommandArgs FaceCommand(const Point3& p1, const Point3& p2, const Point3& p3) {
    // The first empty answer leaves out the fourth corner, so the face is a triangle; the second
    // ends the command.
    return {std::string("3dface"), p1, p2, p3, std::string(), std::string()};
}

bool DrawFace(const Point3& p1, const Point3& p2, const Point3& p3) {
    // A point that is not finite never reaches the host, and it is refused like a command the host
    // turns down.
    const bool drawn =
        IsFinite(p1) && IsFinite(p2) && IsFinite(p3) && hostEdge().command(FaceCommand(p1, p2, p3));
    if (!drawn) hostEdge().alert(kFaceRefused);
    return drawn;
}

bool DrawNodeFace(const std::array<int, 3>& nodes) {
    std::array<Point3, 3> corners;
    for (std::size_t i = 0; i < 3; ++i) {
        if (nodes[i] < 0 || nodes[i] >= kNodeTableSize) {
            hostEdge().alert(kFaceRefused);
            return false;
        }
        const Coords& c = NodeCoords[nodes[i]];
        corners[i] = {c[0], c[1], c[2]};
    }
    return DrawFace(corners[0], corners[1], corners[2]);
}

bool DrawFlatTriangle(const FlatTriangle& triangle) {
    if (!triangle.placed) {
        hostEdge().alert(kFaceRefused);
        return false;
    }
    return DrawFace(triangle.p1, triangle.p2, triangle.p3);
}

bool AddTriangleFace(const Point3& p1, const Point3& p2, double a, double b, int side, Point3& p3) {
    const std::optional<Point3> corner = TriangleCorner(p1, p2, a, b, side);
    if (!corner) {
        hostEdge().alert(kFaceRefused);
        return false;
    }
    // p3 receives the corner even when the host then refuses the face.
    p3 = *corner;
    return DrawFace(p1, p2, p3);
}

bool VertexAngles(int count, std::span<const int> indices, std::span<double> angles,
                  std::span<const Point3> points) {
    // Triples are 1-based: angle i uses indices[3i−2], [3i−1] and [3i], so 3·count + 1 entries are
    // needed.
    if (count < 0 || indices.size() < 3 * static_cast<std::size_t>(count) + 1 ||
        angles.size() < static_cast<std::size_t>(count) + 1)
        return false;
    // Every index is checked before any angle is computed, so one bad index prints nothing at all.
    for (int k = 1; k <= 3 * count; ++k)
        if (indices[k] < 0 || static_cast<std::size_t>(indices[k]) >= points.size()) return false;
    for (int i = 1; i <= count; ++i) {
        angles[i] =
            VertexAngle(points[indices[3 * i - 2]], points[indices[3 * i - 1]], points[indices[3 * i]]);
        hostEdge().print(Format("%i# 角 = %0.4lf°\n", i, angles[i]));
    }
    return true;
}

}  // namespace vo6
