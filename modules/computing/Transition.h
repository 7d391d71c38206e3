// The round-top square-bottom transition: a top circle of radius R at height H over a square of side A,
// the circle divided into N equal parts. The seam runs from the middle of the square's side on +x up to
// the circle; the model and its flat pattern are N + 5 triangles each.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.h"
#include "ReportOut.h"

namespace vo6 {

struct TransitionInputs {
    double R = 20;
    double A = 80;
    double H = 40;
    int N = 16;
};

// N for the division list's index 1 to 10 (16, 24, 32, 48, ..., 96); none for any other index.
std::optional<int> DivisionCount(int listIndex);
inline constexpr char kDivisionError[] = "等分数错误\n";

struct TransitionLayout {
    int N = 0;
    int q = 0;                              // N / 4: divisions per quarter of the circle
    std::vector<Point3> nodes;              // [1..N + 6]: the square's side middle, its corners, the circle
    std::vector<double> L;                  // [1..q + 5]: true lengths, serving all four corners
    std::vector<std::array<int, 3>> faces;  // the model, through nodes, in drawing order
    std::vector<FlatTriangle> flat;         // the flat pattern, in drawing order, face for face
};

// None unless R, A and H are positive and N is a multiple of 4 whose nodes fit the node table.
std::optional<TransitionLayout> ComputeTransition(const TransitionInputs& inputs);

// The command line: the inputs, then the nodes and lengths.
std::string TransitionEcho(std::string_view upperKey, const TransitionInputs& inputs);
std::string TransitionResultsEcho(const TransitionLayout& layout);

// The report: title and input rows (the report's path chosen before), then after the drawing the nodes and
// lengths.
void WriteTransitionInputs(CReportOut& report, const TransitionInputs& inputs);
void WriteTransitionResults(CReportOut& report, const TransitionLayout& layout);

}  // namespace vo6
