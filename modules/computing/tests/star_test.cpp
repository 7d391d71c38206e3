/*
 * Checks ComputeStar's five-pointed star against an independent construction: tips on a circle of
 * radius R, inner corners where the lines between tips cross, and the apex at height H over the
 * centre. Nodes are numbered 1 for the apex, 2 to 6 for the inner corners and 7 to 11 for the
 * tips. Parameterized tests run over several heights, including zero and negative ones; fixed
 * tests pin the default values, the refused radii and the echo texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "Star.h"

namespace vo6 {
namespace {

Point3 Tip(double R, int k) {
    // Tip k lies at k times 72 degrees with tip 0 on the x axis; k = -1 gives the same point as
    // tip 4, which the inner corners rely on.
    return {R * std::cos(k * 2 * M_PI / 5), R * std::sin(k * 2 * M_PI / 5), 0};
}

// The crossing of the lines a–b and c–d in plan.
Point3 Crossing(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
    const double det = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    // s is the crossing's position along a–b as a fraction of its length, from Cramer's rule on
    // the two line equations.
    const double s = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / det;
    return {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), 0};
}

// The star drawn the way a draughtsman draws it: each tip joined to the tip after next; the inner corner
// between tips k and k + 1 is where the lines from those two tips cross.
Point3 ExpectedNode(const StarInputs& in, int node) {
    if (node == 1) return {0, 0, in.H};
    if (node >= 7) return Tip(in.R, node - 7);
    const int k = node - 2;
    // Node 2 + k is where the line from tip k to tip k + 2 crosses the line from tip k + 1 to tip
    // k - 1; for node 2 at the defaults that is (30.90, 22.45).
    return Crossing(Tip(in.R, k), Tip(in.R, k + 2), Tip(in.R, k + 1), Tip(in.R, k - 1));
}

std::string TwoDecimals(const Point3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", p.x, p.y, p.z);
    return text;
}

class Stars : public testing::TestWithParam<StarInputs> {};

TEST_P(Stars, NodesAreTheCrossingsOfTheStarsLines) {
    const StarInputs in = GetParam();
    const StarLayout star = *ComputeStar(in);
    for (int node = 1; node <= 11; ++node) {
        SCOPED_TRACE(node);
        // The inner corners come from eight-digit constants.
        EXPECT_NEAR(Distance(star.nodes[node], ExpectedNode(in, node)), 0, 1e-7 * in.R);
    }
}

TEST_P(Stars, EveryFaceRunsFromTheApexToAnInnerCornerAndATipBesideIt) {
    const StarLayout star = *ComputeStar(GetParam());
    std::set<std::pair<int, int>> pairs;
    for (const auto& face : star.faces) {
        EXPECT_EQ(face[0], 1);
        const int inner = face[1] - 2, tip = face[2] - 7;
        // Inner corner k may pair only with tip k or the next tip round, k + 1 mod 5; ten distinct
        // pairs mean ten different faces.
        EXPECT_TRUE(inner == tip || (inner + 1) % 5 == tip) << face[1] << " " << face[2];
        pairs.insert({face[1], face[2]});
    }
    EXPECT_EQ(pairs.size(), 10u);
}

TEST_P(Stars, TheTwoFlatTrianglesHaveTheTrueLengthsOfTheirFaces) {
    const StarInputs in = GetParam();
    const StarLayout star = *ComputeStar(in);
    for (const FlatTriangle& t : star.flat) {
        SCOPED_TRACE(t.nodes[2]);
        ASSERT_TRUE(t.placed);
        const std::array<Point3, 3> corners{t.p1, t.p2, t.p3};
        for (int u = 0; u < 3; ++u) {
            for (int v = u + 1; v < 3; ++v) {
                const double flat = Distance(corners[u], corners[v]);
                // Against the layout's own nodes exactly, and against the drawn star to its constants.
                const double model = Distance(star.nodes[t.nodes[u]], star.nodes[t.nodes[v]]);
                const double real = Distance(ExpectedNode(in, t.nodes[u]), ExpectedNode(in, t.nodes[v]));
                EXPECT_NEAR(flat, model, 1e-9 * model);
                EXPECT_NEAR(flat, real, 1e-7 * in.R);
            }
        }
    }
    // One on each side of the ridge from the apex to the tip.
    EXPECT_GT(star.flat[0].p3.y, 0);
    EXPECT_LT(star.flat[1].p3.y, 0);
}

// Height 0 gives a flat star and a negative height puts the apex below the tips; R = 3 checks the
// tolerances at a small size.
INSTANTIATE_TEST_SUITE_P(Heights, Stars,
                         testing::Values(StarInputs{40, 100}, StarInputs{0, 100}, StarInputs{-25, 60},
                                         StarInputs{0.5, 3}));

TEST(Star, TheDefaultsGiveThePartsValues) {
    const StarLayout star = *ComputeStar({40, 100});
    const char* nodes[] = {"0.00,0.00,40.00",    "30.90,22.45,0.00",   "-11.80,36.33,0.00",
                           "-38.20,0.00,0.00",   "-11.80,-36.33,0.00", "30.90,-22.45,0.00",
                           "100.00,0.00,0.00",   "30.90,95.11,0.00",   "-80.90,58.78,0.00",
                           "-80.90,-58.78,0.00", "30.90,-95.11,0.00"};
    for (int node = 1; node <= 11; ++node) EXPECT_EQ(TwoDecimals(star.nodes[node]), nodes[node - 1]);
    // L[1] equals the apex-to-tip length, sqrt(40² + 100²) = 107.70; L[2] the apex-to-inner-corner
    // length, sqrt(38.20² + 40²) = 55.31; L[3] the inner corner to a tip in plan, 72.65.
    EXPECT_NEAR(star.L[1], 107.70, 0.005);
    EXPECT_NEAR(star.L[2], 55.31, 0.005);
    EXPECT_NEAR(star.L[3], 72.65, 0.005);
    EXPECT_EQ(TwoDecimals(star.flat[0].p3), "43.55,34.10,0.00");
    EXPECT_EQ(TwoDecimals(star.flat[1].p3), "43.55,-34.10,0.00");
}

TEST(Star, RefusesARadiusTheDialogWouldNotPass) {
    EXPECT_FALSE(ComputeStar({40, 0}).has_value());
    EXPECT_FALSE(ComputeStar({40, -5}).has_value());
    EXPECT_FALSE(ComputeStar({NAN, 100}).has_value());
}

TEST(Star, EchoesInputsNodesAndLengths) {
    // The echo prints four decimals and names the data file as the key plus .TXT.
    EXPECT_EQ(StarEcho("HEA04", {40.9, 100}),
              "㈠：输入数据：\n数据文件名称：=HEA04.TXT \nH=40.9000 \nR=100.0000 \nname=HEA04 \n");
    const std::string results = StarResultsEcho(*ComputeStar({40, 100}));
    EXPECT_TRUE(results.starts_with("㈡：计算结果：\n1：各节点坐标：\npt1= 0.0000 0.0000 40.0000 \n"));
    EXPECT_NE(results.find("pt11= 30.9017 -95.1057 0.0000 \n2：各线段长度：\n1# 线长 = 107.7033 \n"),
              std::string::npos);
}

}  // namespace

// Lets failure messages show a parameter as its height and radius.
void PrintTo(const StarInputs& in, std::ostream* os) {
    *os << "H " << in.H << ", R " << in.R;
}

}  // namespace vo6
