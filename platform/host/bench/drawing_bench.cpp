// drawing_bench: saves and opens a drawing of 100,000 entities and times it against ezdxf reading and
// writing the same file, in the same run. Run by hand (build/bench/drawing_bench); it is no test.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cadhost/dxf.h"

namespace {

using namespace cadhost;
namespace fs = std::filesystem;

// Target count of model-space entities, and how many timed runs each measurement takes.
constexpr int kEntities = 100000;
constexpr int kRuns = 3;

Entity on(const char* layer, Geometry geometry) {
    Entity entity;
    entity.layer = layer;
    entity.geometry = std::move(geometry);
    return entity;
}

// What the suite's drawings are made of: 3D faces and their flat patterns, lines, arcs, texts in Chinese,
// and labelled inserts with attribute values.
Drawing bigDrawing() {
    Drawing drawing;
    Layer model("RUSY");
    model.colour = 120;
    drawing.addLayer(model);
    Layer pattern("RUMO");
    pattern.colour = 51;
    drawing.addLayer(pattern);
    // The block holds one unit circle, which every insert below refers to by name.
    const std::size_t mark = drawing.addBlock("mark", AcGePoint3d::kOrigin);
    drawing.append(mark, on("0", Circle{AcGePoint3d::kOrigin, 1}));
    drawing.reserve(kEntities);
    // Each round adds five model-space entities, so 20,000 rounds reach exactly 100,000; the
    // circle in "mark" is not counted.
    for (int i = 0; drawing.entityCount() < kEntities; ++i) {
        // x moves 1.25 per round while y follows a sine wave of amplitude 100.
        const double x = i * 1.25, y = std::sin(i * 0.01) * 100;
        const AcGePoint3d p(x, y, 0), q(x + 10.5, y + 3.25, 7.125);
        // Repeating the third corner makes this a three-sided face.
        drawing.append(
            0, on("RUSY", Face{{p, q, AcGePoint3d(x + 3, y + 11, 2), AcGePoint3d(x + 3, y + 11, 2)}}));
        drawing.append(0, on("RUSY", Face{{p, q, AcGePoint3d(x, y + 20, 1), AcGePoint3d(x - 1, y + 20, 1)}}));
        drawing.append(0, on("RUMO", Line{p, q}));
        drawing.append(0, on("RUMO", Arc{p, 87.65 + i * 0.001, 0.6417, 6.283185307179586}));
        // Rounds with i % 4 of 0 add a text, 1 an MText, and 2 and 3 an insert, so half of the
        // rounds carry an insert with one attribute.
        switch (i % 4) {
            case 0:
                drawing.append(0, on("0", Text{p, 2.5, 0, 1, "正螺旋面板 " + std::to_string(i), "STANDARD"}));
                break;
            case 1:
                drawing.append(0, on("0", MText{p, 3.5, 0, 0, 2, "展开图 α=36.77°", "STANDARD"}));
                break;
            default: {
                Insert insert;
                insert.block = "mark";
                insert.position = q;
                insert.xScale = insert.yScale = insert.zScale = 2.97;
                insert.attributes.push_back(Attribute{"N", std::to_string(i), q, 2.5, 0, 0, "STANDARD"});
                drawing.append(0, on("0", std::move(insert)));
            }
        }
    }
    return drawing;
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

template <class F>
double fastest(F&& run) {
    // Starting far above any real time lets the first run set the best; the result is the shortest
    // of kRuns runs.
    double best = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

}  // namespace

int main() {
    // The process id keeps simultaneous runs from sharing a folder.
    const fs::path folder = fs::temp_directory_path() / ("drawing-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "big.dxf").string();
    // The drawing is built once, outside every timing.
    const Drawing drawing = bigDrawing();

    std::string error;
    // A failed save is reported, but its time still counts.
    const double save = fastest([&] {
        if (!dxf::writeFile(drawing, file, error)) std::fprintf(stderr, "save: %s\n", error.c_str());
    });
    std::size_t read = 0;
    // Opening is timed after saving so the file exists; `read` keeps the entity count of the last
    // run, 0 if no drawing came back.
    const double open = fastest([&] {
        const dxf::ReadResult result = dxf::readFile(file);
        read = result.drawing ? result.drawing->entityCount() : 0;
    });
    // Size in millions of bytes.
    std::printf("%zu entities, %.1f MB\n", read, static_cast<double>(fs::file_size(file)) / 1e6);
    std::printf("cadhost: open %.3f s, save %.3f s (fastest of %d)\n", open, save, kRuns);

    // ezdxf, the same file, once each (it takes long enough).
    const std::string command =
        "/usr/bin/python3 -c \"import ezdxf, sys, time\n"
        "t = time.perf_counter(); doc = ezdxf.readfile(sys.argv[1]); r = time.perf_counter() - t\n"
        "t = time.perf_counter(); doc.saveas(sys.argv[2]); w = time.perf_counter() - t\n"
        "print(r, w, len(doc.modelspace()))\" '" +
        file + "' '" + (folder / "ezdxf.dxf").string() + "'";
    // The Python script prints read time, write time and the model-space count; the two paths
    // reach it as sys.argv[1] and sys.argv[2].
    std::FILE* python = popen(command.c_str(), "r");
    double ezdxfRead = 0, ezdxfWrite = 0;
    std::size_t ezdxfEntities = 0;
    // The comparison counts only if all three numbers were read.
    const bool ran =
        python != nullptr && std::fscanf(python, "%lf %lf %zu", &ezdxfRead, &ezdxfWrite, &ezdxfEntities) == 3;
    if (python != nullptr) pclose(python);
    // The temporary folder is removed before the check, whether or not ezdxf ran.
    fs::remove_all(folder);
    if (!ran) {
        std::printf("ezdxf did not run (python3-ezdxf installed?)\n");
        return 1;
    }
    std::printf("ezdxf:   read %.3f s, write %.3f s (%zu entities)\n", ezdxfRead, ezdxfWrite, ezdxfEntities);
    // The ratio of total times: e.g. 6 s for ezdxf against 1.5 s for cadhost prints 4.0.
    std::printf("cadhost is %.1f times as fast (open and save against read and write)\n",
                (ezdxfRead + ezdxfWrite) / (open + save));
    return 0;
}
