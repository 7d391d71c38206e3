/*
 * Turns resource script text into one flat token list and evaluates the integer expressions found
 * in it. A Source reads each file, rejects text that is not UTF-8, blanks out comments and joins
 * backslash-continued lines, then runs directives (#if family, #include, #define, #undef) and
 * expands object-like macros into m_tokens. The macro table, the condition stack and the include
 * depth belong to the Source and are shared by every nested include; each constructor reads the
 * text first and then calls finish, which appends the single End token. Expression is a
 * precedence-climbing evaluator with wrapping 64-bit arithmetic. #if uses it with a resolver that
 * turns leftover names into 0, and other callers pass their own resolver.
 */
#include "source.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace cadrc {

namespace {

std::string upper(std::string text) {
    // The cast to unsigned char keeps bytes of 0x80 and above from reaching toupper as negative
    // values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string readWholeFile(const fs::path& path, const Location& from) {
    // Binary mode keeps "\r\n" as it is; logicalLines strips the '\r' later. A failure is reported
    // at the place that asked for the file, such as the #include line.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CompileError(from, "cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line that is not UTF-8, or 0.
int firstNonUtf8Line(const std::string& text) {
    // Lines are counted on every '\n' byte, starting at 1, so 0 can mean "no bad line".
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') ++line;
        std::size_t length = 1;
        if (c >= 0x80) {
            // Only lead-byte ranges and continuation bytes are checked. For example, "é" is C3 A9:
            // C3 & E0 is C0 and C3 is at least C2, so the length is 2, and A9 & C0 is 80. The lead
            // bytes C0, C1 and F5 to FF are rejected.
            if ((c & 0xE0) == 0xC0 && c >= 0xC2)
                length = 2;
            else if ((c & 0xF0) == 0xE0)
                length = 3;
            else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
                length = 4;
            else
                return line;
            // A multi-byte sequence cut off by the end of the text counts as bad.
            if (i + length > text.size()) return line;
            for (std::size_t k = 1; k < length; ++k) {
                if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return line;
            }
        }
        i += length;
    }
    return 0;
}

bool isHeaderFile(const fs::path& path) {
    const std::string ext = upper(path.extension().string());
    // The comparison ignores case, so ".hpp" and ".H" both match. readText runs only the
    // directives of these files (their #defines) and takes no tokens from them.
    return ext == ".H" || ext == ".HH" || ext == ".HPP" || ext == ".HXX" || ext == ".C" || ext == ".CPP";
}

// Headers and scripts of the Windows SDK and MFC that resource scripts include by habit. What they would
// define that dialogs need is built in; the framework's own standard resources are not needed here.
bool isSystemInclude(const std::string& name) {
    // Only the last path component is compared, with either slash kind, so "..\\inc\\afxres.h"
    // matches "AFXRES.H".
    std::string base = name;
    const auto slash = base.find_last_of("/\\");
    if (slash != std::string::npos) base = base.substr(slash + 1);
    static const char* const known[] = {
        "AFXRES.H",    "AFXRES.RC",   "WINRES.H",    "WINDOWS.H", "WINRESRC.H", "WINUSER.H", "COMMCTRL.H",
        "AFXPRINT.RC", "AFXOLECL.RC", "AFXOLESV.RC", "AFXDB.RC",  "WINVER.H",   "NTDEF.H"};
    const std::string wanted = upper(base);
    return std::any_of(std::begin(known), std::end(known), [&](const char* k) { return wanted == k; });
}

// Resolver for #if: any name still left after macro expansion counts as 0, as in the C
// preprocessor.
long long undefinedIsZero(const Token&, void*) {
    return 0;
}

}  // namespace

