// The resource compiler's front end: reads a resource script with its headers, runs the preprocessor
// (#include, #define, #if...), and hands the parser a stream of tokens with macros expanded.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cadrc {

namespace fs = std::filesystem;

struct Location {
    std::string file;
    int line = 0;
    std::string str() const { return file + ":" + std::to_string(line); }
};

// A fault in the script: reported as "file:line: error: message" and the build stops.
class CompileError : public std::runtime_error {
public:
    CompileError(Location where, const std::string& message)
        : std::runtime_error(message), m_where(std::move(where)) {}
    const Location& where() const { return m_where; }

private:
    Location m_where;
};

struct Token {
    enum Kind { Identifier, Number, String, Punct, End };
    Kind kind = End;
    std::string text;  // identifier or punctuation; the decoded bytes of a string
    long long number = 0;
    Location where;

    bool is(Kind k, const char* t) const { return kind == k && text == t; }
    bool isPunct(const char* t) const { return is(Punct, t); }
    // Keywords compare without regard to case, as the resource compiler's do.
    bool isKeyword(const char* word) const;
};

struct Macro {
    std::vector<Token> body;
    bool functionLike = false;
    Location where;
};

class Source {
public:
    Source(const fs::path& script, std::vector<fs::path> includeDirs);
    // A script given as text, known by the name `script` in messages; its #includes are looked for in
    // includeDirs only.
    Source(const std::string& text, const fs::path& script, std::vector<fs::path> includeDirs);

    // Every file read, for the build's dependency list.
    const std::set<fs::path>& files() const { return m_files; }
    const std::vector<Token>& tokens() const { return m_tokens; }

private:
    struct Line {
        std::string text;
        int number;
    };
    void readFile(const fs::path& path, const Location& includedFrom);
    void readText(const std::string& text, const fs::path& path, const Location& includedFrom);
    void finish(const fs::path& script);
    std::vector<Line> logicalLines(const std::string& text, const std::string& file);
    void directive(const std::string& text, const Location& where, bool headerOnly);
    fs::path resolveInclude(const std::string& name, const fs::path& from, bool system,
                            const Location& where);
    bool evaluateCondition(const std::string& text, const Location& where);
    // Appends the tokens of a line, macros expanded; active holds the macros being expanded, outermost
    // first.
    void expandInto(std::vector<Token>& out, const std::vector<Token>& in, std::vector<std::string>& active);

    std::vector<fs::path> m_includeDirs;
    std::set<fs::path> m_files;
    std::map<std::string, Macro> m_macros;
    std::vector<Token> m_tokens;
    struct Condition {
        bool taking;    // the current branch is taken
        bool anyTaken;  // some branch of this #if has been taken
        bool parentTaking;
        std::string directive;  // "if", "ifdef" or "ifndef"
        Location where;
    };
    std::vector<Condition> m_conditions;
    int m_depth = 0;
};

// How far a script may nest what the compiler reads by recursion: parentheses and unary operators in an
// expression, and macros expanding to macros.
constexpr int kMaxNesting = 100;
// The tokens a script may expand to: macros expanding to several macros each could otherwise fill memory.
constexpr std::size_t kMaxTokens = 1000000;

// A text of digits in `base` (10 or 16) as a number no larger than `highest`; none when it is empty, holds
// anything but such digits or is larger (counted without overflow, however many digits). Every number
// written as digits is read with it: a script's numbers and escapes, a picture's "#202", the sizes in a
// picture's file.
std::optional<long long> readDigits(std::string_view text, int base, long long highest);

// Tokenises one line of text.
std::vector<Token> tokenize(const std::string& text, const Location& where);

// Expression evaluation shared by #if and the script's numeric fields. Identifiers that are left after macro
// expansion go to `identifier`, which returns their value or throws.
class Expression {
public:
    using Resolver = long long (*)(const Token& identifier, void* context);
    Expression(const std::vector<Token>& tokens, std::size_t& pos, Resolver resolver, void* context)
        : m_tokens(tokens), m_pos(pos), m_resolver(resolver), m_context(context) {}
    long long parse();           // a full expression, as #if takes it
    long long parseOr();         // a numeric field of a script: | and everything that binds tighter
    long long parseStyleItem();  // one term of a style list, which the caller joins with | and NOT

private:
    const Token& peek() const;
    const Token& next();
    long long binary(int level);
    long long unary();
    // Each parenthesis and unary operator is a level deeper in the parser's own recursion.
    void enter(const Token& at);

    int m_depth = 0;
    const std::vector<Token>& m_tokens;
    std::size_t& m_pos;
    Resolver m_resolver;
    void* m_context;
};

}  // namespace cadrc
