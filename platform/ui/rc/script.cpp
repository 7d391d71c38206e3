/*
 * Turns a resource script's tokens into a Script of dialogs with their controls, string table
 * entries, SVG pictures and DLGINIT records. Editor-only resource types are skipped. The Parser
 * walks the token vector with one cursor, m_pos; statement() handles each top-level definition and
 * hands off to the method for its kind. Every number is parsed by Expression, with identifiers
 * looked up in the built-in constants, and then checked against the range of the field it fills.
 * Only after the whole script is read does check() look for duplicate ids and for references that
 * point to nothing, so a dialog may name a picture or a DLGINIT that comes later.
 */
#include "script.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace cadrc {

namespace {

// Built once, on first use, from the X-macro list in constants.inc: every style, number and id
// entry is stored under its own name. Lookups are case-sensitive because the map compares
// std::string.
const std::map<std::string, long long>& builtinSymbols() {
    static const std::map<std::string, long long> symbols = [] {
        std::map<std::string, long long> table;
// The pasted LL suffix makes each style literal a long long, so the value in the list must be a
// single literal token.
#define CADUI_STYLE(name, value) table[#name] = static_cast<long long>(value##LL);
#define CADUI_NUMBER(name, value) table[#name] = static_cast<long long>(value);
#define CADUI_ID(name, value) table[#name] = static_cast<long long>(value);
#include "cadui/constants.inc"
#undef CADUI_STYLE
#undef CADUI_NUMBER
#undef CADUI_ID
        return table;
    }();
    return symbols;
}

// The lookup callback given to Expression; its second argument is ignored. END, BEGIN and NOT are
// refused by name so that a number missing before a block or a style item reports what was found,
// not "unknown identifier".
long long resolveSymbol(const Token& identifier, void*) {
    if (identifier.isKeyword("END") || identifier.isKeyword("BEGIN") || identifier.isKeyword("NOT")) {
        throw CompileError(identifier.where, "expected a number, found " + identifier.text);
    }
    const auto& symbols = builtinSymbols();
    auto found = symbols.find(identifier.text);
    if (found == symbols.end()) throw CompileError(identifier.where, "unknown identifier " + identifier.text);
    return found->second;
}

std::string upper(std::string text) {
    // The cast to unsigned char keeps std::toupper defined for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The window classes whose names the framework knows, spelled as it spells them.
std::string canonicalClass(const std::string& name) {
    // Matched without regard to case, so "button" becomes "Button". Any other name is returned
    // unchanged. The canonical spelling matters because later checks compare className with
    // "Static", "ComboBox" and "ListBox" exactly.
    static const char* const known[] = {"Button", "Edit", "Static", "ComboBox", "ListBox", "ScrollBar"};
    for (const char* k : known) {
        if (upper(name) == upper(k)) return k;
    }
    return name;
}

// The style names as constants, for the defaults below.
namespace style {
// Only CADUI_STYLE entries become constants here, as unsigned 32-bit values through the pasted u
// suffix. The number and id entries expand to nothing.
#define CADUI_STYLE(name, value) [[maybe_unused]] constexpr std::uint32_t name = value##u;
#define CADUI_NUMBER(name, value)
#define CADUI_ID(name, value)
#include "cadui/constants.inc"
#undef CADUI_STYLE
#undef CADUI_NUMBER
#undef CADUI_ID
}  // namespace style

using namespace style;

// The base of every control's style, before the statement's default and the script's own style
// list are added.
constexpr std::uint32_t kChildVisible = WS_CHILD | WS_VISIBLE;

// How a control statement reads its leading text. WithText reads a string and a comma before the
// id. NoText starts with the id. ImageName takes a string or a number naming a picture.
struct ControlKind {
    const char* keyword;
    const char* className;
    std::uint32_t defaultStyle;
    enum Text { WithText, NoText, ImageName } text;
};

// The statements of a dialog's body, with the style each one starts from.
const ControlKind kControlKinds[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP, ControlKind::WithText},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP, ControlKind::WithText},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP, ControlKind::WithText},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, ControlKind::NoText},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, ControlKind::WithText},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, ControlKind::WithText},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, ControlKind::WithText},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, ControlKind::WithText},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON | WS_TABSTOP, ControlKind::WithText},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON | WS_TABSTOP, ControlKind::WithText},
    {"GROUPBOX", "Button", BS_GROUPBOX, ControlKind::WithText},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, ControlKind::NoText},
    {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, ControlKind::NoText},
    {"ICON", "Static", SS_ICON, ControlKind::ImageName},
};