// Returns nothing for empty text, for any character that is not a digit of `base` (letters past f
// become 99), or when the value would pass `highest`. The check runs before the multiply. Example
// with base 10 and highest 4294967295: at value 429496729 and digit 6, (4294967295-6)/10 is
// 429496728, which is smaller, so the call fails. With digit 5 the bound is 429496729 and the
// result is exactly 4294967295.
std::optional<long long> readDigits(std::string_view text, int base, long long highest) {
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const int digit = lower >= '0' && lower <= '9'   ? lower - '0'
                          : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10
                                                         : 99;
        if (digit >= base) return std::nullopt;
        if (value > (highest - digit) / base) return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

bool Token::isKeyword(const char* word) const {
    // Only the token text is uppercased, so `word` must be passed in uppercase.
    return kind == Identifier && upper(text) == word;
}

// ---------------------------------------------------------------------------------------------------------
// Tokens

std::vector<Token> tokenize(const std::string& text, const Location& where) {
    // The input is one logical line, so every token gets the same line location and '\n' is never
    // expected among the blanks.
    std::vector<Token> tokens;
    std::size_t i = 0;
    auto fail = [&](const std::string& message) { throw CompileError(where, message); };
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        Token token;
        token.where = where;
        // A wide L"..." string gives the same String token as a narrow one; only the prefix is
        // skipped.
        const bool wideString = (c == 'L' || c == 'l') && i + 1 < text.size() && text[i + 1] == '"';
        if (c == '"' || wideString) {
            if (wideString) ++i;
            ++i;
            std::string value;
            while (true) {
                if (i >= text.size()) fail("a string is not closed");
                char d = text[i++];
                if (d == '"') {
                    if (i < text.size() && text[i] == '"') {  // "" is a quote inside the string
                        value.push_back('"');
                        ++i;
                        continue;
                    }
                    break;
                }
                if (d != '\\') {
                    value.push_back(d);
                    continue;
                }
                // A backslash as the last character leaves the string open.
                if (i >= text.size()) fail("a string is not closed");
                d = text[i++];
                switch (d) {
                    case 'n':
                        value.push_back('\n');
                        break;
                    case 't':
                        value.push_back('\t');
                        break;
                    case 'r':
                        value.push_back('\r');
                        break;
                    case 'a':
                        value.push_back('\a');
                        break;
                    case 'b':
                        value.push_back('\b');
                        break;
                    case 'f':
                        value.push_back('\f');
                        break;
                    case 'v':
                        value.push_back('\v');
                        break;
                    case '\\':
                        value.push_back('\\');
                        break;
                    case '"':
                        value.push_back('"');
                        break;
                    case '\'':
                        value.push_back('\'');
                        break;
                    case 'x': {
                        std::size_t digits = 0;
                        // At most two hex digits are taken, so "\x414" gives 'A' followed by '4'.
                        // The value never passes 0xFF, so readDigits always succeeds here.
                        while (i + digits < text.size() && digits < 2 &&
                               std::isxdigit(static_cast<unsigned char>(text[i + digits])))
                            ++digits;
                        if (digits == 0) fail("\\x needs hexadecimal digits");
                        value.push_back(static_cast<char>(*readDigits(text.substr(i, digits), 16, 0xFF)));
                        i += digits;
                        break;
                    }
                    default:
                        // Up to three octal digits follow the first one, so "\101" gives 65 and
                        // "\0" gives a zero byte.
                        if (d >= '0' && d <= '7') {
                            int code = d - '0', digits = 1;
                            while (i < text.size() && digits < 3 && text[i] >= '0' && text[i] <= '7') {
                                code = code * 8 + (text[i++] - '0');
                                ++digits;
                            }
                            value.push_back(static_cast<char>(code));
                        } else {
                            fail(std::string("unknown escape \\") + d + " in a string");
                        }
                }
            }
            token.kind = Token::String;
            token.text = std::move(value);
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t start = i;
            while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
                ++i;
            token.kind = Token::Identifier;
            token.text = text.substr(start, i - start);
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            const std::size_t start = i;
            // For decimal numbers digitsStart is the leading digit itself, so the "no digits"
            // error can only occur after "0x".
            const bool hex = c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
            if (hex) i += 2;
            const std::size_t digitsStart = i;
            while (i < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[i]))
                                           : std::isdigit(static_cast<unsigned char>(text[i]))))
                ++i;
            if (i == digitsStart) fail("0x needs hexadecimal digits");
            const std::optional<long long> value = readDigits(
                std::string_view(text).substr(digitsStart, i - digitsStart), hex ? 16 : 10, 0xFFFFFFFFLL);
            if (!value) fail("the number " + text.substr(start, i - start) + " is too large");
            // Any mix of L/U suffixes is skipped, as in "10UL"; the token text keeps the suffix.
            while (i < text.size() && (text[i] == 'L' || text[i] == 'l' || text[i] == 'U' || text[i] == 'u'))
                ++i;
            // A letter, digit or '_' right after the number, as in "12ab" or "0x1g", is an error;
            // the message shows the number plus that one character.
            if (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) {
                fail("malformed number " + text.substr(start, i - start + 1));
            }
            token.kind = Token::Number;
            token.number = *value;
            token.text = text.substr(start, i - start);
        } else {
            // Two-character operators are tried first, so "<<" is never read as two '<' tokens. No
            // two entries share a first pair of characters, so at most one matches.
            static const char* const pairs[] = {"||", "&&", "==", "!=", "<=", ">=", "<<", ">>"};
            token.kind = Token::Punct;
            for (const char* pair : pairs) {
                if (text.compare(i, 2, pair) == 0) token.text = pair;
            }
            if (token.text.empty()) {
                // Characters outside this set, such as '.', ';' or '[', stop tokenizing with an
                // error.
                if (std::string(",|&^+-*/%(){}~!<>=?:#").find(c) == std::string::npos) {
                    fail(std::string("unexpected character '") + c + "'");
                }
                token.text = std::string(1, c);
            }
            i += token.text.size();
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// ---------------------------------------------------------------------------------------------------------
// Expressions

const Token& Expression::peek() const {
    static const Token end;
    // A static default Token stands for "past the end", so the returned reference stays valid and
    // callers never index out of range.
    return m_pos < m_tokens.size() ? m_tokens[m_pos] : end;
}

const Token& Expression::next() {
    const Token& token = peek();
    // At the end the position stays put, so repeated calls keep returning the end token.
    if (m_pos < m_tokens.size()) ++m_pos;
    return token;
}

long long Expression::parse() {
    // Level 0 starts at "||", the lowest precedence.
    return binary(0);
}
long long Expression::parseOr() {
    // Starts at '|', so "||" and "&&" are left unread for the caller.
    return binary(2);
}
long long Expression::parseStyleItem() {
    // Starts below '|', so a '|' between style flags is left for the caller to use as a separator.
    return binary(3);
}

namespace {

// Arithmetic as the compiler's 64-bit integers do it: wrapping, never undefined.
long long wrap(unsigned long long value) {
    // Unsigned arithmetic is defined modulo 2^64, and C++20 defines the conversion back to signed
    // as modular.
    return static_cast<long long>(value);
}
unsigned long long bits(long long value) {
    return static_cast<unsigned long long>(value);
}

}  // namespace

// Each level in `levels` binds tighter than the one before it, and past the last level comes
// unary(). The loop makes operators left-associative. Example "1 + 2 * 3": level 8 reads 1, sees
// '+', and binary(9) returns 2*3 = 6, so the result is 7.
long long Expression::binary(int level) {
    static const std::vector<std::vector<std::string>> levels = {
        {"||"},       {"&&"},     {"|"},          {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
        {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == static_cast<int>(levels.size())) return unary();
    long long left = binary(level + 1);
    while (true) {
        const Token& op = peek();
        // The first token that is not an operator of this level, such as ',' or ')', is left for
        // the caller.
        if (op.kind != Token::Punct) return left;
        const auto& ops = levels[static_cast<std::size_t>(level)];
        if (std::find(ops.begin(), ops.end(), op.text) == ops.end()) return left;
        const Token& taken = next();
        const long long right = binary(level + 1);
        const std::string& o = taken.text;
        // Both operands are already evaluated, so "1 || 1/0" still reports division by zero.
        if (o == "||")
            left = (left || right);
        else if (o == "&&")
            left = (left && right);
        else if (o == "|")
            left |= right;
        else if (o == "^")
            left ^= right;
        else if (o == "&")
            left &= right;
        else if (o == "==")
            left = (left == right);
        else if (o == "!=")
            left = (left != right);
        else if (o == "<")
            left = (left < right);
        else if (o == ">")
            left = (left > right);
        else if (o == "<=")
            left = (left <= right);
        else if (o == ">=")
            left = (left >= right);
        else if (o == "<<" || o == ">>") {
            // A shift by 64 bits or more, or by a negative count, leaves nothing (or the sign) behind.
            const bool outside = right < 0 || right > 63;
            // Examples: 1 << 64 gives 0, -8 >> 70 gives -1, and -8 >> 1 gives -4 through the
            // arithmetic shift.
            if (o == "<<")
                left = outside ? 0 : wrap(bits(left) << right);
            else
                left = outside ? (left < 0 ? -1 : 0) : left >> right;
        } else if (o == "+")
            left = wrap(bits(left) + bits(right));
        else if (o == "-")
            left = wrap(bits(left) - bits(right));
        else if (o == "*")
            left = wrap(bits(left) * bits(right));
        else {
            // The error is placed at the operator token.
            if (right == 0) throw CompileError(taken.where, "division by zero");
            // With -1 the quotient is computed as a wrapped negation, so 7 / -1 gives -7, and
            // every remainder by -1 is 0.
            if (right == -1)  // the one quotient that does not fit: the smallest number divided by -1
                left = o == "/" ? wrap(0 - bits(left)) : 0;
            else
                left = (o == "/") ? left / right : left % right;
        }
    }
}

void Expression::enter(const Token& at) {
    // Each unary operator and each '(' counts one level, so "----5" uses four. m_depth goes down
    // again only when the operand parses, which bounds recursion on input like "((((...".
    if (++m_depth > kMaxNesting) {
        throw CompileError(at.where,
                           "the expression is nested more than " + std::to_string(kMaxNesting) + " deep");
    }
}

long long Expression::unary() {
    const Token& token = next();
    switch (token.kind) {
        case Token::Number:
            return token.number;
        case Token::Identifier:
            // The resolver decides what a name means; in #if it is undefinedIsZero.
            return m_resolver(token, m_context);
        case Token::Punct: {
            const bool op = token.text == "-" || token.text == "+" || token.text == "~" || token.text == "!";
            // Other punctuation, such as ')' or ',', falls through to the error below.
            if (!op && token.text != "(") break;
            enter(token);
            long long value = 0;
            if (token.text == "-")
                value = wrap(0 - bits(unary()));
            else if (token.text == "+")
                value = unary();
            else if (token.text == "~")
                value = ~unary();
            else if (token.text == "!")
                value = !unary();
            else {
                // Parentheses restart at level 0, so "(A || B)" is accepted even inside
                // parseStyleItem.
                value = binary(0);
                const Token& close = next();
                if (!close.isPunct(")")) throw CompileError(close.where, "expected ')'");
            }
            --m_depth;
            return value;
        }
        case Token::String:
            throw CompileError(token.where, "expected a number, found the string \"" + token.text + "\"");
        case Token::End:
            break;
    }
    if (token.kind == Token::End) {
        // The error points at the last token read; an empty token list gives a default Location.
        const Location where = m_pos > 0 && m_pos <= m_tokens.size() ? m_tokens[m_pos - 1].where : Location{};
        throw CompileError(where, "expected a number at the end of the line");
    }
    throw CompileError(token.where, "expected a number, found '" + token.text + "'");
}

// ---------------------------------------------------------------------------------------------------------
// Preprocessor

Source::Source(const fs::path& script, std::vector<fs::path> includeDirs)
    : m_includeDirs(std::move(includeDirs)) {
    readFile(script, Location{script.string(), 0});
    finish(script);
}

Source::Source(const std::string& text, const fs::path& script, std::vector<fs::path> includeDirs)
    : m_includeDirs(std::move(includeDirs)) {
    // The text is given directly, so nothing is read and the script is not recorded in m_files.
    // Quoted includes still resolve against the folder of `script`.
    readText(text, script, Location{script.string(), 0});
    finish(script);
}

void Source::finish(const fs::path& script) {
    Token end;
    end.kind = Token::End;
    end.where = Location{script.string(), 0};
    if (!m_tokens.empty()) end.where = m_tokens.back().where;
    m_tokens.push_back(end);
}

// The first pass copies the text with comments blanked out. It tracks strings so that "//" inside
// quotes stays. A string also ends at a line break, and the tokenizer then reports it as not
// closed.
std::vector<Source::Line> Source::logicalLines(const std::string& text, const std::string& file) {
    // Comments become blanks (keeping line breaks), so that line numbers stay true.
    std::string clean;
    clean.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            clean.push_back(c);
            // The escaped character is copied along, so \" does not end the string. A backslash
            // before a line break is not paired with it.
            if (c == '\\' && i + 1 < text.size() && text[i + 1] != '\n')
                clean.push_back(text[++i]);
            else if (c == '"' || c == '\n')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            clean.push_back(c);
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            // The scan stops on the '\n', and the loop's ++i would skip it, so it is added here.
            if (i < text.size()) clean.push_back('\n');
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string::npos) {
                const int line =
                    static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(i), '\n')) + 1;
                throw CompileError(Location{file, line}, "a comment is not closed");
            }
            for (std::size_t k = i; k < end + 2; ++k) {
                if (text[k] == '\n') clean.push_back('\n');
            }
            clean.push_back(' ');
            i = end + 1;
        } else {
            clean.push_back(c);
        }
    }
    std::vector<Line> lines;
    std::istringstream in(clean);
    std::string physical;
    int number = 0;
    std::string pending;
    int pendingStart = 0;
    while (std::getline(in, physical)) {
        ++number;
        if (!physical.empty() && physical.back() == '\r') physical.pop_back();
        if (pending.empty()) pendingStart = number;
        if (!physical.empty() && physical.back() == '\\') {
            physical.pop_back();
            pending += physical;
            continue;
        }
        lines.push_back(Line{pending + physical, pendingStart});
        pending.clear();
    }
    // A continuation on the last line of the file is kept instead of being lost.
    if (!pending.empty()) lines.push_back(Line{pending, pendingStart});
    return lines;
}

