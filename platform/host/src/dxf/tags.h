// The tag layer of drawing files: a DXF file is a sequence of groups, a code line and a value line each.
// The reader checks each group as it goes (the code a number the format knows, the value of the type the
// code calls for, finite numbers) and says at which line a damaged file goes wrong.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cadhost::dxf {

struct Tag {
    int code = 0;
    std::string_view value;  // into the reader's text, without the line end
    std::size_t line = 0;    // of the code
};

class TagReader {
public:
    explicit TagReader(std::string_view text);

    // The next group; false at the end of the text or when the text goes wrong (error() then says why).
    bool next(Tag& tag);
    const std::string& error() const { return m_error; }

private:
    bool takeLine(std::string_view& line);
    bool fail(std::size_t line, std::string message);

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_line = 0;
    std::string m_error;
};

}  // namespace cadhost::dxf