// A picture static: a bitmap or an icon named by its text.
bool isPictureStatic(const ControlDef& c, std::uint32_t type) {
    // Masking with SS_TYPEMASK compares only the static's type field, so other style bits do not
    // change the result.
    return c.className == "Static" && (c.style & SS_TYPEMASK) == type;
}

// Resource types that editors leave in scripts and that mean nothing to the program.
bool isIgnoredType(const Token& token) {
    return token.isKeyword("AFX_DIALOG_LAYOUT") || token.isKeyword("DESIGNINFO") ||
           token.isKeyword("TEXTINCLUDE");
}

// These options are accepted wherever skipMemoryOptions runs, and they are discarded.
bool isMemoryOption(const Token& token) {
    static const char* const options[] = {"DISCARDABLE", "MOVEABLE",   "FIXED",  "PURE",     "IMPURE",
                                          "PRELOAD",     "LOADONCALL", "SHARED", "NONSHARED"};
    return std::any_of(std::begin(options), std::end(options),
                       [&](const char* o) { return token.isKeyword(o); });
}

// What a number may fill: its lowest and highest value.
struct Range {
    long long lowest, highest;
};
constexpr Range kCoordinate{-32768, 32767};
// For example, 0xFFFF and -1 both pass; the caller casts the value to int.
constexpr Range kIdentifier{-32768, 65535};          // 16 bits, written signed or unsigned
// After the cast to uint32_t, -1 becomes 0xFFFFFFFF, so signed and unsigned spellings give the
// same bits.
constexpr Range kDoubleWord{INT32_MIN, UINT32_MAX};  // 32 bits (styles, help ids), written signed or unsigned
constexpr Range kWord{0, 0xFFFF};
constexpr Range kByte{0, 0xFF};

// Keeps a reference to the token vector, so the tokens must outlive the parser. parse() moves the
// Script out when it returns.
class Parser {
public:
    Parser(const std::vector<Token>& tokens, fs::path baseDir)
        : m_tokens(tokens), m_baseDir(std::move(baseDir)) {}

    // Statements run until the End token. check() runs last because references between definitions
    // may point forward.
    Script parse() {
        while (peek().kind != Token::End) statement();
        check();
        return std::move(m_script);
    }

private:
    const Token& peek(std::size_t ahead = 0) const {
        // Clamping to the last token means reads past the end keep returning it. The loops here
        // rely on that last token being the End token, and on the vector not being empty.
        const std::size_t at = std::min(m_pos + ahead, m_tokens.size() - 1);
        return m_tokens[at];
    }
    const Token& next() {
        const Token& token = peek();
        // The cursor never moves past the last token, so the End token is returned again and again
        // and every loop can detect it and fail with a message.
        if (m_pos < m_tokens.size() - 1) ++m_pos;
        return token;
    }
    [[noreturn]] void fail(const Token& at, const std::string& message) const {
        throw CompileError(at.where, message);
    }
    // Gives the text of a token for error messages: strings in double quotes, other tokens in
    // single quotes, and the end of input in words.
    static std::string describe(const Token& token) {
        switch (token.kind) {
            case Token::End:
                return "the end of the file";
            case Token::String:
                return "\"" + token.text + "\"";
            default:
                return "'" + token.text + "'";
        }
    }

    // BEGIN/END and braces can be used in place of each other, and nesting may mix them.
    bool isBegin(const Token& t) const { return t.isKeyword("BEGIN") || t.isPunct("{"); }
    bool isEnd(const Token& t) const { return t.isKeyword("END") || t.isPunct("}"); }

