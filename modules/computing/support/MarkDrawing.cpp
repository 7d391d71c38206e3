// The drawing "mark.dwg", the block the lofting-point tool marks each picked point with: a small cross
// centred on its insertion point, its arms one unit long each way, so that an insert scaled to a hundredth
// of the view's height shows a cross a fiftieth of the view across. It lies on layer 0 in the colour of its
// layer: the marks show on the layer current when they are made.
#include "SupportDrawings.h"

cadhost::Drawing MarkDrawing() {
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
