#include "ComputingCommands.h"

#include <string>

#include "DrawFrame.h"
#include "DrawingSteps.h"
#include "GeometryEdge.h"
#include "Hea04Dialog.h"
#include "Heb04Dialog.h"
#include "Helicoid.h"
#include "Star.h"
#include "Text.h"
#include "Transition.h"
#include "cadhostui/hostui.h"
#include "dlgmi01/DlgMi01.h"
#include "framework/PreparedResultCommand.h"

using namespace vo6;

namespace {

void Print(const std::string& text) {
    hostEdge().print(text);
}

// The frame of the three commands: the module's resources current, the dialog on the command's stack with
// the host's main window as parent. The command goes on only when the dialog ends with OK and its name can
// name the files; whatever it keeps on its own stack goes before the dialog does.
template <class Dialog, class Preset, class Body>
void RunComputingCommand(Preset preset, Body body) {
    const ModuleResourceScope resources;
    Dialog dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    preset(dialog);
    if (dialog.DoModal() != IDOK || !AcceptFileName(dialog.m_fileName.str())) return;
    body(dialog);
}

void OpenDrawFrame() {
    if (!SaveDrawSysVars()) hostEdge().alert(kSysVarsFailed);
}

// The key in upper case, in the dialog too: every later use sees it so.
std::string UpperCaseKeyOf(CString& fileName) {
    fileName = UpperCaseKey(fileName.GetString());
    return fileName.GetString();
}

// What the transition and the star do alike, with their own kernels: both draw a 3D model on RUSY and its
// flat pattern on RUMO, report their inputs before they draw and their nodes and lengths after it.
template <class Inputs, class Layout>
struct ModelAndPattern {
    std::string (*echo)(std::string_view upperKey, const Inputs&);
    void (*writeInputs)(CReportOut&, const Inputs&);
    std::optional<Layout> (*compute)(const Inputs&);
    std::string (*echoResults)(const Layout&);
    int (*lastModelNode)(const Layout&);  // the model's faces go through nodes 1 to this one
    Zoom zoom;                            // after the model and after the flat pattern
    void (*writeResults)(CReportOut&, const Layout&);
};

const ModelAndPattern<TransitionInputs, TransitionLayout> kTransition{
    .echo = TransitionEcho,
    .writeInputs = WriteTransitionInputs,
    .compute = ComputeTransition,
    .echoResults = TransitionResultsEcho,
    .lastModelNode = [](const TransitionLayout& layout) { return layout.N + 5; },
    .zoom = Zoom::Extents,
    .writeResults = WriteTransitionResults,
};

const ModelAndPattern<StarInputs, StarLayout> kStar{
    .echo = StarEcho,
    .writeInputs = WriteStarInputs,
    .compute = ComputeStar,
    .echoResults = StarResultsEcho,
    .lastModelNode = [](const StarLayout&) { return 11; },
    .zoom = Zoom::ExtentsThenNineTenths,
    .writeResults = WriteStarResults,
};

template <class Inputs, class Layout>
void RunModelAndPattern(const ModelAndPattern<Inputs, Layout>& part, CString& fileName,
                        const Inputs& inputs) {
    const std::string key = UpperCaseKeyOf(fileName);
    Print(part.echo(key, inputs));

    CReportOut report;
    report.m_key = key;
    report.ChooseReportPath();
    part.writeInputs(report, inputs);

    // The dialogs pass only dimensions that lay out.
    const std::optional<Layout> layout = part.compute(inputs);
    if (!layout) return;
    Print(part.echoResults(*layout));
    StoreNodes(layout->nodes);
    CopyNodesToCoords(1, part.lastModelNode(*layout));

    OpenDrawFrame();
    SetupLayer(kModelLayer, kModelColour, true);
    for (const auto& face : layout->faces) DrawNodeFace(face);
    ZoomTo(part.zoom);
    SetupLayer(kPatternLayer, kPatternColour, true);
    for (const FlatTriangle& triangle : layout->flat) DrawFlatTriangle(triangle);
    ZoomTo(part.zoom);
    // The user's own layer is current again, so that the model's can be frozen.
    RestoreDrawSysVars();
    FreezeModelLayer();

    part.writeResults(report, *layout);
    report.SaveDrawingAs();
}

AcGePoint3d At(const Point3& p) {
    return AcGePoint3d(p.x, p.y, p.z);
}

}  // namespace

void YRHEB04() {
    RunComputingCommand<CHeb04>(
        [](CHeb04& dialog) {
            dialog.m_fileName = "HEB04";
            dialog.m_R = 20;
            dialog.m_A = 80;
            dialog.m_H = 40;
        },
        [](CHeb04& dialog) {
            const std::optional<int> N = DivisionCount(dialog.m_division);
            if (!N) {
                Print(kDivisionError);
                return;
            }
            RunModelAndPattern(kTransition, dialog.m_fileName, {dialog.m_R, dialog.m_A, dialog.m_H, *N});
        });
}

void YRHEA04() {
    RunComputingCommand<CHea04>(
        [](CHea04& dialog) {
            dialog.m_fileName = "HEA04";
            dialog.m_H = 40;
            dialog.m_R = 100;
        },
        [](CHea04& dialog) {
            RunModelAndPattern(kStar, dialog.m_fileName, {dialog.m_H, dialog.m_R});
        });
}

void YRMI01() {
    RunComputingCommand<CDlgMi01>([](CDlgMi01&) {},
                                  [](CDlgMi01& dialog) {
                                      const HelicoidInputs inputs{dialog.m_D, dialog.m_d, dialog.m_P};
                                      const std::optional<HelicoidLayout> layout = ComputeHelicoid(inputs);
                                      if (!layout) return;
                                      Print(HelicoidEcho(inputs, *layout));

                                      OpenDrawFrame();
                                      SetupLayer(kModelLayer, kHelicoidColour, true);
                                      for (const Arc& arc : layout->arcs)
                                          AppendModelArc(At(arc.centre), arc.radius, arc.startAngle,
                                                         arc.endAngle);
                                      for (const Segment& line : layout->lines)
                                          AppendModelLine(At(line.start), At(line.end));
                                      if (!hostEdge().command(HelicoidInsertCommand(*layout)))
                                          hostEdge().alert(kInsertFailed);
                                      ZoomTo(Zoom::ExtentsThenNineTenths);

                                      // The drawing is saved before the report is written; the name is taken
                                      // as typed.
                                      CReportOut report;
                                      report.m_key = dialog.m_fileName.GetString();
                                      report.ChooseReportPath();
                                      report.SaveDrawingAs();
                                      WriteHelicoidReport(report, inputs, *layout);
                                      RestoreDrawSysVars();
                                  });
}
