/*
 * Checks cadwin's number helpers against fixed texts. parseReal and parseInt accept only a whole
 * number, with spaces around it allowed, and give an empty optional for anything else. formatG15
 * and formatC write a dot even while LC_NUMERIC names a comma locale. Whatever formatG15 writes
 * parses back to its double.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>

#include "cadwin/numbers.h"
#include "support/CommaLocale.h"

namespace {

TEST(Numbers, RealsAreWholeCLocaleDecimals) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12},     {" 12 ", 12},  {"-0.5", -0.5},     {"1e3", 1000},    {"12.", 12},  {".5", 0.5},
        {"+3", 3},      {"-1E-2", -0.01},
        {"", {}},       {"-", {}},     {".", {}},          {"1,5", {}},      {"12a", {}},  {"inf", {}},
        {"nan", {}},    {"0x10", {}},  {"1e999", {}},      {"1e", {}},       {"e5", {}},   {"- 1", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cadwin::parseReal(c.text), c.value) << '"' << c.text << '"';
    }
}

// 2147483647 is the largest int and is accepted; 99999999999 does not fit an int and gives an
// empty optional.
TEST(Numbers, IntegersAreSignAndDigitsWithinInt) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"8", 8}, {" -3 ", -3}, {"+7", 7}, {"2147483647", 2147483647},
        {"12.5", {}}, {"99999999999", {}}, {"", {}}, {"-", {}}, {"1e2", {}}, {"+-1", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cadwin::parseInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Numbers, FormattingIgnoresTheUsersLocale) {
    // If de_DE.UTF-8 is not available, setlocale returns null and the checks below run in the
    // current locale.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(cadwin::formatG15(12.5), "12.5");
    EXPECT_EQ(cadwin::formatG15(100), "100");
    EXPECT_EQ(cadwin::formatG15(34.641), "34.641");
    // 0.1 + 0.2 is 0.30000000000000004 in binary, and fifteen significant digits round it to 0.3.
    EXPECT_EQ(cadwin::formatG15(0.1 + 0.2), "0.3");
    EXPECT_EQ(cadwin::parseReal("2.5"), 2.5);
    if (previous != nullptr) std::setlocale(LC_NUMERIC, "C");
}

TEST(Numbers, PrintfFormattingInTheCLocaleUnderACommaLocale) {
    cadwin::testing::CommaLocale comma;
    // On a machine with no locale sources this skips instead of failing.
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma could be made";
    char native[32];
    std::snprintf(native, sizeof native, "%4.2f", 260.0976964698538);
    ASSERT_STREQ(native, "260,10");  // the locale is really in force
    EXPECT_EQ(cadwin::formatC("h<%4.2f or H", 260.0976964698538), "h<260.10 or H");
    EXPECT_EQ(cadwin::formatC("%4.2f", -788.3020140073033), "-788.30");
    EXPECT_EQ(cadwin::formatC("%4.2f", 0.5), "0.50");
    EXPECT_EQ(cadwin::formatC("%6.2f|%d", 1.005, 7), "  1.00|7");  // 1.005 is a little less in binary
    EXPECT_EQ(cadwin::formatC("no number"), "no number");
    EXPECT_EQ(cadwin::formatC("%s", ""), "");
}

}  // namespace

namespace {

TEST(Numbers, EveryNumberShownReadsBack) {
    // Fifteen digits of the largest doubles round past the largest one: those are shown with the digits
    // that read back.
    for (const double value : {DBL_MAX, -DBL_MAX, 1.7976931348623e308, 1e308, DBL_MIN, 4.9e-324, 12.5}) {
        const std::optional<double> back = cadwin::parseReal(cadwin::formatG15(value));
        ASSERT_TRUE(back) << cadwin::formatG15(value);
        // For 4.9e-324 the relative tolerance underflows to zero, so that value must read back
        // exactly.
        EXPECT_NEAR(*back, value, std::fabs(value) * 1e-14) << cadwin::formatG15(value);
    }
    // Fifteen digits would give 1.79769313486232e308, which is larger than DBL_MAX, so seventeen
    // are shown.
    EXPECT_EQ(cadwin::formatG15(DBL_MAX), "1.7976931348623157e+308");
    EXPECT_EQ(cadwin::formatG15(1e308), "1e+308");
}

}  // namespace
