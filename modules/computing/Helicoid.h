// One turn of a regular helicoid plate laid out flat by concentric arcs: the turn between the inner
// diameter d and the outer diameter D with the lead P becomes a ring sector between the radii r and r1 with
// a cut-out of angle α, whose arcs have the true lengths l and L of the inner and outer helices.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Geometry.h"
#include "HostEdge.h"
#include "ReportOut.h"

namespace vo6 {

inline constexpr char kLabelDrawing[] = "RUmi01.dwg";
inline constexpr char kInsertFailed[] = "操作失败";

struct HelicoidInputs {
    double D = 340;  // outer diameter
    double d = 120;  // inner diameter
    double P = 320;  // lead: the axial advance of one turn
};

struct Arc {
    Point3 centre;
    double radius = 0;
    double startAngle = 0;  // counter-clockwise from start to end
    double endAngle = 0;
};

struct Segment {
    Point3 start;
    Point3 end;
};

struct ChordRow {
    int n = 0;      // equal parts of each arc
    double l1 = 0;  // chord of one part of the inner arc
    double l2 = 0;  // chord of one part of the outer arc
};

struct HelicoidLayout {
    double l = 0;                  // true length of one turn of the inner helix
    double L = 0;                  // true length of one turn of the outer helix
    double h = 0;                  // width of the plate
    double r = 0;                  // inner radius of the flat ring
    double r1 = 0;                 // outer radius of the flat ring
    double alpha = 0;              // the cut-out, radians
    double alphaDegrees = 0;       // the cut-out, degrees
    double c = 0;                  // chord of the cut-out on the outer arc
    std::array<Arc, 2> arcs;       // inner, outer: from α to 2π
    std::array<Segment, 2> lines;  // the radial edge at α, then the one at 0
    Point3 insertPoint;            // where the labelled drawing goes, beside the ring
    double insertScale = 1;        // r1 cut to a whole number, at least 1
    bool scaleFitsShort = true;    // the scale fits a 16-bit integer; otherwise it is passed as a real
    std::array<std::string, 8> attributes;  // D, d, P, h, r, α°, c, r1 with two decimals
    std::array<ChordRow, 10> chords;        // n = 12, 24, ..., 120
};

// None unless the inputs pass the dialog's tests (D > 0, d > 0, d < D, P > 0) and the layout is finite.
std::optional<HelicoidLayout> ComputeHelicoid(const HelicoidInputs& inputs);

// The host's "insert" of the labelled drawing with its scale, rotation and eight attribute answers.
CommandArgs HelicoidInsertCommand(const HelicoidLayout& layout);

// The command line's echo of the inputs and results, two decimals.
std::string HelicoidEcho(const HelicoidInputs& inputs, const HelicoidLayout& layout);

// The whole report: created with its first line, every further line appended.
void WriteHelicoidReport(CReportOut& report, const HelicoidInputs& inputs, const HelicoidLayout& layout);

}  // namespace vo6
