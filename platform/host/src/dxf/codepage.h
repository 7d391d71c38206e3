// Texts of drawing files: the file's code page on one side, UTF-8 (the program's own) on the other.
#pragma once

#include <iconv.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cadhost::dxf {

// The iconv name of a drawing's code page ($DWGCODEPAGE, "ANSI_936"); files from 2007 on are UTF-8, and a
// drawing that names none is Windows-1252. Nothing for a name of no form drawing files use.
std::optional<std::string> iconvName(std::string_view dwgCodePage, std::string_view acadVersion);

// One direction of conversion, kept open for a whole file. ASCII passes through untouched.
class Transcoder {
public:
    enum Direction { ToUtf8, FromUtf8 };
    Transcoder(const std::string& codePage, Direction direction);
    ~Transcoder();
    Transcoder(const Transcoder&) = delete;
    Transcoder& operator=(const Transcoder&) = delete;

    bool valid() const { return m_iconv != reinterpret_cast<iconv_t>(-1) || m_identity; }
    // To UTF-8: bytes the code page does not know (from UTF-8: each byte that starts no character) become
    // U+FFFD, and the \U+XXXX escapes that drawing
    // files use for characters outside their code page become the characters. From UTF-8: a character the
    // code page lacks is written as such an escape.
    std::string convert(std::string_view text);

private:
    std::string toUtf8(std::string_view text);
    std::string fromUtf8(std::string_view text);
    std::string run(std::string_view text,
                    const std::function<std::size_t(std::size_t at, std::string& out)>& unconvertible);
    Direction m_direction;
    bool m_identity = false;
    iconv_t m_iconv;
};

}  // namespace cadhost::dxf
