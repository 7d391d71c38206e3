// Arc lengths of an elliptical head against a 30-digit quadrature that knows nothing of the geometry
// library (ellipse_lengths.py, beside this test, prints the expected values), for heads from subnormal to
// near the largest double, very flat and very tall, with ends close together.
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
    {"the dialog's defaults", 200, 50, 100, 44.72, 7.596441696163118253678478680314E+1},
    {"half the perimeter", 200, 50, 100, -100, 2.422112055136919049607125799098E+2},
    {"a quarter circle: 50 pi", 200, 100, 100, 0, 50 * std::numbers::pi},
    {"both ends at one point", 200, 50, 60, 60, 0},
    {"a head higher than half its width", 100, 80, 30, -10, 4.530435428471587262069358824599E+1},
    {"Lz right of Ly: the same arc", 200, 50, 44.72, 100, 7.596441696163118253678478680314E+1},
    {"from the crown to the left end", 200, 50, 0, -100, 1.211056027568459524803562899549E+2},
    {"a nearly flat head", 2000, 1, 999, -950, 1.949001841459968059310856309101E+3},
    {"a wider head", 300, 50, 100, 44.72, 5.633936150911283313580372074517E+1},
    {"a quarter of a small head", 1, 0.2, 0.5, 0, 5.753278148916210776027216891446E-1},
    // Ends close together, or close to the crown or the rim: the parameters' own rounding would show.
    {"ends 1e-7 apart", 200, 50, 44.72, 44.7200001, 1.030774114478883897973931043542E-7},
    {"1e-9 from the crown", 200, 50, 0, 1e-9, 1.000000000000000062281595624447E-9},
    {"1e-7 from the rim", 200, 50, 100, 99.9999999, 2.236067913546556679790655818928E-3},
    // Heads of any size and shape the checks accept, as far as the length is a double.
    {"narrower than the library's tolerance", 1e-12, 1e-12, 5e-13, -5e-13,
     2.422112055136919000890332552701E-12},
    {"tiny", 1e-300, 2.5e-301, 5e-301, 2.236e-301, 3.798220848081559347296244232162E-301},
    {"huge", 1e300, 2.5e299, 5e299, -1e299, 7.056985344068927107749381333630E+299},
    {"near the largest double", 1e308, 5e307, 5e307, -5e307, 1.570796326794896636477194512412E+308},
    {"flat, 1e-6 high for 2 wide", 2, 1e-6, 1, -0.5, 1.500000000007375555531711755181E+0},
    {"flat, 1e-300 high", 2, 1e-300, 0.999, -0.3, 1.298999999999999988009591334048E+0},
    {"tall, 1e6 high for 2 wide", 2, 1e6, 1, -1, 2.000000000014701804919089459150E+6},
    {"tall, on one side", 2, 1e6, 0.7, 0.2, 2.656530542595517889411759602502E+5},
    {"flat and tiny", 1e-11, 1e-20, 5e-12, -5e-12, 9.999999999999999813297953169525E-12},
    {"tall and tiny", 2e-12, 1e-6, 1e-12, -5e-13, 1.133974596230037640594304557011E-6},
    {"tall, 1e-310 from the crown of a head 1e-300 wide", 1e-300, 1e300, 0, 1e-310,
     1.999999999999987784524154328669E+280},
    {"a subnormal width", 2e-310, 1, 1e-310, -1e-310, 2.000000000000000000000000000000E+0},
    {"a subnormal width, from the crown", 2e-310, 1, 0, 5e-311, 1.339745962155756156829580192604E-1},
    {"a subnormal height", 2, 1e-310, 1, -0.25, 1.250000000000000000000000000000E+0},
    {"1e-300 from the crown", 200, 50, 0, 1e-300, 1.000000000000000025059091835209E-300},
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

// A length beyond the largest double is no number the dialog could show: it comes back infinite, and the
// largest finite ones come back as they are.
TEST(HeadArcLength, IsInfiniteOnlyBeyondTheLargestDouble) {
    EXPECT_EQ(HeadArcLength(1.7e308, 1.7e308, 100, -8.5e307), INFINITY);
    EXPECT_EQ(HeadArcLength(1e308, 1e308, 5e307, -5e307), INFINITY);
    const double widest =
        HeadArcLength(1.7976931348623157e308, 1, 8.988465674311579e307, -8.988465674311579e307);
    EXPECT_EQ(widest, 1.7976931348623157e308);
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
