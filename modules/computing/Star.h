// The raised five-pointed star: outer radius R in the base plane, ten ridges rising to an apex at height H.
// The model is ten faces; the flat pattern is one point of the star, two triangles on the ridge from the
// apex to the tip.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Geometry.h"
#include "ReportOut.h"

namespace vo6 {

struct StarInputs {
    double H = 40;
    double R = 100;
};

struct StarLayout {
    std::array<Point3, 12> nodes{};  // [1]: apex, [2..6]: inner corners, [7..11]: tips
    std::array<double, 4> L{};       // [1]: apex to tip, [2]: apex to inner corner, [3]: inner corner to tip
    std::array<std::array<int, 3>, 10> faces{};  // the model, in drawing order
    std::array<FlatTriangle, 2> flat{};          // the inner corner above the ridge, then below it
};

// None unless R is positive and H a number; H may be 0 (a flat star) or negative (pointing down).
std::optional<StarLayout> ComputeStar(const StarInputs& inputs);

std::string StarEcho(std::string_view upperKey, const StarInputs& inputs);
std::string StarResultsEcho(const StarLayout& layout);

void WriteStarInputs(CReportOut& report, const StarInputs& inputs);
void WriteStarResults(CReportOut& report, const StarLayout& layout);

}  // namespace vo6
