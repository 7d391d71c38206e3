/*
 * Tests the host's Lisp: lines read at the command line and the values printed for them, errors
 * for malformed or over-deep input after which a terminal session goes on, readLisp alone against
 * every byte, strings queued with sendStringToExecute, symbols kept per drawing, and resbuf lists
 * converted to Lisp values and back. Most tests start a HostSession with its lines, run it and
 * check its transcript.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "support/HostSession.h"

namespace cadhost {
namespace {

TEST(Lisp, CommandLineExpressionsPrintTheirValues) {
    testing::HostSession session(
        {"(princ)", "(princ \"hello\")", "(setq a 5 b \"text\")", "!a", "!b", "!undefined", "(quote (1 2.5 \"x\"))"});
    EXPECT_EQ(session.run(), 0);
    // The princ of "hello" writes hello itself, then the command line prints the returned value
    // quoted on the same line, giving hello"hello"; the bare (princ) adds no line, setq shows only
    // its last value, and an unset symbol prints nil.
    EXPECT_EQ(session.transcript(),
              "Command: (princ)\n"
              "Command: (princ \"hello\")\n"
              "hello\"hello\"\n"
              "Command: (setq a 5 b \"text\")\n"
              "\"text\"\n"
              "Command: !a\n5\n"
              "Command: !b\n\"text\"\n"
              "Command: !undefined\nnil\n"
              "Command: (quote (1 2.5 \"x\"))\n(1 2.5 \"x\")\n");
}

TEST(Lisp, MalformedExpressionsAreReportedWithoutHarm) {
    struct Case {
        std::string line;
        std::string message;
    };
    // Strings holding a NUL are built with an explicit length, since a plain C string would end at
    // it. Each quote mark wraps what follows in (QUOTE ...), so 50000 of them count as that many
    // levels.
    const Case cases[] = {
        {"(princ", "; error: malformed list on input"},
        {"(princ))", "; error: extra right paren on input"},
        {"(princ \"open", "; error: malformed string on input"},
        {"(nosuch 1)", "; error: no function definition: NOSUCH"},
        {"(1 2)", "; error: bad function: 1"},
        // A NUL byte is no character of a line: refused, not read as an endless run of empty symbols.
        {std::string("(setq a\0 1)", 12), "; error: a NUL byte on input"},
        {std::string("(princ \"a\0b\")", 14), "; error: a NUL byte on input"},
        {std::string("!zz\0q", 5), "; error: a NUL byte on input"},
        // Lists nested deeper than the reader takes, however deep: refused before they are read.
        {std::string(200, '(') + std::string(200, ')'), "; error: lists nested more than 100 deep"},
        {std::string(30000, '(') + "princ" + std::string(30000, ')'),
         "; error: lists nested more than 100 deep"},
        {"(princ " + std::string(50000, '\'') + "a)", "; error: lists nested more than 100 deep"},
    };
    for (const Case& c : cases) {
        // The second line shows that the host went on: its value 1 is printed after the prompt.
        testing::HostSession session({c.line, "(setq after 1)"}, true);
        session.run();
        EXPECT_NE(session.transcript().find(c.message + "\n"), std::string::npos) << c.line;
        // At a terminal the host goes on with the next line.
        EXPECT_NE(session.transcript().find("Command: 1\n"), std::string::npos) << c.line;
    }
}

// The reader itself, without the command line around it, ends on any text: a NUL byte is refused where it
// stands, and every other byte is read as a character of what it stands in.
TEST(Lisp, TheReaderEndsWhateverBytesItReads) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        const char* read;  // as printed; nothing: refused with `error`
        const char* error;
    } cases[] = {
        {"\0"s, nullptr, "a NUL byte on input"},
        {"a\0"s, nullptr, "a NUL byte on input"},
        {"(a\0)"s, nullptr, "a NUL byte on input"},
        {"(a \0 b)"s, nullptr, "a NUL byte on input"},
        {"'\0"s, nullptr, "a NUL byte on input"},
        {"\"a\0\""s, nullptr, "a NUL byte on input"},
        {"\"a\\\0\""s, nullptr, "a NUL byte on input"},
        {"(princ)\0"s, nullptr, "a NUL byte on input"},
        {"(a \x01\x7F\xFF\r)", "(A \x01\x7F\xFF\r)", ""},
        {"\"\x1B\xC2\x85\t\"", "\"\\x1B\\u0085\\t\"", ""},
        {"(\xE4\xB8\xAD 1.5e3 'x)", "(\xE4\xB8\xAD 1500 (QUOTE X))", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const std::optional<LispValue> value = readLisp(c.text, error);
        EXPECT_EQ(value.has_value(), c.read != nullptr);
        if (value) {
            EXPECT_EQ(formatLisp(*value), c.read);
        }
        EXPECT_EQ(error, c.error);
    }
    // Every byte, alone and inside a list.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string b(1, static_cast<char>(byte));
        for (const std::string& text : {b, "(x " + b + " y)", "\"" + b + "\"", b + b + b}) {
            std::string error;
            const std::optional<LispValue> value = readLisp(text, error);
            // Each text must either read or set an error, not both and not neither; a lone ( or an
            // unclosed quote needs a message too.
            EXPECT_NE(value.has_value(), !error.empty()) << byte;
            if (byte == 0) {
                EXPECT_EQ(error, "a NUL byte on input");
            }
        }
    }
}

TEST(Lisp, ListsNestedAsDeepAsTheReaderTakesAreEvaluated) {
    std::string line = "(quote a)";
    // The 99 wrappings around (quote a) make 100 levels, just the depth the reader takes; each
    // princ prints A and returns it, so a run of As appears.
    for (int depth = 1; depth < 100; ++depth) line = "(princ " + line + ")";
    testing::HostSession session({line});
    EXPECT_EQ(session.run(), 0);
    EXPECT_NE(session.transcript().find("AAAA"), std::string::npos) << session.transcript().substr(0, 400);
}

TEST(Lisp, QueuedStringsRunWhenIdleInTheOrderQueued) {
    testing::HostSession session({"!order"});
    AcApDocument* doc = acDocManager->curDocument();
    acDocManager->sendStringToExecute(doc, "(princ) ");
    acDocManager->sendStringToExecute(doc, "(setq order \"second\") ");
    // The queued strings run before the input line, in the order queued, so !order prints the
    // value the second one set.
    EXPECT_EQ(session.run(), 0);
    EXPECT_EQ(session.transcript(),
              "Command: (princ)\n"
              "Command: (setq order \"second\")\n\"second\"\n"
              "Command: !order\n\"second\"\n");
}

TEST(Lisp, SymbolsAreSetPerDrawing) {
    testing::HostSession session;
    resbuf* value = acutBuildList(RTSHORT, 1, 0);
    EXPECT_EQ(acedPutSym("sysisxp", value), RTNORM);
    acutRelRb(value);
    resbuf* read = nullptr;
    // The symbol was set as sysisxp and is read as SYSISXP, so names match whatever their case.
    ASSERT_EQ(acedGetSym("SYSISXP", &read), RTNORM);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->restype, RTSHORT);
    EXPECT_EQ(read->resval.rint, 1);
    acutRelRb(read);

    // In a new drawing the symbol is unset: the get still succeeds, with RTNIL as its value.
    session.host().documents().newDocument();
    ASSERT_EQ(acedGetSym("SYSISXP", &read), RTNORM);
    EXPECT_EQ(read->restype, RTNIL);
    acutRelRb(read);
}

TEST(Lisp, ResultBuffersCarryNestedListsBothWays) {
    const ads_point point = {1.5, -2, 3};
    // RTLB and RTLE bracket the nested list (7 2.25), the point becomes a list of three numbers
    // and RTT becomes T; the list ends at 0.
    resbuf* list = acutBuildList(RTSTR, "a", RTLB, RTSHORT, 7, RTREAL, 2.25, RTLE, RT3DPOINT, point, RTT, 0);
    const LispValue value = fromResbuf(list);
    EXPECT_EQ(formatLisp(value), "(\"a\" (7 2.25) (1.5 -2 3) T)");
    resbuf* back = toResbuf(value.list);
    // The converted list is compared with the value it came from by their printed forms.
    EXPECT_EQ(formatLisp(fromResbuf(back)), formatLisp(value));
    acutRelRb(list);
    acutRelRb(back);
}

}  // namespace
}  // namespace cadhost
