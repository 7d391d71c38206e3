// Drawing files: DXF, whatever the file's name ends in. Reading checks every group of the file and says
// where a damaged one goes wrong; writing gives DXF R2000 in code page 936 (GBK).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cadhost/drawing.h"

namespace cadhost::dxf {

struct ReadResult {
    std::optional<Drawing> drawing;  // nothing when the file cannot be read
    std::string error;               // why not, naming the line where the file goes wrong
    std::vector<std::string> notes;  // what a readable file held that this host leaves out
};

ReadResult readFile(const std::string& path);
ReadResult readText(std::string_view text);

// The drawing as DXF text; nothing (and the reason) when it holds a value a file cannot carry.
std::optional<std::string> writeText(const Drawing& drawing, std::string& error);
// Writes through a temporary file in the same folder, renamed into place: a failed write leaves what was
// there before.
bool writeFile(const Drawing& drawing, const std::string& path, std::string& error);

}  // namespace cadhost::dxf
