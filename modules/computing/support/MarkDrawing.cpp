// Makes the drawing "mark.dwg", the block the lofting-point tool marks each picked point with: a small
// cross centred on its insertion point, its arms one unit long each way, so that an insert scaled to a
// hundredth of the view's height shows a cross a fiftieth of the view across. It lies on layer 0 in the
// colour of its layer: the marks show on the layer current when they are made.
//
//   mark_drawing PATH
#include <cstdio>
#include <string>

#include "cadhost/drawing.h"
#include "cadhost/dxf.h"

namespace {

cadhost::Drawing markDrawing() {
    cadhost::Drawing drawing;
    const auto line = [&drawing](double x1, double y1, double x2, double y2) {
        cadhost::Entity entity;
        entity.geometry = cadhost::Line{AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)};
        drawing.append(0, std::move(entity));
    };
    line(-1, 0, 1, 0);
    line(0, -1, 0, 1);
    return drawing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!cadhost::dxf::writeFile(markDrawing(), argv[1], error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