void Source::readFile(const fs::path& path, const Location& includedFrom) {
    const std::string text = readWholeFile(path, includedFrom);
    // Recorded only after the read succeeds, as an absolute normalized path.
    m_files.insert(fs::absolute(path).lexically_normal());
    readText(text, path, includedFrom);
}

void Source::readText(const std::string& text, const fs::path& path, const Location& includedFrom) {
    // Counts nested readText calls. A file that includes itself stops here on the 33rd level
    // instead of recursing without end.
    if (++m_depth > 32) throw CompileError(includedFrom, "#include nested too deeply");
    const std::string file = path.string();
    if (const int bad = firstNonUtf8Line(text)) {
        throw CompileError(Location{file, bad}, "the file is not UTF-8 text");
    }
    const bool headerOnly = isHeaderFile(path);
    // Compared at the end, so every #if opened in this file must close in this file.
    const std::size_t conditionsAtStart = m_conditions.size();
    for (const Line& line : logicalLines(text, file)) {
        const Location where{file, line.number};
        const auto first = line.text.find_first_not_of(" \t");
        // Directives run even inside skipped branches, so that nested #if/#endif stay paired.
        if (first != std::string::npos && line.text[first] == '#') {
            directive(line.text.substr(first + 1), where, headerOnly);
            continue;
        }
        const bool taking = m_conditions.empty() || m_conditions.back().taking;
        if (!taking || headerOnly || first == std::string::npos) continue;
        std::vector<std::string> active;
        // Each line starts with an empty active list and expands straight into m_tokens.
        expandInto(m_tokens, tokenize(line.text, where), active);
    }
    if (m_conditions.size() != conditionsAtStart) {
        const Condition& open = m_conditions.back();
        throw CompileError(open.where, "#" + open.directive + " without #endif");
    }
    --m_depth;
}

