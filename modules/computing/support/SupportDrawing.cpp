// Writes one of the support drawings.
//
//   support_drawing NAME PATH    (NAME: RUmi01 or mark)
#include <cstdio>
#include <cstring>
#include <string>

#include "SupportDrawings.h"
#include "cadhost/dxf.h"

namespace {

// Maps each name accepted on the command line to the function that builds that drawing; main looks
// up argv[1] here with a case-sensitive strcmp.
const struct {
    const char* name;
    cadhost::Drawing (*make)();
} kDrawings[] = {
    {"RUmi01", LabelDrawing},
    {"mark", MarkDrawing},
};

}  // namespace

int main(int argc, char** argv) {
    for (const auto& drawing : kDrawings) {
        // With a wrong argument count every entry is skipped, so the loop ends in the usage
        // message and status 2; a known name whose file cannot be written gives status 1.
        if (argc != 3 || std::strcmp(argv[1], drawing.name) != 0) continue;
        std::string error;
        if (!cadhost::dxf::writeFile(drawing.make(), argv[2], error)) {
            std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: %s RUmi01|mark PATH\n", argv[0]);
    return 2;
}
