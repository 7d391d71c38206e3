/*
 * Runs the host commands around a drawing. A refused command alerts its failure text, and the next
 * step still runs.
 */
#include "DrawingSteps.h"

#include <string>

namespace vo6 {

namespace {

void Run(const CommandArgs& args, const char* failure) {
    if (!hostEdge().command(args)) hostEdge().alert(failure);
}

}  // namespace

void ZoomTo(Zoom zoom) {
    Run({std::string("zoom"), std::string("e")}, kZoomFailed);
    // The second zoom scales the extents view to nine tenths.
    if (zoom == Zoom::ExtentsThenNineTenths)
        Run({std::string("zoom"), std::string("s"), std::string("0.9x")}, kZoomFailed);
}

void FreezeModelLayer() {
    Run({std::string("layer"), std::string("f"), std::string(kModelLayer), std::string()}, kFreezeFailed);
}

}  // namespace vo6
