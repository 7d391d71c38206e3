/*
 * Converts UTF-8 into code page 936 text-file bytes through iconv, and repairs malformed UTF-8.
 * toCodePage936 pushes the input through a 256-byte buffer, resumes after each full buffer, and
 * puts '?' for any character it cannot convert. toTextFile936 then puts a CR before every LF.
 * validUtf8 checks each lead byte and the allowed range of its second byte, and writes U+FFFD for
 * each bad byte.
 */
#include "cadwin/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace cadwin {

namespace {

// The length of the UTF-8 sequence that starts with this byte; 1 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    // Leads F5 to FF, and the continuation bytes 80 to C1, start no sequence and count as length
    // 1, so the skip moves one byte.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

std::optional<std::string> toCodePage936(std::string_view utf8) {
    const iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    char buffer[256];
    std::size_t at = 0;
    while (at < utf8.size()) {
        char* in = const_cast<char*>(utf8.data() + at);
        std::size_t inLeft = utf8.size() - at;
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const bool stopped = iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
        const int error = stopped ? errno : 0;
        out.append(buffer, outPtr);
        // iconv lowers inLeft as it consumes input, which gives the new position; E2BIG only means
        // the buffer filled, so the loop goes on.
        at = utf8.size() - inLeft;
        if (!stopped || error == E2BIG) continue;
        // Not convertible here: one '?' for the character, and on after it.
        out += '?';
        // min keeps a cut final sequence from skipping past the end: a lone E4 as the last byte
        // moves on by 1, not 3.
        at += std::min(sequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        // Resets the conversion state before going on past the skipped character.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::optional<std::string> toTextFile936(std::string_view utf8) {
    const std::optional<std::string> encoded = toCodePage936(utf8);
    if (!encoded) return std::nullopt;
    // A line feed byte never occurs inside a double-byte character of code page 936.
    std::string text;
    text.reserve(encoded->size() + encoded->size() / 16);
    for (const char c : *encoded) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 needs a second byte of A0 or more, ruling out overlong forms; ED allows at most
            // 9F, ruling out surrogates, so ED A0 80 (U+D800) is rejected.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 needs 90 or more (no overlong form), and F4 allows at most 8F (nothing past
            // U+10FFFF).
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        // A lead byte that fits none of the ranges (length 0), or a sequence cut off by the end of
        // the text, fails here.
        bool ok = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const unsigned char c = byte(i + k);
            ok = k == 1 ? c >= low && c <= high : (c & 0xC0) == 0x80;
        }
        if (ok) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";  // U+FFFD
            // Only one byte is replaced, so the following bytes can still start a well-formed
            // character.
            ++i;
        }
    }
    return out;
}

}  // namespace cadwin
