// The files the module writes, as the tests read them and as they expect them.
#pragma once

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vo6::test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What a report or point list holds for a text written by hand in UTF-8: code page 936, lines ending in
// CR LF. Converted here on its own, so that the writer's conversion is what is under test.
inline std::string AsReportFile(const std::string& utf8) {
    iconv_t cd = iconv_open("CP936", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = utf8;
    std::string out(in.size() * 2 + 16, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    EXPECT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1)) << errno;
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    std::string crlf;
    for (const char c : out) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

}  // namespace vo6::test
