// The geometry the fitting dialogs' bounds come from, against the values bounds.py works out apart.
#include <gtest/gtest.h>

#include <cmath>

#include "BoChecks.h"
#include "Nu04Checks.h"
#include "Vo2Checks.h"

namespace {

// Radians per degree (π/180); dividing the returned half-apex angle by it gives degrees.
constexpr double kDegree = 0.017453292519943295;

// With D=1624, d=1024, H=1350 the half-apex angle is atan(300/1350) = 12.5288°, and with d=0 it is
// atan(812/1350) = 31.0261°; in these rows hmin stays put while h changes, but hmax moves with h.
TEST(FittingGeometry, TubeObliquelyIntoFrustumBounds) {
    const struct {
        double D, d, H, r, h, beta;
        double halfApexDegrees, hmax, hmin;
    } cases[] = {
        {1624, 1024, 1350, 213, 91.8417, 35, 12.528808, 209.9503551933, -788.3020140073},
        {1624, 1024, 1350, 213, 300, 35, 12.528808, 260.0976964699, -788.3020140073},
        {1624, 1024, 1350, 213, 247.44, 35, 12.528808, 247.435486, -788.3020140073},
        {1624, 1024, 1350, 213, 91.8417, 0.5, 12.528808, -2999.8714, -68637.6720},
        {1624, 1024, 1350, 213, 91.8417, 89.5, 12.528808, 1130.5094, 205.9219},
        {1624, 0, 1350, 213, 91.8417, 35, 31.026129, 568.8734, -788.3020},
    };
    for (const auto& c : cases) {
        const bo07::Bounds b = bo07::bounds(c.D, c.d, c.H, c.r, c.h, c.beta);
        EXPECT_NEAR(b.halfApexAngle / kDegree, c.halfApexDegrees, 1e-6) << "β=" << c.beta << " d=" << c.d;
        EXPECT_NEAR(b.hmax, c.hmax, 1e-4) << "β=" << c.beta << " h=" << c.h << " d=" << c.d;
        EXPECT_NEAR(b.hmin, c.hmin, 1e-4) << "β=" << c.beta << " h=" << c.h << " d=" << c.d;
    }
}

// The expected reaches equal r·sin of the half-apex angle: 213·sin 12.5288° = 46.206 for d=1024,
// 213·sin 31.0261° = 109.786 for the cone.
TEST(FittingGeometry, TubeIntoConeReach) {
    EXPECT_NEAR(conetube::reach(1624, 1024, 1350, 213), 46.2061875154, 1e-9);
    EXPECT_NEAR(conetube::reach(1624, 560, 1350, 213), 78.0928257189, 1e-9);
    EXPECT_NEAR(conetube::reach(1624, 0, 1350, 213), 109.7863616754, 1e-9);
}

// The expected values fit √(2·R·x − x²): 2·4634·162.5 − 162.5² = 1479643.75, whose root is
// 1216.406.
TEST(FittingGeometry, SphereHalfChord) {
    EXPECT_NEAR(nu04::halfChord(4634, 162.5), 1216.4060793995, 1e-9);
    EXPECT_NEAR(nu04::halfChord(4634, 325), 1704.8387020478, 1e-9);
    EXPECT_EQ(nu04::halfChord(4634, 0), 0);
    EXPECT_NEAR(nu04::halfChord(4634, 4634), 4634, 1e-9);  // at the centre, the radius
}

}  // namespace