    void expectBegin() {
        const Token& t = next();
        if (!isBegin(t)) fail(t, "expected BEGIN, found " + describe(t));
    }
    void expectComma(const char* what) {
        const Token& t = next();
        if (!t.isPunct(",")) fail(t, std::string("expected ',' before ") + what + ", found " + describe(t));
    }
    // An optional comma, for the places where scripts may leave it out.
    bool takeComma() {
        if (!peek().isPunct(",")) return false;
        next();
        return true;
    }
    std::string text(const char* what) {
        const Token& t = next();
        if (t.kind != Token::String)
            fail(t, std::string("expected ") + what + " (a string), found " + describe(t));
        return t.text;
    }
    // Parses a full expression, including |, from the current token. Identifiers are resolved
    // through resolveSymbol. No range is checked here; callers go through field().
    long long number() {
        Expression expression(m_tokens, m_pos, resolveSymbol, nullptr);
        return expression.parseOr();
    }
    // Every number a script gives passes here, against the range of what it fills: a value outside it is
    // refused at its line, naming what it was for.
    long long inRange(const Token& at, long long value, const char* what, Range range) const {
        // For example, a coordinate of 40000 fails with "the coordinate 40000 is out of range" at
        // the token where the expression starts.
        if (value < range.lowest || value > range.highest)
            fail(at, std::string("the ") + what + " " + std::to_string(value) + " is out of range");
        return value;
    }
    long long field(const char* what, Range range) {
        // The token is taken before parsing, so an error points at the start of the expression
        // rather than after it.
        const Token& at = peek();
        return inRange(at, number(), what, range);
    }
    int coordinate() { return static_cast<int>(field("coordinate", kCoordinate)); }
    int identifierNumber(const char* what) { return static_cast<int>(field(what, kIdentifier)); }
    std::uint32_t doubleWord(const char* what) {
        return static_cast<std::uint32_t>(field(what, kDoubleWord));
    }
    // A style list: items joined with |, each optionally NOT; starting from the statement's default.
    std::uint32_t style(std::uint32_t value) {
        while (true) {
            const bool negated = peek().isKeyword("NOT");
            if (negated) next();
            const Token& at = peek();
            // parseStyleItem reads a single item, leaving the | separators to this loop so that
            // NOT can apply to each item on its own.
            Expression expression(m_tokens, m_pos, resolveSymbol, nullptr);
            const auto item =
                static_cast<std::uint32_t>(inRange(at, expression.parseStyleItem(), "style", kDoubleWord));
            if (negated)
                value &= ~item;
            else
                value |= item;
            if (!peek().isPunct("|")) return value;
            next();
        }
    }
    void skipMemoryOptions() {
        while (isMemoryOption(peek())) next();
    }
    // Skips everything up to the first BEGIN, then counts nesting. That BEGIN raises the depth to
    // 1, and the END that brings it back to 0 ends the loop. Input that ends first is an error.
    void skipBlock() {
        while (!isBegin(peek())) {
            if (peek().kind == Token::End) fail(peek(), "expected BEGIN");
            next();
        }
        int depth = 0;
        do {
            const Token& t = next();
            if (t.kind == Token::End) fail(t, "END missing");
            if (isBegin(t))
                ++depth;
            else if (isEnd(t))
                --depth;
        } while (depth > 0);
    }

