#include "PointExport.h"

#include <cstdio>

#include "HostEdge.h"
#include "LoftingPoints.h"
#include "ReportOut.h"
#include "cadwin/codepage.h"

void WritePointsTxt(const std::string& path, int count, std::span<const vo6::Point3> points, int divideX,
                    int divideY, double stepX, double stepY) {
    // Written beside the target and renamed into place: a failure leaves no half list.
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return;
    const vo6::PointListFacts facts{path, count, divideX != 0, divideY != 0, stepX, stepY};
    const std::optional<std::string> bytes = cadwin::toTextFile936(vo6::PointListText(facts, points));
    bool written = bytes && std::fwrite(bytes->data(), 1, bytes->size(), file) == bytes->size();
    written = std::fclose(file) == 0 && written;
    written = written && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        std::remove(temporary.c_str());
        vo6::hostEdge().alert(vo6::kWriteFailed);
        return;
    }
    vo6::hostEdge().alert(kPointsWritten + path);
}
