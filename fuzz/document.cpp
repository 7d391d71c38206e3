// The word processor's documents as they are written: texts from outside (a file name the user typed, the
// rows of a list) in paragraphs and in table cells. Whatever the texts hold, the document part is XML
// that a reader takes (expat, which checks every character as XML 1.0 requires).
#include <expat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document.h"

namespace {

// The input's texts: split at form feeds, the first into the body, then into the cells of a table of
// two columns, row by row, and the last after the table.
cadoffice::Flow documentOf(std::string_view input) {
    cadoffice::Flow body;
    std::vector<std::string_view> texts;
    for (std::size_t at = 0;;) {
        const std::size_t end = input.find('\f', at);
        texts.push_back(input.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    cadoffice::insertAtEnd(body, texts.front(), cadoffice::Font{});
    if (texts.size() > 2) {
        const int cells = static_cast<int>(texts.size() - 2);
        auto table = std::make_shared<cadoffice::Table>((cells + 1) / 2, 2, cadoffice::Font{14, true});
        for (int i = 0; i < cells; ++i)
            cadoffice::insertAtEnd(table->cell(i / 2 + 1, i % 2 + 1), texts[static_cast<std::size_t>(i) + 1],
                                   table->font);
        cadoffice::addTableAtEnd(body, table);
    }
    if (texts.size() > 1) cadoffice::insertAtEnd(body, texts.back(), cadoffice::Font{});
    return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string xml =
        cadoffice::documentPart(documentOf(std::string_view(reinterpret_cast<const char*>(data), size)));
    XML_Parser parser = XML_ParserCreate(nullptr);
    const bool read = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
    if (!read) {
        std::fprintf(stderr, "the document is not XML: %s at column %lu\n",
                     XML_ErrorString(XML_GetErrorCode(parser)),
                     static_cast<unsigned long>(XML_GetCurrentColumnNumber(parser)));
        std::abort();
    }
    XML_ParserFree(parser);
    return 0;
}