void Source::expandInto(std::vector<Token>& out, const std::vector<Token>& in,
                        std::vector<std::string>& active) {
    for (const Token& token : in) {
        if (token.kind == Token::Identifier) {
            auto found = m_macros.find(token.text);
            if (found != m_macros.end() &&
                std::find(active.begin(), active.end(), token.text) == active.end()) {
                if (found->second.functionLike) {
                    // Function-like macros are kept in the table only so that defined() and #ifdef
                    // see them; using one is an error.
                    throw CompileError(token.where, "the macro " + token.text +
                                                        " takes arguments, which resource "
                                                        "scripts do not support");
                }
                // The message names the outermost macro of the chain.
                if (active.size() == static_cast<std::size_t>(kMaxNesting)) {
                    throw CompileError(token.where, "the macro " + active.front() +
                                                        " expands through more than " +
                                                        std::to_string(kMaxNesting) + " macros");
                }
                std::vector<Token> body = found->second.body;
                for (Token& t : body) t.where = token.where;
                active.push_back(token.text);
                expandInto(out, body, active);
                active.pop_back();
                continue;
            }
        }
        // `out` is usually m_tokens, so the cap applies to the whole script so far. It stops
        // macros that multiply on every level from growing without bound.
        if (out.size() == kMaxTokens) {
            throw CompileError(token.where,
                               "the script expands to more than " + std::to_string(kMaxTokens) + " tokens");
        }
        out.push_back(token);
    }
}

