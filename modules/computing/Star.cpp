/*
 * Computes the raised five-pointed star's eleven nodes, its three true lengths, its ten faces and
 * a flat pattern of two triangles. It also writes the inputs and results to the command line and
 * to the report. ComputeStar alone builds the StarLayout, and the echo and write functions only
 * read it or the inputs.
 */
#include "Star.h"

#include <cmath>

#include "Echo.h"
#include "Text.h"

namespace vo6 {

std::optional<StarLayout> ComputeStar(const StarInputs& in) {
    // NaN or infinite values of H or R are rejected, and so is an R that is not positive. H is not
    // tested for sign.
    if (!std::isfinite(in.H) || !std::isfinite(in.R) || !(in.R > 0)) return std::nullopt;
    const double R = in.R;
    StarLayout s;
    auto& n = s.nodes;
    n[1] = {0, 0, in.H};
    // The inner corners lie on the circle of radius 0.38196601 R, at 36°, 108°, ..., 324°.
    n[2] = {0.30901699 * R, 0.22451399 * R, 0};
    n[3] = {-0.11803399 * R, 0.36327126 * R, 0};
    n[4] = {-0.38196601 * R, 0, 0};
    n[5] = {-0.11803399 * R, -0.36327126 * R, 0};
    n[6] = {0.30901699 * R, -0.22451399 * R, 0};
    // Tip k lies at k × 72° (2π/5 radians), so tip 7 is on +x at (R, 0, 0), between corners 6 and
    // 2.
    for (int k = 0; k < 5; ++k)
        n[7 + k] = {R * std::cos(k * 1.2566370614359172), R * std::sin(k * 1.2566370614359172), 0};

    // By symmetry, one tip and its neighbouring corner give every edge. For H=40 and R=100:
    // L[1]=√(100²+40²)≈107.70, L[2]=√(38.197²+40²)≈55.31, and L[3]≈72.65.
    s.L[1] = Distance(n[1], n[7]);
    s.L[2] = Distance(n[1], n[2]);
    s.L[3] = Distance(n[2], n[7]);

    // Faces come in pairs around each tip: its right-hand corner, then its left-hand corner, going
    // round from tip 7 to tip 11.
    s.faces = {{{1, 6, 7},
                {1, 2, 7},
                {1, 2, 8},
                {1, 3, 8},
                {1, 3, 9},
                {1, 4, 9},
                {1, 4, 10},
                {1, 5, 10},
                {1, 5, 11},
                {1, 6, 11}}};

    const Point3 apex{0, 0, 0};
    // In the flat pattern, the ridge from apex to tip is laid L[1] long in direction 0. The two
    // triangles differ only in the side argument and in their node labels.
    const Point3 tip = Polar(apex, 0, s.L[1]);
    s.flat[0] = LayTriangle(apex, tip, s.L[2], s.L[3], 1, {1, 7, 2});
    s.flat[1] = LayTriangle(apex, tip, s.L[2], s.L[3], 0, {1, 7, 6});
    return s;
}

std::string StarEcho(std::string_view upperKey, const StarInputs& in) {
    const std::string key(upperKey);
    return EchoInputsHead(upperKey) + Format("H=%0.4lf \n", in.H) + Format("R=%0.4lf \n", in.R) +
           Format("name=%s \n", key.c_str());
}

std::string StarResultsEcho(const StarLayout& s) {
    return "㈡：计算结果：\n1：各节点坐标：\n" + EchoNodes(s.nodes, 1, 11) + EchoLengths(s.L, 3);
}

void WriteStarInputs(CReportOut& report, const StarInputs& in) {
    report.m_title = "**********  五 角 星  **********";
    report.m_labels[0] = "1.五角星高   H= ";
    report.m_values[0] = in.H;
    report.m_labels[1] = "2.五角星外接圆半径 R= ";
    report.m_values[1] = in.R;
    // Only rows 1 and 2 carry this command's inputs. Items 3 to 7 and 9 are set to kNullLabel.
    for (const int item : {3, 4, 5, 6, 7, 9}) report.m_labels[item - 1] = kNullLabel;
    // The height is printed as the number it is, like every other value, not cut to a whole number.
    report.m_count = 0;
    report.WriteInputSection();
}

void WriteStarResults(CReportOut& report, const StarLayout& s) {
    report.WriteNodeCoords(11, s.nodes);
    report.WriteSegmentLengths(3, s.L);
}

}  // namespace vo6
