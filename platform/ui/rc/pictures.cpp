/*
 * Compiles an SVG picture into the raster a bitmap or icon resource stores. readSvgFormat takes
 * the size and the optional data-bpp from the root svg element. rasterise has the rsvgConvert and
 * convert tools render the SVG into a PPM, and for an icon a PGM of its alpha, in the work folder.
 * It reuses those files while they are newer than the SVG, reads them back, builds the icon's
 * transparency mask and packs the pixels as 24-bit RGB or palette indices. Every failure throws a
 * CompileError at the place the picture is used.
 */
#include "pictures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace cadrc {

namespace {

// The widest and tallest picture, in pixels.
constexpr long long kLargestPicture = 4096;

// The whole file is read as bytes; a file that cannot be opened throws at the place of use.
std::string readText(const fs::path& path, const Location& usedAt) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CompileError(usedAt, "cannot read the picture " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The attributes of the first element named svg, comments, declarations and processing instructions skipped.
std::map<std::string, std::string> rootAttributes(const std::string& text, const std::string& file,
                                                  const Location& usedAt) {
    // Each pass finds the next '<'. A comment is skipped to its "-->", a declaration or processing
    // instruction to its '>'. The first other element must be svg, else the loop breaks and the
    // error below is thrown; a text with no element at all ends the same way.
    std::size_t i = 0;
    while (true) {
        i = text.find('<', i);
        if (i == std::string::npos) break;
        if (text.compare(i, 4, "<!--") == 0) {
            i = text.find("-->", i);
            if (i == std::string::npos) break;
            continue;
        }
        if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
            i = text.find('>', i);
            if (i == std::string::npos) break;
            continue;
        }
        const std::size_t end = text.find('>', i);
        if (end == std::string::npos) break;
        const std::string tag = text.substr(i + 1, end - i - 1);
        // The tag must be exactly "svg" or "svg" followed by a blank, so "svgx" and "svg/" are
        // refused.
        if (tag.compare(0, 3, "svg") != 0 ||
            (tag.size() > 3 && !std::isspace(static_cast<unsigned char>(tag[3])))) {
            break;
        }
        std::map<std::string, std::string> attributes;
        // name = "value" or name = 'value', separated by blanks
        std::size_t k = 3;
        while (k < tag.size()) {
            while (k < tag.size() && std::isspace(static_cast<unsigned char>(tag[k]))) ++k;
            const std::size_t nameStart = k;
            while (k < tag.size() && tag[k] != '=' && tag[k] != '/' &&
                   !std::isspace(static_cast<unsigned char>(tag[k]))) {
                ++k;
            }
            const std::string name = tag.substr(nameStart, k - nameStart);
            while (k < tag.size() && std::isspace(static_cast<unsigned char>(tag[k]))) ++k;
            // An empty name, as at a '/' before '>', steps one character on so the loop always
            // advances.
            if (name.empty() || k >= tag.size() || tag[k] != '=') {
                ++k;
                continue;
            }
            ++k;
            while (k < tag.size() && std::isspace(static_cast<unsigned char>(tag[k]))) ++k;
            // An unquoted value stops the reading; the attributes read so far are returned.
            if (k >= tag.size() || (tag[k] != '"' && tag[k] != '\'')) break;
            const char quote = tag[k++];
            const std::size_t valueEnd = tag.find(quote, k);
            if (valueEnd == std::string::npos) break;
            // A repeated name keeps its last value.
            attributes[name] = tag.substr(k, valueEnd - k);
            k = valueEnd + 1;
        }
        return attributes;
    }
    throw CompileError(usedAt, file + " does not start with an svg element");
}

int pixels(const std::map<std::string, std::string>& attributes, const char* name, const std::string& file,
           const Location& usedAt) {
    // Whole pixels: digits, optionally followed by "px".
    auto found = attributes.find(name);
    // A missing attribute is read as an empty value. A "px" suffix is dropped only after at least
    // one character, so "32px" gives 32, while "px" alone stays as it is. Zero is refused, as is
    // anything readDigits will not take up to kLargestPicture.
    std::string value = found != attributes.end() ? found->second : std::string();
    if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
    const std::optional<long long> size = readDigits(value, 10, kLargestPicture);
    if (!size || *size == 0) {
        throw CompileError(usedAt, file + ": the svg element needs a " + name + " in whole pixels");
    }
    return static_cast<int>(*size);
}

void run(const std::vector<std::string>& argv, const Location& usedAt) {
    std::vector<char*> args;
    // execvp takes non-const pointers; the strings of argv live until the child has been waited
    // for.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw CompileError(usedAt, "cannot start " + argv[0]);
    if (child == 0) {
        // execvp searches PATH. When it fails, the child reports the error and exits with 127,
        // which the parent sees as a failed run.
        execvp(args[0], args.data());
        std::fprintf(stderr, "cadrc: cannot run %s: %s\n", args[0], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    // The wait is repeated when a signal interrupts it.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal or exiting non-zero throws with the command line joined by
    // spaces.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string command;
        for (const std::string& arg : argv) command += (command.empty() ? "" : " ") + arg;
        throw CompileError(usedAt, "rasterising failed: " + command);
    }
}

struct Rgb {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;  // R, G, B; or one grey byte a pixel
};

// A binary PPM (P6, three bytes a pixel) or PGM (P5, one byte a pixel) of 8 bits a channel.
Rgb readNetpbm(const fs::path& path, const std::string& magic, const Location& usedAt) {
    const std::string data = readText(path, usedAt);
    std::size_t i = 0;
    // Skips blanks and '#' comments that run to the end of their line, then returns the next
    // blank-delimited token.
    auto field = [&]() {
        while (i < data.size()) {
            if (data[i] == '#') {
                while (i < data.size() && data[i] != '\n') ++i;
            } else if (std::isspace(static_cast<unsigned char>(data[i]))) {
                ++i;
            } else {
                break;
            }
        }
        const std::size_t start = i;
        while (i < data.size() && !std::isspace(static_cast<unsigned char>(data[i]))) ++i;
        return data.substr(start, i - start);
    };
    auto dimension = [&]() {
        const std::optional<long long> value = readDigits(field(), 10, kLargestPicture);
        if (!value)
            throw CompileError(usedAt, path.string() + " is not a " + magic + " file of a picture's size");
        return static_cast<int>(*value);
    };
    Rgb image;
    if (field() != magic) throw CompileError(usedAt, path.string() + " is not a " + magic + " file");
    image.width = dimension();
    image.height = dimension();
    if (field() != "255") throw CompileError(usedAt, path.string() + ": expected 8 bits per channel");
    // After "255" exactly one blank byte is taken; the pixel bytes start right after it.
    ++i;  // the single blank after the header
    // A 32x32 P6 needs 32 × 32 × 3 = 3072 bytes, a P5 of that size 1024. Bytes beyond that are
    // ignored.
    const std::size_t size = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                             (magic == "P6" ? 3 : 1);
    if (data.size() < i + size) throw CompileError(usedAt, path.string() + " is cut short");
    image.pixels.assign(data.begin() + static_cast<long>(i), data.begin() + static_cast<long>(i + size));
    return image;
}

}  // namespace

SvgFormat readSvgFormat(const fs::path& svg, const Location& usedAt) {
    const std::string file = svg.string();
    const auto attributes = rootAttributes(readText(svg, usedAt), file, usedAt);
    SvgFormat format;
    format.width = pixels(attributes, "width", file, usedAt);
    format.height = pixels(attributes, "height", file, usedAt);
    if (auto bpp = attributes.find("data-bpp"); bpp != attributes.end()) {
        const std::string& value = bpp->second;
        // Only these four exact spellings are taken, so "08" is refused. Without data-bpp,
        // SvgFormat's own bit depth stays.
        if (value == "1" || value == "4" || value == "8" || value == "24") {
            format.bitsPerPixel = static_cast<int>(*readDigits(value, 10, 24));
        } else {
            throw CompileError(usedAt, file + ": data-bpp must be 1, 4, 8 or 24, not \"" + value + "\"");
        }
    }
    return format;
}

Raster rasterise(const fs::path& svg, const Tools& tools, const Location& usedAt, bool icon) {
    const SvgFormat format = readSvgFormat(svg, usedAt);
    std::error_code ec;
    // Checked after the SVG has already been read; anything that is not a regular file is refused.
    if (!fs::is_regular_file(svg, ec)) throw CompileError(usedAt, "cannot find the picture " + svg.string());
    fs::create_directories(tools.workDir, ec);
    // The hash of the absolute path keeps pictures with the same file name in different folders
    // from sharing intermediate files.
    const std::string stem =
        std::to_string(std::hash<std::string>{}(fs::absolute(svg).string())) + "-" + svg.stem().string();
    const fs::path png = tools.workDir / (stem + ".png");
    const fs::path ppm = tools.workDir / (stem + ".ppm");
    const fs::path pgm = tools.workDir / (stem + ".alpha.pgm");

    // The intermediate pictures are reused while they are newer than their source.
    const auto fresh = [&](const fs::path& made) {
        // Error codes are ignored here: a missing file is not fresh. A file only as new as the SVG
        // is rendered again.
        return fs::exists(made, ec) && fs::last_write_time(made, ec) > fs::last_write_time(svg, ec);
    };
    // An icon is first rendered with its transparency kept, and convert pulls its alpha into an
    // 8-bit PGM.
    if (icon && !fresh(pgm)) {
        run({tools.rsvgConvert, "--width", std::to_string(format.width), "--height",
             std::to_string(format.height), "--format", "png", "--output", png.string(), svg.string()},
            usedAt);
        run({tools.convert, png.string(), "-alpha", "extract", "-depth", "8", "pgm:" + pgm.string()}, usedAt);
        fs::remove(png, ec);
    }
    if (!fresh(ppm)) {
        // A 1-bit picture is flattened onto black, so its transparent areas become index 0. Other
        // depths are flattened onto white.
        const std::string background = format.bitsPerPixel == 1 ? "black" : "white";
        run({tools.rsvgConvert, "--width", std::to_string(format.width), "--height",
             std::to_string(format.height), "--background-color", background, "--format", "png", "--output",
             png.string(), svg.string()},
            usedAt);
        std::vector<std::string> convert{tools.convert, png.string(), "-alpha", "off"};
        // At 4 and 8 bits the colours are reduced to 16 or 256 without dithering, so the palette
        // built below can hold them.
        if (format.bitsPerPixel == 4 || format.bitsPerPixel == 8) {
            convert.insert(convert.end(), {"+dither", "-colors", std::to_string(1 << format.bitsPerPixel)});
        }
        convert.insert(convert.end(), {"-depth", "8", "ppm:" + ppm.string()});
        run(convert, usedAt);
        fs::remove(png, ec);
    }
    const auto rendered = [&](const fs::path& file, const std::string& magic) {
        Rgb image = readNetpbm(file, magic, usedAt);
        // Both intermediate files must have exactly the declared size, or the packing below would
        // misread them.
        if (image.width != format.width || image.height != format.height) {
            throw CompileError(usedAt, svg.string() + " rendered at " + std::to_string(image.width) + "x" +
                                           std::to_string(image.height) + ", not at its declared size");
        }
        return image;
    };
    const Rgb image = rendered(ppm, "P6");

    Raster raster;
    raster.width = image.width;
    raster.height = image.height;
    raster.bitsPerPixel = format.bitsPerPixel;
    const auto pixelCount = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (icon) {
        const Rgb alpha = rendered(pgm, "P5");
        const int maskStride = (image.width + 7) / 8;
        raster.mask.assign(static_cast<std::size_t>(maskStride) * static_cast<std::size_t>(image.height), 0);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Alpha below 128 counts as transparent and sets the mask bit. For x = 10 that is
                // byte 1, bit 0x80 >> 2 = 0x20; a row of width 20 takes 3 bytes.
                if (alpha.pixels[static_cast<std::size_t>(y * image.width + x)] >= 128) continue;
                raster.mask[static_cast<std::size_t>(y * maskStride + x / 8)] |=
                    static_cast<unsigned char>(0x80 >> (x % 8));
            }
        }
    }
    // 24-bit rows are the PPM bytes as they are: R, G, B, width × 3 bytes, with no padding.
    if (format.bitsPerPixel == 24) {
        raster.stride = image.width * 3;
        raster.bits = image.pixels;
        return raster;
    }
    std::vector<int> indices(pixelCount);
    if (format.bitsPerPixel == 1) {
        raster.palette = {0x000000, 0xFFFFFF};
        for (std::size_t p = 0; p < pixelCount; ++p) {
            const int r = image.pixels[p * 3], g = image.pixels[p * 3 + 1], b = image.pixels[p * 3 + 2];
            // Luminance in thousandths, with weights 299, 587 and 114, against a threshold of 128.
            // Pure red gives 255 × 299 = 76245, below 128000, so it is black (0); grey 128 gives
            // exactly 128000 and is white (1).
            indices[p] = (r * 299 + g * 587 + b * 114) >= 128 * 1000 ? 1 : 0;
        }
    } else {
        // Palette entries are made in the order colours first appear. A new colour arriving when
        // the palette already holds 1 << bpp entries throws.
        std::map<std::uint32_t, int> colours;
        for (std::size_t p = 0; p < pixelCount; ++p) {
            const std::uint32_t rgb = (static_cast<std::uint32_t>(image.pixels[p * 3]) << 16) |
                                      (static_cast<std::uint32_t>(image.pixels[p * 3 + 1]) << 8) |
                                      image.pixels[p * 3 + 2];
            auto found = colours.find(rgb);
            if (found == colours.end()) {
                if (static_cast<int>(raster.palette.size()) == (1 << format.bitsPerPixel)) {
                    throw CompileError(usedAt, svg.string() + " has more colours than " +
                                                   std::to_string(format.bitsPerPixel) + " bits hold");
                }
                found = colours.emplace(rgb, static_cast<int>(raster.palette.size())).first;
                raster.palette.push_back(rgb);
            }
            indices[p] = found->second;
        }
    }
    const int bpp = format.bitsPerPixel;
    // Each row is rounded up to whole bytes: width 10 takes 5 bytes at 4 bits and 2 bytes at 1
    // bit.
    raster.stride = (image.width * bpp + 7) / 8;
    raster.bits.assign(static_cast<std::size_t>(raster.stride) * static_cast<std::size_t>(image.height), 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int index = indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                      static_cast<std::size_t>(x)];
            const int bit = x * bpp;
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.stride) +
                                   static_cast<std::size_t>(bit / 8);
            // Pixels are packed from the most significant bit. At 4 bits, x = 2 starts at bit 8,
            // so byte 1 with shift 4 (the high nibble). x = 3 starts at bit 12, so byte 1 with
            // shift 0 (the low nibble).
            const int shift = 8 - bpp - (bit % 8);
            raster.bits[at] = static_cast<unsigned char>(raster.bits[at] | (index << shift));
        }
    }
    return raster;
}

}  // namespace cadrc
