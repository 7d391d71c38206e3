// Arc lengths of an elliptical head against a 30-digit quadrature that knows nothing of the geometry
// library (ellipse_lengths.py, beside this test, prints the expected values).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "HeadArc.h"

namespace {

struct Case {
    const char* what;
    double D, H, Ly, Lz;
    double length;
};

const Case kCases[] = {
    {"the dialog's defaults", 200, 50, 100, 44.72, 75.96441696163118136493},
    {"half the perimeter", 200, 50, 100, -100, 242.2112055136919049607},
    {"a quarter circle: 50 pi", 200, 100, 100, 0, 50 * std::numbers::pi},
    {"both ends at one point", 200, 50, 60, 60, 0},
    {"a head higher than half its width", 100, 80, 30, -10, 45.30435428471587262069},
    {"Lz right of Ly: the same arc", 200, 50, 44.72, 100, 75.96441696163118136493},
    {"from the crown to the left end", 200, 50, 0, -100, 121.1056027568459524804},
    {"a nearly flat head", 2000, 1, 999, -950, 1949.001841459968059311},
    {"a wider head", 300, 50, 100, 44.72, 56.33936150911283199279},
    {"a quarter of a small head", 1, 0.2, 0.5, 0, 0.5753278148916210712130819461113},
};

TEST(HeadArcLength, AgreesWithAnIndependentQuadrature) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const double length = HeadArcLength(c.D, c.H, c.Ly, c.Lz);
        if (c.length == 0)
            EXPECT_EQ(length, 0);
        else
            EXPECT_LE(std::fabs(length - c.length), 1e-12 * c.length) << length;
    }
}

TEST(HeadArcLength, IsTheSameWithTheEndsSwapped) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(HeadArcLength(c.D, c.H, c.Lz, c.Ly), HeadArcLength(c.D, c.H, c.Ly, c.Lz));
    }
}

// The dialog shows its inputs with 15 digits and reads them back after a calculation, so an end that lay on
// the head's end can come back a rounding error beyond it (D 1.000000000000004 reads back as 1, Ly
// 0.500000000000002 stays): it is still the head's end, not a point off the head.
TEST(HeadArcLength, TakesAnEndARoundingErrorBeyondTheHeadForTheHeadsEnd) {
    const double quarter = 0.5753278148916210712130819461113;
    EXPECT_NEAR(HeadArcLength(1, 0.2, 0.500000000000002, 0), quarter, 1e-12 * quarter);
    EXPECT_NEAR(HeadArcLength(1, 0.2, 0, -0.500000000000002), quarter, 1e-12 * quarter);
}

}  // namespace
