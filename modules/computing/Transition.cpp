/*
 * Computes the round-top square-bottom transition: its nodes, its true lengths, its faces and a
 * flat strip laid triangle by triangle. It also writes the inputs and results to the command line
 * and to the report. ComputeTransition validates the inputs and places the square and circle
 * nodes. It measures every length from corner 2 only, then builds the faces and the flat triangles
 * in the same order. The echo and write functions rely on the N and q stored in the layout to find
 * the circle nodes and the last length.
 */
#include "Transition.h"

#include <cmath>

#include "Echo.h"
#include "Text.h"

namespace vo6 {

std::optional<int> DivisionCount(int listIndex) {
    // Index 1 gives 16 and index 10 gives 96; 0 and 11 give none.
    static constexpr std::array<int, 10> counts{16, 24, 32, 48, 56, 64, 72, 80, 88, 96};
    if (listIndex < 1 || listIndex > static_cast<int>(counts.size())) return std::nullopt;
    return counts[static_cast<std::size_t>(listIndex - 1)];
}

std::optional<TransitionLayout> ComputeTransition(const TransitionInputs& in) {
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positive(in.R) || !positive(in.A) || !positive(in.H)) return std::nullopt;
    // The nodes run up to index N + 6, which must stay below kNodeTableSize. For N=16, q is 4 and
    // the last node is 22.
    if (in.N < 4 || in.N % 4 != 0 || in.N + 6 >= kNodeTableSize) return std::nullopt;

    TransitionLayout t;
    t.N = in.N;
    t.q = in.N / 4;
    const int q = t.q;
    const double half = in.A / 2;
    t.nodes.resize(static_cast<std::size_t>(in.N) + 7);
    // Node 1 is the middle of the +x side; corners 2 to 5 run counterclockwise from (+A/2, +A/2).
    t.nodes[1] = {half, 0, 0};
    t.nodes[2] = {half, half, 0};
    t.nodes[3] = {-half, half, 0};
    t.nodes[4] = {-half, -half, 0};
    t.nodes[5] = {half, -half, 0};
    DivideCircle(6, 0, 0, in.H, in.R, 0, in.N, t.nodes);

    const auto& n = t.nodes;
    // L has q + 6 slots, so indices 1 to q + 5 are used. For N=16, L[4..8] run from corner 2 to
    // circle nodes 6 to 10, and L[9] is the chord between neighbouring circle nodes.
    t.L.resize(static_cast<std::size_t>(q) + 6);
    t.L[1] = Distance(n[1], n[6]);
    t.L[2] = Distance(n[1], n[2]);
    t.L[3] = Distance(n[2], n[3]);
    for (int j = 0; j <= q; ++j) t.L[4 + j] = Distance(n[2], n[6 + j]);
    t.L[q + 5] = Distance(n[6], n[7]);
    const auto& L = t.L;

    // The model: from the seam round the square, each corner with the fan of its quarter of the circle
    // and the big triangle to the next corner; the last fan closes on node 6.
    t.faces.push_back({1, 6, 2});
    for (int m = 0; m < 4; ++m) {
        const int corner = 2 + m;
        for (int j = 1; j <= q; ++j) {
            // The ring closes on its first node: for N=16, the last fan's end would be node 22,
            // and it becomes 6.
            const int end = (m == 3 && j == q) ? 6 : 6 + m * q + j;
            // Corner 2 + m fans over circle nodes 6 + mq to 6 + (m+1)q, one triangle per chord.
            t.faces.push_back({corner, 5 + m * q + j, end});
        }
        // No big triangle follows corner 5; the seam face {1, 6, 5} joins it back to node 1.
        if (m < 3) t.faces.push_back({corner, 6 + (m + 1) * q, corner + 1});
    }
    t.faces.push_back({1, 6, 5});

    // The flat pattern, one strip in the same order, every new corner to the right: each triangle moves on
    // either the image of the current circle node or that of the current corner. By symmetry the lengths
    // of corner 2 serve all four corners.
    std::optional<Point3> circleImage = Point3{0, 0, 0};
    std::optional<Point3> cornerImage = Polar(*circleImage, 0, L[1]);
    const auto lay = [&](std::optional<Point3>& moved, double a, double b, const std::array<int, 3>& nodes) {
        FlatTriangle triangle = LayTriangle(cornerImage, circleImage, a, b, 0, nodes);
        // If a triangle is not placed, that image becomes empty and every later lay passes it on.
        // The triangle is still recorded, so flat stays face for face.
        moved = triangle.placed ? std::optional<Point3>(triangle.p3) : std::nullopt;
        t.flat.push_back(triangle);
    };
    lay(cornerImage, L[2], L[4], {1, 6, 2});
    for (int m = 0; m < 4; ++m) {
        const int corner = 2 + m;
        // From corner to corner: L[3] is the side of the square, and L[4] stands for the next
        // corner's distance to the first node of its own quarter.
        if (m > 0) lay(cornerImage, L[3], L[4], {corner - 1, 6 + m * q, corner});
        for (int j = 1; j <= q; ++j)
            lay(circleImage, L[4 + j], L[q + 5], {corner, 5 + m * q + j, 6 + m * q + j});
    }
    // The strip ends on the seam's other edge, with corner 5 back to node 1. That gives 1 + 3 + N
    // + 1 = N + 5 triangles.
    lay(cornerImage, L[2], L[1], {5, 6 + 4 * q, 1});
    return t;
}

std::string TransitionEcho(std::string_view upperKey, const TransitionInputs& in) {
    return EchoInputsHead(upperKey) + Format("R=%0.4lf \n", in.R) + Format("A=%0.4lf \n", in.A) +
           Format("H=%0.4lf \n", in.H) + Format("N=%i \n", in.N);
}

std::string TransitionResultsEcho(const TransitionLayout& t) {
    // Nodes 1 to 5 form the square and nodes 6 to N + 5 the circle.
    return "㈡：计算结果：\n1.1：各节点坐标：\n" + EchoNodes(t.nodes, 1, 5) + "1.2：圆上各节点坐标：\n" +
           EchoNodes(t.nodes, 6, t.N + 5) + EchoLengths(t.L, t.q + 5);
}

void WriteTransitionInputs(CReportOut& report, const TransitionInputs& in) {
    report.m_title = "**********  天 圆 地 方  **********";
    report.m_count = 0;
    const std::array<const char*, 4> labels{"1.R= ", "2.A= ", "3.H= ", "4.N= "};
    // N goes into the report's value row as a double.
    const std::array<double, 4> values{in.R, in.A, in.H, static_cast<double>(in.N)};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        report.m_labels[i] = labels[i];
        report.m_values[i] = values[i];
    }
    for (const int item : {5, 6, 7, 9}) report.m_labels[item - 1] = kNullLabel;
    report.WriteInputSection();
}

void WriteTransitionResults(CReportOut& report, const TransitionLayout& t) {
    for (int item = 1; item <= 4; ++item) report.m_labels[item - 1] = kNullLabel;
    report.WriteTextLine("㈡：计算结果：");
    report.WriteTextLine("1.1：各节点坐标：");
    report.WriteNodeCoords(5, 1, t.nodes);
    report.WriteTextLine("1.2：圆上各节点坐标：");
    report.WriteNodeCoords(t.N, 6, t.nodes);
    report.WriteSegmentLengths(t.q + 5, t.L);
}

}  // namespace vo6