fs::path Source::resolveInclude(const std::string& name, const fs::path& from, bool system,
                                const Location& where) {
    // Backslashes become '/' so Windows-style names resolve. Quoted names are looked up in the
    // including file's folder first, then in the include directories in order; angle-bracket names
    // skip that folder. The first regular file wins, and errors from the file system count as "not
    // found" through `ec`.
    std::string portable = name;
    std::replace(portable.begin(), portable.end(), '\\', '/');
    std::vector<fs::path> folders;
    if (!system) folders.push_back(from.parent_path());
    folders.insert(folders.end(), m_includeDirs.begin(), m_includeDirs.end());
    std::error_code ec;
    for (const fs::path& folder : folders) {
        const fs::path candidate = folder / portable;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    throw CompileError(where, "cannot find the included file " + name);
}

// defined must be answered before expansion, because expansion would replace the name being asked
// about. Example: "defined(FOO) && FOO > 2".
bool Source::evaluateCondition(const std::string& text, const Location& where) {
    // "defined X" and "defined(X)" are answered before macros are expanded.
    std::vector<Token> raw = tokenize(text, where);
    std::vector<Token> resolved;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Only the lowercase spelling counts as the operator.
        if (raw[i].kind == Token::Identifier && raw[i].text == "defined") {
            std::size_t k = i + 1;
            const bool parenthesised = k < raw.size() && raw[k].isPunct("(");
            if (parenthesised) ++k;
            if (k >= raw.size() || raw[k].kind != Token::Identifier)
                throw CompileError(where, "defined needs a name");
            Token value;
            value.kind = Token::Number;
            value.number = m_macros.contains(raw[k].text) ? 1 : 0;
            value.where = where;
            if (parenthesised) {
                ++k;
                if (k >= raw.size() || !raw[k].isPunct(")"))
                    throw CompileError(where, "expected ')' after defined(");
            }
            resolved.push_back(value);
            i = k;
        } else {
            resolved.push_back(raw[i]);
        }
    }
    std::vector<Token> expanded;
    std::vector<std::string> active;
    expandInto(expanded, resolved, active);
    std::size_t pos = 0;
    // `pos` is shared with the Expression. `expanded` has no End token, and peek covers the end of
    // the list.
    Expression expression(expanded, pos, undefinedIsZero, nullptr);
    const long long value = expression.parse();
    // Tokens left over, as in "#if 1 2", are an error.
    if (pos != expanded.size()) throw CompileError(where, "unexpected '" + expanded[pos].text + "' in #if");
    return value != 0;
}

