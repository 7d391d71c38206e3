// The types as data: every type's formula against the areas of its solid, the result texts, the checks at
// their boundaries, and the tables' shape.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "BlankDiameterTypes.h"
#include "SurfaceAreaTypes.h"
#include "cases.h"

namespace calc::testing {
namespace {

std::string computed(const Program& program, const Case& c) {
    const SolidType& type = program.types.at(static_cast<std::size_t>(c.type - 1));
    return resultText(type.result, type.formula(dimensions(type, c.values.data())));
}

TEST(SolidTypes, EveryTypeGivesTheAreaOfItsSolid) {
    for (const auto& [program, cases] : {std::pair{&blankDiameterProgram(), &kBlankDiameterCases},
                                         std::pair{&surfaceAreaProgram(), &kSurfaceAreaCases}}) {
        std::set<int> covered;
        for (const Case& c : *cases) {
            EXPECT_EQ(computed(*program, c), c.result) << "type " << c.type;
            covered.insert(c.type);
        }
        EXPECT_EQ(covered.size(), program->types.size());
    }
}

TEST(SolidTypes, TheTablesHaveTheirTypesRowsAndPictures) {
    struct Shape {
        const Program& program;
        std::size_t types;
        int rows;
    };
    for (const Shape& shape : {Shape{blankDiameterProgram(), 32, 8}, Shape{surfaceAreaProgram(), 27, 6}}) {
        EXPECT_EQ(shape.program.types.size(), shape.types);
        EXPECT_EQ(shape.program.rows, shape.rows);
        std::set<int> pictures{shape.program.startPicture};
        for (const SolidType& type : shape.program.types) {
            EXPECT_LE(static_cast<int>(type.labels.size()), shape.rows);
            pictures.insert(type.picture);
            for (const char* label : type.labels) {
                const std::string_view text = label;
                const bool area = text.size() == 2 && text[0] == 'f';
                EXPECT_TRUE(area || letter(text) != nullptr) << label;
            }
        }
        for (const int help : shape.program.helpPictures) pictures.insert(help);
        // Every type has a picture of its own, and the help pages are others.
        EXPECT_EQ(pictures.size(), shape.types + shape.program.helpPictures.size());
    }
    // KELDA's type 28 labels its fourth row without the equals sign; KELMO's sums take f1 to f6.
    EXPECT_STREQ(blankDiameterProgram().types[27].labels[3], "h2");
    const std::vector<const char*>& sums = surfaceAreaProgram().types[25].labels;
    EXPECT_EQ(std::vector<std::string>(sums.begin(), sums.end()),
              (std::vector<std::string>{"f1", "f2", "f3", "f4", "f5", "f6"}));
}

TEST(SolidTypes, TheSumsAddInTheirOwnOrder) {
    // 1e16 takes a 1 added to it no further; five 1s added first make a 4 that shows.
    const std::vector<double> areas{1e16, 1, 1, 1, 1, 1};
    const Program& program = surfaceAreaProgram();
    EXPECT_EQ(computed(program, Case{26, areas, ""}), " f = 10000000000000000.0000");  // f1 first
    const SolidType& diameter = program.types[26];
    // sqrt(4 / π * (f6 + ... + f1)) as Python's floats compute it: math.sqrt(4 / math.pi
    // * 1.0000000000000004e16)
    EXPECT_EQ(diameter.formula(dimensions(diameter, areas.data())), 112837916.70955127);
}

TEST(SolidTypes, KeldasType29KeepsTheHandbooksFactor) {
    const Program& program = blankDiameterProgram();
    const SolidType& type = program.types[28];
    const std::vector<double> values{60, 110, 20, 40};
    const double root = std::sqrt(60.0 * 60 + 2 * 60 * 20 + 40 * (60 + 110));  // written out by hand
    EXPECT_EQ(type.formula(dimensions(type, values.data())), 1.414 * root);
}

// A type's values and the first check they fail, by its message and advice ("" when all pass).
struct CheckRow {
    int type;
    std::vector<double> values;
    const char* failure;
};

// The first failing check of a type, by its message and advice, or "" when all pass.
std::string failure(const Program& program, int type, std::vector<double> values) {
    const SolidType& t = program.types.at(static_cast<std::size_t>(type - 1));
    const Check* failed = firstFailure(t, dimensions(t, values.data()));
    return failed != nullptr ? std::string(failed->message) + " / " + failed->advice : "";
}

TEST(SolidTypes, KeldasChecksFailAboveTheirBoundsAndInTheirOrder) {
    const CheckRow rows[] = {
        {4, {50, 40, 100, 10}, "d1不能大于d2 / 请调整d1或d2"},  // B first, though C and A would pass too
        {3, {-10, 0, 10}, "d2不能小于等于零 / 请调整d2"},
        {10, {40, 70, 60, 10, 10}, "d2不能大于d3 / 请调整d2或d3"},
        {10, {0, 0, 100, 10, 10}, ""},  // no test of d2 itself
        {8, {40, 60, 70, 10}, "d3太小 / 请调整d3或d1、d2"},
        {8, {40, 60, 80, 10}, ""},  // d2 - d1 equal to d3 - d2
        {11, {50, 70, 120, 35, 20}, "l太小 / 请调整l、d3、d1或d2"},
        {12, {60, 100, 40, 10}, "l太小 / 请调整l、d2或d1"},
        {22, {100, 50}, ""},  // h equal to d/2
        {22, {100, 50.0001}, "h太大 / 请调整h或d"},
        {24, {60, 100, 30.0001}, "h太大 / 请调整h或d1"},
        {31, {100, 200, 10, 40}, "l太小 / 请调整l、d3或d2"},  // whatever h is
        {31, {100, 200, 1000, 40}, "l太小 / 请调整l、d3或d2"},
        {19, {100, 50}, ""},  // l equal to d/2
        {19, {100, 49.9}, "l太小 / 请调整l、d3或d2"},
        {20, {60, 100, 10, 29.9}, "l太小 / 请调整l、d3或d2"},
        {14, {40, 60, 100, 10, 10, 19.9}, "l太小 / 请调整l、d3或d2"},
        {1, {-5, -5}, ""},  // types without tests take anything
        {13, {-1, -1}, ""},
        {21, {-1}, ""},
        {25, {-1, -1}, ""},
        {27, {-1, -1, -1}, ""},
    };
    for (const CheckRow& row : rows)
        EXPECT_EQ(failure(blankDiameterProgram(), row.type, row.values), row.failure) << "type " << row.type;
}

TEST(SolidTypes, KelmosChecksFailAboveTheirBoundsAndInTheirOrder) {
    const CheckRow rows[] = {
        {2, {0, 100}, "d1不能小于等于零 / 请调整d1"},
        {2, {120, 100}, "d1不能大于d2 / 请调整d1或d2"},  // B before P1 and P2
        {2, {-20, -10}, "d1不能小于等于零 / 请调整d1"},
        {2, {0.001, 100}, ""},
        {5, {100, 50}, ""},  // l equal to d/2
        {5, {100, 49.9}, "l太小 / 请调整l或d"},
        {7, {60, 100, 20}, "l太小 / 请调整l或d"},  // equal fails here
        {7, {60, 100, 20.0001}, ""},
        {7, {60, -100, 20}, "d1不能大于d2 / 请调整d1或d2"},
        {3, {-10, 50}, ""},  // types other than 2, 5 and 7 take anything
        {16, {1, 10}, ""},
    };
    for (const CheckRow& row : rows)
        EXPECT_EQ(failure(surfaceAreaProgram(), row.type, row.values), row.failure) << "type " << row.type;
}

TEST(SolidTypes, WhatNoCheckGuardsShowsAsTheCLibraryFormatsIt) {
    struct Row {
        const Program& program;
        Case c;
    };
    // By hand: π/4·(2π·10·1 − 8·10²) = −578.9705; π·(−10)·50 = −1570.7963; √(1 − 4) is not a number.
    const Row rows[] = {
        {surfaceAreaProgram(), {16, {1, 10}, " f = -578.9705"}},
        {surfaceAreaProgram(), {3, {-10, 50}, " f = -1570.7963"}},
        {surfaceAreaProgram(), {27, {0, 0, 0, 0, 0, 0}, " D = 0.0000"}},
        {surfaceAreaProgram(), {26, {0, 0, 0, 0, 0, 0}, " f = 0.0000"}},
        {blankDiameterProgram(), {1, {1, -1}, " D = -nan"}},
        {blankDiameterProgram(), {10, {0, 0, 100, 10, 10}, " D = 100.0000"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(computed(row.program, row.c), row.c.result) << "type " << row.c.type;
}

TEST(SolidTypes, ResultsOfAnySizeShowWhole) {
    EXPECT_EQ(resultText(Result::Area, 1e300).size(), std::string(" f = ").size() + 301 + 5);
    EXPECT_EQ(resultText(Result::BlankDiameter, 0.00005), " D = 0.0001");
}

}  // namespace
}  // namespace calc::testing
