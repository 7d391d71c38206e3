// A document as python-docx reads it, through read_docx.py: one line per paragraph, table and cell. The test
// that includes this defines PYTHON and READ_DOCX, the interpreter and the script.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace cadoffice::test {

inline std::string ReadDocx(const std::filesystem::path& path) {
    const std::string command = std::string(PYTHON) + " " + READ_DOCX + " '" + path.string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) out += buffer;
    return out;
}

}  // namespace cadoffice::test