    void statement() {
        const Token& first = peek();
        // A top-level LANGUAGE sets the language for the dialogs that follow it.
        if (first.isKeyword("LANGUAGE")) {
            next();
            m_language = language();
            return;
        }
        if (first.isKeyword("STRINGTABLE")) {
            next();
            stringTable();
            return;
        }
        // Ignored types are recognised by the second token, so their id is never evaluated and may
        // be a name missing from the symbol table.
        if (isIgnoredType(peek(1))) {
            next();
            next();
            skipBlock();
            return;
        }
        // The first token must be able to start an id expression: a number, a name, a parenthesis
        // or a minus sign.
        if (first.kind != Token::Number && first.kind != Token::Identifier && !first.isPunct("(") &&
            !first.isPunct("-")) {
            fail(first, "expected a resource definition, found " + describe(first));
        }
        const int id = identifierNumber("resource id");
        const Token& type = next();
        if (type.isKeyword("DIALOG") || type.isKeyword("DIALOGEX")) {
            dialog(id, type);
        } else if (type.isKeyword("BITMAP") || type.isKeyword("ICON")) {
            skipMemoryOptions();
            PictureDef picture;
            picture.id = id;
            picture.icon = type.isKeyword("ICON");
            picture.where = type.where;
            std::string file = text("the picture's file name");
            // Backslashes become slashes so that paths written with backslashes work on any host.
            // The path is then resolved against the script's directory and normalised.
            std::replace(file.begin(), file.end(), '\\', '/');
            picture.file = (m_baseDir / file).lexically_normal();
            // The extension is compared in upper case, so ".svg" and ".Svg" both pass.
            if (upper(picture.file.extension().string()) != ".SVG") {
                fail(type, "pictures are SVG files: " + file);
            }
            m_script.pictures.push_back(std::move(picture));
        } else if (type.isKeyword("DLGINIT")) {
            dialogInit(id, type);
        } else if (type.kind == Token::Identifier) {
            fail(type, "resource type " + type.text + " is not supported");
        } else {
            fail(type, "expected a resource type after the id, found " + describe(type));
        }
    }

    // The sublanguage is packed above bit 10. For example, primary 9 with sub 1 gives (1 << 10) |
    // 9 = 1033.
    int language() {
        const int primary = identifierNumber("language");
        expectComma("the sublanguage");
        const int sub = identifierNumber("sublanguage");
        return (sub << 10) | primary;
    }

    void stringTable() {
        skipMemoryOptions();
        // Options between STRINGTABLE and BEGIN are parsed for their syntax and discarded. A
        // LANGUAGE here does not change m_language.
        while (!isBegin(peek())) {
            const Token& option = next();
            if (option.isKeyword("LANGUAGE"))
                language();
            else if (option.isKeyword("CHARACTERISTICS") || option.isKeyword("VERSION"))
                doubleWord(option.isKeyword("VERSION") ? "version" : "characteristics");
            else
                fail(option, "expected BEGIN after STRINGTABLE, found " + describe(option));
        }
        next();
        while (!isEnd(peek())) {
            if (peek().kind == Token::End) fail(peek(), "END missing after the string table");
            StringDef entry;
            entry.where = peek().where;
            // Each entry is an id, an optional comma and a string. Duplicate ids are reported by
            // check(), not here.
            entry.id = identifierNumber("string id");
            takeComma();
            entry.text = text("the string");
            m_script.strings.push_back(std::move(entry));
        }
        next();
    }

    void dialog(int id, const Token& type) {
        DialogDef d;
        d.id = id;
        // The dialog starts with the current top-level language. Its own LANGUAGE option replaces
        // that for this dialog only.
        d.extended = type.isKeyword("DIALOGEX");
        d.where = type.where;
        d.language = m_language;
        skipMemoryOptions();
        rectangle(d.x, d.y, d.cx, d.cy);
        // Only DIALOGEX may carry a help id after the rectangle; it is range-checked and dropped.
        if (d.extended && takeComma()) doubleWord("help id");
        // These flags are applied after the option loop, so the order of STYLE, CAPTION and FONT
        // in the script does not change the result.
        bool styled = false, captioned = false, fonted = false;
        while (!isBegin(peek())) {
            const Token& option = next();
            if (option.isKeyword("STYLE")) {
                d.style = style(0);
                styled = true;
            } else if (option.isKeyword("EXSTYLE")) {
                d.exStyle = style(0);
            } else if (option.isKeyword("CAPTION")) {
                d.caption = text("the caption");
                captioned = true;
            } else if (option.isKeyword("FONT")) {
                // Each later FONT field may appear only if the one before it did: weight, then
                // italic, then character set.
                d.fontPointSize = identifierNumber("point size");
                expectComma("the font name");
                d.fontFace = text("the font name");
                if (takeComma()) {
                    d.fontWeight = identifierNumber("font weight");
                    if (takeComma()) {
                        d.fontItalic = field("italic flag", kByte) != 0;
                        if (takeComma()) d.fontCharset = static_cast<int>(field("character set", kByte));
                    }
                }
                fonted = true;
            } else if (option.isKeyword("LANGUAGE")) {
                d.language = language();
            } else if (option.isKeyword("CLASS") || option.isKeyword("MENU")) {
                // CLASS and MENU take one token as their argument, which is skipped.
                next();
            } else if (option.isKeyword("CHARACTERISTICS") || option.isKeyword("VERSION")) {
                doubleWord(option.isKeyword("VERSION") ? "version" : "characteristics");
            } else {
                fail(option, "expected BEGIN or a dialog option, found " + describe(option));
            }
        }
        // Without STYLE, the dialog gets a bordered popup with a system menu. CAPTION adds
        // WS_CAPTION and FONT adds DS_SETFONT, whether or not STYLE was given.
        if (!styled) d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        if (captioned) d.style |= WS_CAPTION;
        if (fonted) d.style |= DS_SETFONT;
        next();
        while (!isEnd(peek())) {
            if (peek().kind == Token::End)
                fail(peek(), "END missing at the end of dialog " + std::to_string(id));
            d.controls.push_back(control());
        }
        next();
        m_script.dialogs.push_back(std::move(d));
    }