// The name is the leading letters after optional blanks: "  ifdef FOO" gives "ifdef" and " FOO".
void Source::directive(const std::string& text, const Location& where, bool) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t nameEnd = i;
    while (nameEnd < text.size() && std::isalpha(static_cast<unsigned char>(text[nameEnd]))) ++nameEnd;
    const std::string name = text.substr(i, nameEnd - i);
    const std::string rest = text.substr(nameEnd);
    // True when the current branch is active, or when there is no #if at all.
    const bool taking = m_conditions.empty() || m_conditions.back().taking;

    if (name == "if" || name == "ifdef" || name == "ifndef") {
        bool value = false;
        // Inside a skipped region the condition is not evaluated, so bad expressions there raise
        // no error; the entry is pushed as not taken.
        if (taking) {
            if (name == "if") {
                value = evaluateCondition(rest, where);
            } else {
                const std::vector<Token> tokens = tokenize(rest, where);
                if (tokens.size() != 1 || tokens[0].kind != Token::Identifier) {
                    throw CompileError(where, "#" + name + " needs one name");
                }
                value = m_macros.contains(tokens[0].text) == (name == "ifdef");
            }
        }
        // The new branch is active only when its parent is active and the condition holds.
        m_conditions.push_back(Condition{taking && value, value, taking, name, where});
        return;
    }
    if (name == "elif" || name == "else" || name == "endif") {
        if (m_conditions.empty()) throw CompileError(where, "#" + name + " without #if");
        Condition& top = m_conditions.back();
        if (name == "endif") {
            m_conditions.pop_back();
        } else if (name == "else") {
            // #else is taken only when the parent is active and no earlier branch was taken. With
            // #if 0, #elif 1, #else, the #else is skipped.
            top.taking = top.parentTaking && !top.anyTaken;
            top.anyTaken = true;
        } else if (top.anyTaken || !top.parentTaking) {
            top.taking = false;
        } else {
            const bool value = evaluateCondition(rest, where);
            top.taking = value;
            top.anyTaken = value;
        }
        return;
    }
    // All other directives are ignored in skipped regions.
    if (!taking) return;
    if (name.empty()) return;  // a lone '#'
    if (name == "include") {
        const auto open = rest.find_first_of("\"<");
        if (open == std::string::npos) throw CompileError(where, "#include needs a file name");
        // The closing character follows the opening one: a quote for a quote, '>' for '<'.
        const char close = rest[open] == '"' ? '"' : '>';
        const auto end = rest.find(close, open + 1);
        if (end == std::string::npos) throw CompileError(where, "#include: the file name is not closed");
        const std::string file = rest.substr(open + 1, end - open - 1);
        // These names are skipped entirely, so none of their macros are defined here.
        if (isSystemInclude(file)) return;
        // The includer's folder comes from the directive's own location, which is the file that
        // holds it.
        readFile(resolveInclude(file, fs::path(where.file), close == '>', where), where);
        return;
    }
    if (name == "define") {
        // The name is letters, digits and '_'. A '(' right after the name makes the macro
        // function-like; with a space, "#define X (1)" is object-like with the body "( 1 )".
        std::size_t k = 0;
        while (k < rest.size() && (rest[k] == ' ' || rest[k] == '\t')) ++k;
        std::size_t end = k;
        while (end < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
            ++end;
        if (end == k) throw CompileError(where, "#define needs a name");
        Macro macro;
        macro.where = where;
        const std::string macroName = rest.substr(k, end - k);
        if (end < rest.size() && rest[end] == '(') {
            macro.functionLike = true;
        } else {
            // The body is tokenized once, here. An empty body expands to nothing.
            macro.body = tokenize(rest.substr(end), where);
        }
        // A redefinition replaces the earlier macro without notice.
        m_macros[macroName] = std::move(macro);
        return;
    }
    if (name == "undef") {
        const std::vector<Token> tokens = tokenize(rest, where);
        if (tokens.size() != 1 || tokens[0].kind != Token::Identifier)
            throw CompileError(where, "#undef needs one name");
        // Undefining a name that is not defined does nothing.
        m_macros.erase(tokens[0].text);
        return;
    }
    if (name == "pragma" || name == "line") return;  // code pages: every script is UTF-8
    // The text after the directive name is kept as written in the message.
    if (name == "error") throw CompileError(where, "#error" + rest);
    // Anything else, including a misspelled directive, stops compilation.
    throw CompileError(where, "unknown directive #" + name);
}

}  // namespace cadrc
