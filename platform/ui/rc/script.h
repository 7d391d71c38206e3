// The resources a script defines, as the parser reads them and the emitter writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "source.h"

namespace cadrc {

struct ControlDef {
    std::string className;
    std::string text;
    int imageId = -1;
    int id = -1;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    Location where;
};

struct DialogDef {
    int id = 0;
    bool extended = false;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    std::string fontFace;
    int fontPointSize = 0;
    int fontWeight = 0;
    bool fontItalic = false;
    int fontCharset = 1;
    int language = 0;
    std::vector<ControlDef> controls;
    Location where;
};

struct PictureDef {
    int id = 0;
    bool icon = false;
    fs::path file;
    Location where;
};

struct StringDef {
    int id = 0;
    std::string text;
    Location where;
};

struct DialogInitDef {
    int dialogId = 0;
    struct Entry {
        int controlId;
        unsigned message;
        std::string text;
        Location where;
    };
    std::vector<Entry> entries;
    Location where;
};

struct Script {
    std::vector<DialogDef> dialogs;
    std::vector<PictureDef> pictures;
    std::vector<StringDef> strings;
    std::vector<DialogInitDef> dialogInits;
};

// Parses the tokens of a script and checks what refers to what; picture files are relative to `baseDir`.
Script parseScript(const std::vector<Token>& tokens, const fs::path& baseDir);

constexpr unsigned kComboAddString = 0x0143;  // CB_ADDSTRING
constexpr unsigned kListAddString = 0x0180;   // LB_ADDSTRING

}  // namespace cadrc
