/*
 * Checks ComputeTransition's layout of the square-to-round transition piece against geometry
 * rebuilt here from the inputs: node positions, segment lengths, the flat triangles' edge lengths
 * and strip order, and the model faces that close on the seam. A parameterised suite runs these
 * checks for three input sets. Single tests pin the defaults' numbers, the refused inputs, the
 * division list, the drawing commands seen by HostRecorder and the text echoes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <set>
#include <vector>

#include "GeometryEdge.h"
#include "HostRecorder.h"
#include "Text.h"
#include "Transition.h"

namespace vo6 {
namespace {

// The piece's nodes straight from its description: the middle of the square's side on +x, the corners
// counter-clockwise from (A/2, A/2), and the top circle divided from +x.
Point3 ExpectedNode(const TransitionInputs& in, int node) {
    // h is half the square's side; with A = 80 the corners sit at (±40, ±40, 0) and node 1 at (40,
    // 0, 0).
    const double h = in.A / 2;
    switch (node) {
        case 1:
            return {h, 0, 0};
        case 2:
            return {h, h, 0};
        case 3:
            return {-h, h, 0};
        case 4:
            return {-h, -h, 0};
        case 5:
            return {h, -h, 0};
        default: {
            // Node 6 is at angle 0 and node N + 6 at 2π, the same point. The layout keeps N + 7
            // entries, while the faces and NodeSet treat N + 6 as 6.
            const double phi = 2 * M_PI * (node - 6) / in.N;
            return {in.R * std::cos(phi), in.R * std::sin(phi), in.H};
        }
    }
}

// Which side of the line a→b the point p lies on, in plan.
double SideOf(const Point3& a, const Point3& b, const Point3& p) {
    // The z component of the cross product of a→b and a→p: positive when p lies to the left of the
    // line, negative to the right, zero on it.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

std::set<int> NodeSet(const std::array<int, 3>& nodes, int N) {
    std::set<int> set;
    for (const int n : nodes) set.insert(n == N + 6 ? 6 : n);  // node N + 6 is node 6 again
    return set;
}

}  // namespace

void PrintTo(const TransitionInputs& in, std::ostream* os) {
    *os << "R " << in.R << ", A " << in.A << ", H " << in.H << ", N " << in.N;
}

namespace {

class TransitionPieces : public testing::TestWithParam<TransitionInputs> {};

TEST_P(TransitionPieces, EveryFlatTriangleHasTheTrueLengthsOfItsFace) {
    const TransitionInputs in = GetParam();
    const std::optional<TransitionLayout> layout = ComputeTransition(in);
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->flat.size(), static_cast<std::size_t>(in.N + 5));
    for (std::size_t i = 0; i < layout->flat.size(); ++i) {
        SCOPED_TRACE(i);
        const FlatTriangle& t = layout->flat[i];
        ASSERT_TRUE(t.placed);
        const std::array<Point3, 3> corners{t.p1, t.p2, t.p3};
        for (int u = 0; u < 3; ++u) {
            EXPECT_EQ(corners[u].z, 0);
            for (int v = u + 1; v < 3; ++v) {
                const double flat = Distance(corners[u], corners[v]);
                const double real = Distance(ExpectedNode(in, t.nodes[u]), ExpectedNode(in, t.nodes[v]));
                // The tolerance is relative to the true length, so it holds alike for the short
                // circle chords and the long corner lines.
                EXPECT_NEAR(flat, real, 1e-9 * real) << "nodes " << t.nodes[u] << " and " << t.nodes[v];
            }
        }
    }
}

TEST_P(TransitionPieces, TheFlatTrianglesFormOneStripWithoutFoldingBack) {
    const TransitionInputs in = GetParam();
    const TransitionLayout layout = *ComputeTransition(in);
    for (std::size_t i = 1; i < layout.flat.size(); ++i) {
        SCOPED_TRACE(i);
        const FlatTriangle& before = layout.flat[i - 1];
        const FlatTriangle& t = layout.flat[i];
        const std::array<Point3, 3> previous{before.p1, before.p2, before.p3};
        // The shared edge is the new triangle's first two corners, both corners of the one before.
        EXPECT_NE(std::find(previous.begin(), previous.end(), t.p1), previous.end());
        EXPECT_NE(std::find(previous.begin(), previous.end(), t.p2), previous.end());
        // The corner the two do not share lies on the other side of that edge than the new corner.
        const Point3 other = std::find_if(previous.begin(), previous.end(),
                                          [&](const Point3& p) { return !(p == t.p1) && !(p == t.p2); })[0];
        // A negative product puts the two free corners on opposite sides of the shared edge, so
        // consecutive triangles unfold side by side instead of overlapping.
        EXPECT_LT(SideOf(t.p1, t.p2, other) * SideOf(t.p1, t.p2, t.p3), 0);
    }
}

TEST_P(TransitionPieces, TheModelHasAFaceForEveryFlatTriangleAndClosesOnTheSeam) {
    const TransitionInputs in = GetParam();
    const TransitionLayout layout = *ComputeTransition(in);
    ASSERT_EQ(layout.faces.size(), layout.flat.size());
    for (std::size_t i = 0; i < layout.faces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(NodeSet(layout.faces[i], in.N), NodeSet(layout.flat[i].nodes, in.N));
        for (const int node : layout.faces[i]) EXPECT_LE(node, in.N + 5);  // the closing faces use node 6
    }
    // The strip starts at the face of node 1, corner 2 and the circle's first node, and ends at
    // the face of node 1, corner 5 and that same circle node.
    EXPECT_EQ(NodeSet(layout.faces.front(), in.N), (std::set<int>{1, 2, 6}));
    EXPECT_EQ(NodeSet(layout.faces.back(), in.N), (std::set<int>{1, 5, 6}));
    // Every node of the circle is used, each by the faces of its corner.
    std::set<int> used;
    for (const auto& face : layout.faces) used.insert(face.begin(), face.end());
    EXPECT_EQ(used.size(), static_cast<std::size_t>(in.N + 5));
}

TEST_P(TransitionPieces, NodesAndLengthsAreThePiecesOwn) {
    const TransitionInputs in = GetParam();
    const TransitionLayout layout = *ComputeTransition(in);
    ASSERT_EQ(layout.nodes.size(), static_cast<std::size_t>(in.N + 7));
    for (int node = 1; node <= in.N + 6; ++node) {
        SCOPED_TRACE(node);
        const Point3 expected = ExpectedNode(in, node);
        // The tolerance scales with the piece's overall size, so large inputs are not judged by a
        // fixed bound.
        EXPECT_NEAR(Distance(layout.nodes[node], expected), 0, 1e-12 * (in.R + in.A + in.H));
    }
    const int q = in.N / 4;
    // q is the number of circle divisions per corner. For N = 16, q = 4 and L has 10 entries.
    ASSERT_EQ(layout.L.size(), static_cast<std::size_t>(q + 6));
    const double h = in.A / 2;
    // L[1] joins node 1 to node 6, with a plan offset of R − A/2 and a rise of H; for the
    // defaults, hypot(−20, 40) = 44.72.
    EXPECT_NEAR(layout.L[1], std::hypot(in.R - h, in.H), 1e-12 * in.A);
    EXPECT_DOUBLE_EQ(layout.L[2], h);
    EXPECT_DOUBLE_EQ(layout.L[3], in.A);
    // L[q + 5] is one chord of the top circle: 2 × 20 × sin(π/16) = 7.80 for the defaults.
    EXPECT_NEAR(layout.L[q + 5], 2 * in.R * std::sin(M_PI / in.N), 1e-12 * in.R);
    // The lines from a corner to its quarter of the circle are symmetric about its diagonal.
    for (int j = 0; j <= q; ++j) EXPECT_NEAR(layout.L[4 + j], layout.L[4 + q - j], 1e-12 * in.A);
}

// The third set has R = 60, above A/2 = 40, so the circle reaches past the square's side
// midpoints.
INSTANTIATE_TEST_SUITE_P(Pieces, TransitionPieces,
                         testing::Values(TransitionInputs{20, 80, 40, 16}, TransitionInputs{30, 100, 50, 96},
                                         TransitionInputs{60, 80, 40, 16}));

TEST(Transition, TheDefaultsGiveTheNineLengthsOfTheReport) {
    const TransitionLayout layout = *ComputeTransition({20, 80, 40, 16});
    std::vector<std::string> lengths;
    for (int i = 1; i <= 9; ++i) {
        char text[32];
        // Two decimals; L[4] to L[8] come out 60, 55.76, 54.20, 55.76, 60, the symmetry checked
        // above.
        std::snprintf(text, sizeof text, "%.2f", layout.L[i]);
        lengths.push_back(text);
    }
    EXPECT_EQ(lengths, (std::vector<std::string>{"44.72", "40.00", "80.00", "60.00", "55.76", "54.20",
                                                 "55.76", "60.00", "7.80"}));
    EXPECT_EQ(layout.flat.size(), 21u);
    EXPECT_EQ(layout.faces.size(), 21u);
    // Every new corner goes to the right of P1→P2.
    for (const FlatTriangle& t : layout.flat) EXPECT_LT(SideOf(t.p1, t.p2, t.p3), 0);
}

// N = 96 is the list's largest count: the nodes run to N + 6 = 102, and there are N + 5 = 101
// triangles and faces.
TEST(Transition, NinetySixDivisionsReachNode102) {
    const TransitionLayout layout = *ComputeTransition({30, 100, 50, 96});
    EXPECT_EQ(layout.nodes.size(), 103u);
    EXPECT_EQ(layout.flat.size(), 101u);
    EXPECT_EQ(layout.faces.size(), 101u);
}

TEST(Transition, RefusesWhatTheDialogWouldNotPass) {
    // Each set breaks one rule: a zero, negative or NaN dimension, or an N that DivisionCount
    // never gives (0, 18, 196).
    const TransitionInputs refused[] = {
        {0, 80, 40, 16}, {20, -1, 40, 16}, {20, 80, 0, 16},   {NAN, 80, 40, 16},
        {20, 80, 40, 0}, {20, 80, 40, 18}, {20, 80, 40, 196},
    };
    for (const TransitionInputs& in : refused) EXPECT_FALSE(ComputeTransition(in).has_value());
}

TEST(Transition, DivisionListIndexGivesN) {
    const int expected[] = {16, 24, 32, 48, 56, 64, 72, 80, 88, 96};
    // The list skips 40, so index 4 gives 48.
    for (int index = 1; index <= 10; ++index) EXPECT_EQ(DivisionCount(index), expected[index - 1]);
    EXPECT_FALSE(DivisionCount(0).has_value());
    EXPECT_FALSE(DivisionCount(11).has_value());
}

TEST(Transition, DrawsTheModelFromTheNodeCopiesAndTheFlatPatternAsLaidOut) {
    test::HostRecorder host;
    const TransitionLayout layout = *ComputeTransition({20, 80, 40, 16});
    // DrawNodeFace takes node numbers, not points. The test stores the nodes and copies 1 to N + 5
    // first, which covers every number a face uses.
    StoreNodes(layout.nodes);
    CopyNodesToCoords(1, layout.N + 5);
    for (const auto& face : layout.faces) EXPECT_TRUE(DrawNodeFace(face));
    for (const FlatTriangle& t : layout.flat) EXPECT_TRUE(DrawFlatTriangle(t));
    // There are 21 model faces and then 21 flat triangles, one command each, so command 21 is the
    // first flat triangle.
    ASSERT_EQ(host.commands.size(), 42u);
    EXPECT_EQ(host.commands[0], FaceCommand(layout.nodes[1], layout.nodes[6], layout.nodes[2]));
    EXPECT_EQ(host.commands[21], FaceCommand(layout.flat[0].p1, layout.flat[0].p2, layout.flat[0].p3));
    EXPECT_TRUE(host.alerts.empty());
}

TEST(Transition, EchoesInputsNodesAndLengthsWithFourDecimals) {
    const TransitionInputs in{20, 80, 40, 16};
    // The echoed name is upper-cased with .TXT added, not doubled when the name already ends in
    // .txt. Dimensions print with four decimals and N as an integer.
    EXPECT_EQ(TransitionEcho(UpperCaseKey("heb04"), in),
              "㈠：输入数据：\n数据文件名称：=HEB04.TXT \nR=20.0000 \nA=80.0000 \nH=40.0000 \nN=16 \n");
    EXPECT_TRUE(TransitionEcho(UpperCaseKey("Heb04.txt"), in)
                    .starts_with("㈠：输入数据：\n数据文件名称：=HEB04.TXT \nR="));
    const std::string results = TransitionResultsEcho(*ComputeTransition(in));
    EXPECT_EQ(results.substr(0, results.find("pt2")),
              "㈡：计算结果：\n1.1：各节点坐标：\npt1= 40.0000 0.0000 0.0000 \n");
    // Node 6 is the circle's first node, at (R, 0, H).
    EXPECT_NE(results.find("1.2：圆上各节点坐标：\npt6= 20.0000 0.0000 40.0000 \n"), std::string::npos);
    EXPECT_NE(results.find("pt21= "), std::string::npos);
    // Nodes print up to N + 5 = 21; the seam copy N + 6 is left out.
    EXPECT_EQ(results.find("pt22= "), std::string::npos);
    EXPECT_EQ(results.substr(results.find("2：各线段长度：")),
              "2：各线段长度：\n1# 线长 = 44.7214 \n2# 线长 = 40.0000 \n3# 线长 = 80.0000 \n"
              "4# 线长 = 60.0000 \n5# 线长 = 55.7629 \n6# 线长 = 54.1965 \n7# 线长 = 55.7629 \n"
              "8# 线长 = 60.0000 \n9# 线长 = 7.8036 \n");
}

}  // namespace
}  // namespace vo6
