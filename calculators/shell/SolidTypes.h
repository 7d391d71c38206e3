// The solid types of a calculator program as data: each type's rows (their labels), its picture, its
// checks in order with their messages, its formula and the kind of its result. The programs' dialogs read
// these tables; the formulas are pure functions of the dimensions and are tested on their own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// The value of π the formulas are computed with.
inline constexpr double kPi = 3.141592653589793;

// The dimensions a type's rows stand for, named by the letters of their labels. A type fills the letters
// its rows name; the others stay 0.
struct Dimensions {
    double d = 0, d1 = 0, d2 = 0, d3 = 0;
    double h = 0, h1 = 0, h2 = 0;
    double l = 0, r = 0, r1 = 0, r2 = 0;
    double alpha = 0, beta = 0;
    std::array<double, 6> f{};  // f1 to f6
};

// A test of the dimensions: it fails when `fails` holds, and then shows its message and its advice in
// the first two note lines.
struct Check {
    bool (*fails)(const Dimensions&);
    const char* message;
    const char* advice;
};

enum class Result {
    BlankDiameter,  // " D = %0.4f"
    Area,           // " f = %0.4f"
};

struct SolidType {
    std::vector<const char*> labels;  // rows 1, 2, ... as shown: "d1=", ..., "h2", "α="
    int picture;
    std::vector<Check> checks;  // in the order they run
    double (*formula)(const Dimensions&);
    Result result;
};

// What else differs between the programs' shells.
struct Program {
    int rows;                      // input rows of the dialog
    std::vector<SolidType> types;  // type 1 first; list entry n is type n, entry 0 the empty one
    int startPicture;
    std::vector<int> helpPictures;              // what the help button shows, in its cycle
    std::array<const char*, 4> notesAfterPass;  // the note lines written back when the checks pass
};

// The dimension a row's label names ("d1=" and "h2" name d1 and h2); null for an unknown letter.
double Dimensions::*letter(std::string_view label);
// The dimensions from the rows' values (values[0] is row 1's).
Dimensions dimensions(const SolidType& type, const double* values);
// The first check that fails, in the type's order; none when every check passes.
const Check* firstFailure(const SolidType& type, const Dimensions& dimensions);
// The result field's text: the value with four decimals after " D = " or " f = ".
std::string resultText(Result result, double value);

}  // namespace calc