    // The text of a picture: a string ("#202" or a name), returned for pictureInText, or a number or an id
    // naming the picture.
    const Token* imageText(ControlDef& c) {
        if (peek().kind == Token::String) {
            const Token& text = next();
            c.text = text.text;
            return &text;
        }
        c.imageId = identifierNumber("picture id");
        c.text = "#" + std::to_string(c.imageId);
        return nullptr;
    }
    // The picture a text such as "#202" names.
    void pictureInText(ControlDef& c, const Token& text) {
        // Only "#" followed by one or more digits counts. "#", "#2a" or a plain name leave imageId
        // as it was.
        if (c.text.size() < 2 || c.text[0] != '#' ||
            !std::all_of(c.text.begin() + 1, c.text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            return;
        const std::string digits = c.text.substr(1);
        // Digits above 65535, such as "#70000", are refused at the string's token.
        const std::optional<long long> value = readDigits(digits, 10, kIdentifier.highest);
        if (!value) fail(text, "the picture id " + digits + " is out of range");
        c.imageId = static_cast<int>(*value);
    }

    ControlDef control() {
        const Token& keyword = next();
        ControlDef c;
        c.where = keyword.where;
        // The generic form: text, id, class, style, rectangle, and then an optional extended style
        // and help id.
        if (keyword.isKeyword("CONTROL")) {
            const Token* written = imageText(c);
            expectComma("the control id");
            c.id = identifierNumber("control id");
            expectComma("the window class");
            c.className = canonicalClass(text("the window class"));
            expectComma("the style");
            // A CONTROL's style starts only from child and visible, with no default for its class.
            c.style = style(kChildVisible);
            expectComma("x");
            position(c);
            if (takeComma()) {
                c.exStyle = style(0);
                if (takeComma()) doubleWord("help id");
            }
            // A numeric text names a picture only for picture statics; anywhere else it was meant as text.
            if (!isPictureStatic(c, SS_BITMAP) && !isPictureStatic(c, SS_ICON))
                c.imageId = -1;
            else if (written != nullptr)
                pictureInText(c, *written);
            return c;
        }
        const ControlKind* kind = nullptr;
        // The keywords in the table are all different, so at most one entry matches.
        for (const ControlKind& k : kControlKinds) {
            if (keyword.isKeyword(k.keyword)) kind = &k;
        }
        if (kind == nullptr) fail(keyword, "expected a control statement or END, found " + describe(keyword));
        c.className = kind->className;
        if (kind->text == ControlKind::WithText) {
            c.text = text("the control's text");
            expectComma("the control id");
        } else if (kind->text == ControlKind::ImageName) {
            if (const Token* written = imageText(c)) pictureInText(c, *written);
            expectComma("the control id");
        }
        c.id = identifierNumber("control id");
        expectComma("x");
        // An ICON statement needs only x and y. Its width and height are optional and otherwise
        // stay at ControlDef's defaults.
        if (kind->text == ControlKind::ImageName) {
            c.x = coordinate();
            expectComma("y");
            c.y = coordinate();
            if (takeComma()) {
                c.cx = coordinate();
                expectComma("the height");
                c.cy = coordinate();
            }
        } else {
            position(c);
        }
        // The default is set before the optional style list, which starts from it, so NOT can
        // remove default bits such as WS_TABSTOP.
        c.style = kChildVisible | kind->defaultStyle;
        if (takeComma()) {
            c.style = style(c.style);
            if (takeComma()) {
                c.exStyle = style(0);
                if (takeComma()) doubleWord("help id");
            }
        }
        return c;
    }

    void rectangle(int& x, int& y, int& cx, int& cy) {
        x = coordinate();
        expectComma("y");
        y = coordinate();
        expectComma("the width");
        cx = coordinate();
        expectComma("the height");
        cy = coordinate();
    }
    void position(ControlDef& c) { rectangle(c.x, c.y, c.cx, c.cy); }

    // Records of control id, message, length and data; ended by a lone 0. The data are 16-bit words (low byte
    // first) and strings; the text is what they hold up to its terminating NUL.
    void dialogInit(int id, const Token& type) {
        DialogInitDef init;
        init.dialogId = id;
        init.where = type.where;
        skipMemoryOptions();
        expectBegin();
        while (true) {
            const Token& start = peek();
            if (start.kind == Token::End) fail(start, "END missing after DLGINIT");
            const int control = identifierNumber("control id");
            takeComma();
            // A comma after the control id is optional. If END follows the id, the record is the
            // terminating 0, and any other id there is an error.
            if (isEnd(peek())) {
                if (control != 0) fail(start, "a DLGINIT record needs a message, a length and data");
                next();
                break;
            }
            const Token& messageAt = peek();
            const long long message = number();
            unsigned normalised = 0;
            // The accepted message numbers fall into two groups, each stored under one normalised
            // value. check() later uses that value to decide whether the control must be a combo
            // box or a list box.
            if (message == 0x0403 || message == 0x0143 || message == 0x1234)
                normalised = kComboAddString;
            else if (message == 0x0401 || message == 0x0180)
                normalised = kListAddString;
            else
                fail(messageAt, "DLGINIT message " + messageAt.text + " is not a combo or list box entry");
            expectComma("the data length");
            const Token& lengthAt = peek();
            // The length must be 1 to 4096, and the high word after it must be 0.
            const long long length = field("DLGINIT data length", Range{1, 4096});
            expectComma("the length's high word");
            field("DLGINIT data length's high word", Range{0, 0});
            std::string bytes;
            // Data are read until they reach at least the stated length. Each number adds two
            // bytes, low byte first, so 0x6241 adds 0x41 and then 0x62. A string adds its text as
            // it is.
            while (static_cast<long long>(bytes.size()) < length) {
                takeComma();
                const Token& data = next();
                if (data.kind == Token::String) {
                    bytes += data.text;
                } else if (data.kind == Token::Number) {
                    inRange(data, data.number, "DLGINIT data word", kWord);
                    bytes.push_back(static_cast<char>(data.number & 0xFF));
                    bytes.push_back(static_cast<char>((data.number >> 8) & 0xFF));
                } else {
                    fail(data, "DLGINIT data: expected a number or a string, found " + describe(data));
                }
            }
            // A word that runs past the length is refused here. For example, a length of 5 with
            // three words gives 6 bytes.
            if (static_cast<long long>(bytes.size()) != length) {
                fail(lengthAt, "the DLGINIT record says " + std::to_string(length) +
                                   " bytes, its data hold " + std::to_string(bytes.size()));
            }
            // Only the bytes before the first NUL are kept. Anything after it, such as padding, is
            // dropped.
            const auto nul = bytes.find('\0');
            if (nul == std::string::npos) fail(lengthAt, "the DLGINIT text has no terminating \\000");
            init.entries.push_back(
                DialogInitDef::Entry{control, normalised, bytes.substr(0, nul), start.where});
            // An optional comma may separate records.
            takeComma();
        }
        m_script.dialogInits.push_back(std::move(init));
    }

    // Compares every pair and reports the later definition, giving the place of the first.
    // sameKind decides which items share an id space; for pictures, a bitmap and an icon may use
    // the same id.
    template <class T>
    void checkUnique(const std::vector<T>& items, const char* what, bool (*sameKind)(const T&, const T&)) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t k = 0; k < i; ++k) {
                if (items[k].id == items[i].id && sameKind(items[k], items[i])) {
                    throw CompileError(items[i].where, std::string(what) + " " + std::to_string(items[i].id) +
                                                           " is defined twice (first at " +
                                                           items[k].where.str() + ")");
                }
            }
        }
    }

    const PictureDef* findPicture(int id, bool icon) const {
        for (const PictureDef& p : m_script.pictures) {
            if (p.id == id && p.icon == icon) return &p;
        }
        return nullptr;
    }

    void check() {
        checkUnique<DialogDef>(m_script.dialogs, "dialog",
                               [](const DialogDef&, const DialogDef&) { return true; });
        checkUnique<StringDef>(m_script.strings, "string",
                               [](const StringDef&, const StringDef&) { return true; });
        checkUnique<PictureDef>(m_script.pictures, "picture",
                                [](const PictureDef& a, const PictureDef& b) { return a.icon == b.icon; });
        // DLGINIT records must be unique per dialog id. This check runs before the lookups below,
        // so find_if's first match is the only one.
        for (std::size_t i = 0; i < m_script.dialogInits.size(); ++i) {
            for (std::size_t k = 0; k < i; ++k) {
                if (m_script.dialogInits[k].dialogId == m_script.dialogInits[i].dialogId) {
                    throw CompileError(m_script.dialogInits[i].where,
                                       "DLGINIT " + std::to_string(m_script.dialogInits[i].dialogId) +
                                           " is defined twice (first at " +
                                           m_script.dialogInits[k].where.str() + ")");
                }
            }
        }
        // Each picture static must name a picture of its own kind: an icon static needs an ICON, a
        // bitmap static needs a BITMAP.
        for (const DialogDef& d : m_script.dialogs) {
            for (const ControlDef& c : d.controls) {
                if (c.imageId < 0) continue;
                const bool icon = isPictureStatic(c, SS_ICON);
                if (findPicture(c.imageId, icon) == nullptr) {
                    throw CompileError(c.where, std::string(icon ? "icon " : "bitmap ") +
                                                    std::to_string(c.imageId) +
                                                    " is not defined in this script");
                }
            }
        }
        // Each DLGINIT must belong to an existing dialog, and each of its entries must name a
        // control in that dialog whose class matches the entry's message kind.
        for (const DialogInitDef& init : m_script.dialogInits) {
            auto dialog = std::find_if(m_script.dialogs.begin(), m_script.dialogs.end(),
                                       [&](const DialogDef& d) { return d.id == init.dialogId; });
            if (dialog == m_script.dialogs.end()) {
                throw CompileError(init.where,
                                   "DLGINIT " + std::to_string(init.dialogId) + " belongs to no dialog");
            }
            for (const DialogInitDef::Entry& entry : init.entries) {
                auto control = std::find_if(dialog->controls.begin(), dialog->controls.end(),
                                            [&](const ControlDef& c) { return c.id == entry.controlId; });
                // Any message other than kComboAddString is taken to mean a list box, because
                // dialogInit stores only these two values.
                const char* wanted = entry.message == kComboAddString ? "ComboBox" : "ListBox";
                if (control == dialog->controls.end() || control->className != wanted) {
                    throw CompileError(entry.where,
                                       "dialog " + std::to_string(init.dialogId) + " has no " +
                                           (entry.message == kComboAddString ? "combo box " : "list box ") +
                                           std::to_string(entry.controlId));
                }
            }
        }
    }

    // A reference to the token vector owned by the caller.
    const std::vector<Token>& m_tokens;
    // Shared by peek and next, and handed to each Expression so it reads from the same place.
    std::size_t m_pos = 0;
    fs::path m_baseDir;
    // The language from the last top-level LANGUAGE statement, or 0 before any.
    int m_language = 0;
    Script m_script;
};

}  // namespace

// The parser is a temporary here, so the reference to the tokens is used only for the length of
// this call.
Script parseScript(const std::vector<Token>& tokens, const fs::path& baseDir) {
    return Parser(tokens, baseDir).parse();
}

}  // namespace cadrc
