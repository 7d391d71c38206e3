/*
 * Computes the flat layout of a helicoid turn from D, d and P and turns it into the host's insert
 * command, the command-line echo and the text report. Only ComputeHelicoid builds a
 * HelicoidLayout, and the other three read the one it returned. An empty optional means the inputs
 * failed their tests or a result was not finite.
 */
#include "Helicoid.h"

#include <cmath>
#include <limits>

#include "Text.h"

namespace vo6 {

namespace {

constexpr double kPiSquared = 9.869604401089358;
constexpr double kDegreesPerRadian = 57.29577951308232;

bool isFinite(const HelicoidLayout& x) {
    for (const double v : {x.l, x.L, x.h, x.r, x.r1, x.alpha, x.c})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

std::optional<HelicoidLayout> ComputeHelicoid(const HelicoidInputs& in) {
    if (!(in.D > 0) || !(in.d > 0) || !(in.d < in.D) || !(in.P > 0)) return std::nullopt;
    HelicoidLayout x;
    // Each helix turn unrolls to the hypotenuse of a right triangle whose legs are π times the
    // diameter and P.
    x.l = std::sqrt(kPiSquared * in.d * in.d + in.P * in.P);
    x.L = std::sqrt(kPiSquared * in.D * in.D + in.P * in.P);
    x.h = (in.D - in.d) * 0.5;
    // These are similar sectors, with arcs l and L at radii r and r + h, so r/l = (r + h)/L and r
    // = h·l/(L − l). Because d < D, L > l. The defaults give h = 110, l ≈ 494.5, L ≈ 1115.1 and r
    // ≈ 87.7.
    x.r = x.h * x.l / (x.L - x.l);
    x.r1 = x.r + x.h;
    // The outer arc of length L spans L/r1 radians, and the rest of the circle is the cut-out.
    // With the defaults that is 2π − 5.64 ≈ 0.64 rad, about 36.8°.
    x.alpha = kTwoPi * (1 - x.L / (kTwoPi * x.r1));
    x.alphaDegrees = x.alpha * kDegreesPerRadian;
    x.c = 2 * x.r1 * std::sin(x.alpha / 2);
    if (!isFinite(x)) return std::nullopt;

    const Point3 centre{0, 0, 0};
    x.arcs = {Arc{centre, x.r, x.alpha, kTwoPi}, Arc{centre, x.r1, x.alpha, kTwoPi}};
    x.lines = {Segment{Polar(centre, x.alpha, x.r), Polar(centre, x.alpha, x.r1)},
               Segment{{x.r, 0, 0}, {x.r1, 0, 0}}};

    x.insertPoint = {1.2 * x.r1, 0, 0};
    // trunc gives 0 for r1 below 1, so a zero scale becomes 1.
    x.insertScale = std::trunc(x.r1);
    if (x.insertScale == 0) x.insertScale = 1;
    // Above 32767 the scale is sent as a double, because the 16-bit cast could not hold it.
    x.scaleFitsShort = x.insertScale <= std::numeric_limits<std::int16_t>::max();

    const std::array<double, 8> values{in.D, in.d, in.P, x.h, x.r, x.alphaDegrees, x.c, x.r1};
    for (std::size_t i = 0; i < values.size(); ++i) x.attributes[i] = Format("%.2f", values[i]);

    for (int row = 0; row < 10; ++row) {
        const int n = 12 * (row + 1);
        // Since l/r equals L/r1, one angle serves both arcs. t is the sine of half of one nth of
        // l/r, and the chords are 2r·t and 2r1·t.
        const double t = std::sin((1 / x.r) / n * x.l * 0.5);
        x.chords[static_cast<std::size_t>(row)] = {n, 2 * x.r * t, 2 * x.r1 * t};
    }
    return x;
}

CommandArgs HelicoidInsertCommand(const HelicoidLayout& x) {
    CommandArgs args{std::string("insert"), std::string(kLabelDrawing), x.insertPoint};
    if (x.scaleFitsShort)
        args.emplace_back(static_cast<std::int16_t>(x.insertScale));
    else
        args.emplace_back(x.insertScale);
    // An empty text answers the Y-scale prompt with Enter; rotation 0 and the eight attribute
    // texts follow.
    args.emplace_back(std::string());  // the Y scale equal to X
    args.emplace_back(std::int16_t{0});
    for (const std::string& value : x.attributes) args.emplace_back(value);
    return args;
}

std::string HelicoidEcho(const HelicoidInputs& in, const HelicoidLayout& x) {
    return "***********正螺旋面板(同心圆弧法)展开***********\n"
           " 已知条件:\n" +
           Format("  d=%.2fmm\n", in.d) + Format("  D=%.2fmm\n", in.D) + Format("  P=%.2fmm\n", in.P) +
           " 计算结果:\n" + Format("  l=%.2fmm\n", x.l) + Format("  L=%.2fmm\n", x.L) +
           Format("  h=%.2fmm\n", x.h) + Format("  r=%.2fmm\n", x.r) + Format("  α=%.2f°\n", x.alphaDegrees) +
           Format("  c=%.2fmm\n", x.c);
}

void WriteHelicoidReport(CReportOut& report, const HelicoidInputs& in, const HelicoidLayout& x) {
    static constexpr char kRule[] = "-------------------------------------\n";
    report.WriteText("********************正螺旋面板(同心圆弧法)展开***************\n");
    const std::string lines[] = {
        "文件保存在：" + report.m_txtPath + "\n",
        "< 1 >已知数据\n",
        Format("     螺旋面外轮廓直径D=%4.2fmm\n", in.D),
        Format("     螺旋面内轮廓直径d=%4.2fmm\n", in.d),
        Format("     导程P=%4.2fmm\n", in.P),
        "< 2 >计算结果\n",
        Format("     叶片展开里口半径r=%4.2fmm\n", x.r),
        Format("     叶片展开外口半径r1=%4.2fmm\n", x.r1),
        Format("     切口弦长c=%4.2fmm\n", x.c),
        kRule,
        Format("     叶片展开宽度h=%4.2fmm\n", x.h),
        Format("     切缺角α=%4.2f°\n", x.alphaDegrees),
        Format("     内螺旋线实长L1=%4.2fmm\n", x.l),
        Format("     外螺旋线实长L2=%4.2fmm\n", x.L),
        kRule,
        "     内外螺旋线等分弦长:\n",
        "      n          l1          l2:\n",
    };
    for (const std::string& line : lines) report.AppendText(line);
    for (const ChordRow& row : x.chords)
        report.AppendText(Format("     %d        %4.2f        %4.2f\n", row.n, row.l1, row.l2));
    report.AppendText("   说明:\n");
    report.AppendText(
        "    1. n为等分数,l1为对应等分数的内螺旋线等分弦长,l2为对应等分数的外螺旋线等分弦长。\n");
    report.AppendText("    2. l1和l2为对应等分数的内外螺旋线等分弦长,可以划分螺旋板弯制受力线端点用。\n");
    report.AppendText("        \n");
}

}  // namespace vo6
