#include <fstream>

#include "cad/db.h"
#include "cadhost/drawing.h"
#include "cadhost/host.h"

namespace cadhost {

std::unique_ptr<AcDbDatabase> newDatabase() { return std::make_unique<AcDbDatabase>(); }

std::unique_ptr<AcDbDatabase> readDatabase(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "no such file.";
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    std::string first;
    if (!file || !std::getline(file, first)) {
        error = "the file cannot be read.";
        return nullptr;
    }
    if (trim(first) != "0" && trim(first) != "999") {
        error = "not a DXF drawing.";
        return nullptr;
    }
    return std::make_unique<AcDbDatabase>();
}

}  // namespace cadhost
