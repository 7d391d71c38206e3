/*
 * Exercises Console reading from a StreamInput. It covers echo for scripts versus terminals,
 * comment and cancel lines, splitting of typed text into tokens, peeking, rejected answers, and
 * lines past cadwin::kLineLimit.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cadhost/console.h"
#include "cadwin/lines.h"

namespace cadhost {
namespace {

// out is declared before console, so the stream exists when console is built on it. in is filled
// in the constructor before the input that reads it is attached.
struct ConsoleFixture {
    std::ostringstream out;
    std::istringstream in;
    Console console{out};

    ConsoleFixture(const std::string& lines, bool interactive) : in(lines) {
        console.setInput(std::make_unique<StreamInput>(in, interactive, "<test>"));
    }
};

TEST(Console, ScriptLinesAreEchoedAfterTheirPromptAndCommentsSkipped) {
    // false makes this a script, whose lines are echoed after their prompt.
    ConsoleFixture f("; a comment\nLINE\n  ; indented comment\n^C\n", false);
    Reply first = f.console.readLine("Command: ");
    EXPECT_TRUE(first.isText());
    EXPECT_EQ(first.text, "LINE");
    EXPECT_TRUE(f.console.readLine("Point: ").isCancel());
    EXPECT_TRUE(f.console.readLine("Command: ").isEnd());
    // Both comment lines leave no trace, and "^C" is echoed as typed before it counts as a cancel.
    EXPECT_EQ(f.out.str(), "Command: LINE\nPoint: ^C\n");
}

TEST(Console, TerminalShowsPromptsWithoutEchoingTheLine) {
    ConsoleFixture f("LINE\n", true);
    EXPECT_EQ(f.console.readLine("Command: ").text, "LINE");
    EXPECT_EQ(f.out.str(), "Command: ");
}

TEST(Console, TypedTextSplitsAtBlanksAndKeepsLispExpressionsWhole) {
    ConsoleFixture f("", false);
    f.console.type("(princ \"a b\") ", true);
    f.console.type("ZOOM  E", false);
    // The quoted blank inside the expression does not split it.
    EXPECT_EQ(f.console.readToken("Command: ").text, "(princ \"a b\")");
    // The blank after the expression only ended it: the next token comes from the next queued text.
    EXPECT_EQ(f.console.readToken("Command: ").text, "ZOOM");
    EXPECT_TRUE(f.console.readToken("Option: ").isEnter());  // the second blank is an Enter
    EXPECT_EQ(f.console.readToken("Option: ").text, "E");
    EXPECT_FALSE(f.console.hasTyped());
    // Only the first prompt and its token appear in out, as this check requires.
    EXPECT_EQ(f.out.str(), "Command: (princ \"a b\")\n");
}

TEST(Console, PeekedLineIsReadLater) {
    ConsoleFixture f("@answer OK\nNEXT\n", false);
    // Peeking twice returns the same line without consuming it.
    EXPECT_EQ(f.console.peekLine(), "@answer OK");
    EXPECT_EQ(f.console.peekLine(), "@answer OK");
    EXPECT_EQ(f.console.readLine("").text, "@answer OK");
    EXPECT_EQ(f.console.readLine("").text, "NEXT");
}

TEST(Console, RejectedAnswerStopsAScriptButAsksATerminalAgain) {
    ConsoleFixture script("abc\n1,2\n", false);
    script.console.readLine("Point: ");
    // In a script, reject returns false and marks the console failed, and the next read then ends.
    EXPECT_FALSE(script.console.reject("Invalid point."));
    EXPECT_TRUE(script.console.failed());
    EXPECT_TRUE(script.console.readLine("Point: ").isEnd());

    ConsoleFixture terminal("abc\n1,2\n", true);
    terminal.console.readLine("Point: ");
    // On a terminal the same reject returns true, and the next line is read as a new answer.
    EXPECT_TRUE(terminal.console.reject("Invalid point."));
    EXPECT_FALSE(terminal.console.failed());
    EXPECT_EQ(terminal.console.readLine("Point: ").text, "1,2");
}

// A line longer than the limit is refused as it is read, however it is read: a script stops there, naming
// the line, and reads nothing after it; a person is told and asked again.
TEST(Console, LinesPastTheLimitAreRefusedAsTheyAreRead) {
    const std::string over(cadwin::kLineLimit + 1, 'Q');
    // The message quotes the first 80 bytes of the line followed by three dots.
    const std::string refused = "The line \"" + std::string(80, 'Q') + "...\" is longer than 131072 bytes.\n";

    ConsoleFixture script("FIRST\n" + over + "\nNEXT\n", false);
    EXPECT_EQ(script.console.readLine("Command: ").text, "FIRST");
    EXPECT_TRUE(script.console.readLine("Command: ").isEnd());
    EXPECT_TRUE(script.console.failed());
    // location names the refused line, which is the second line of the input.
    EXPECT_EQ(script.console.location(), "<test>:2");
    EXPECT_TRUE(script.console.readLine("Command: ").isEnd());
    EXPECT_EQ(script.out.str(), "Command: FIRST\n" + refused);

    // Looked at for an answer a question may take: refused all the same.
    ConsoleFixture peeked(over + "\nNEXT\n", false);
    EXPECT_EQ(peeked.console.peekLine(), std::nullopt);
    EXPECT_TRUE(peeked.console.failed());
    EXPECT_TRUE(peeked.console.readLine("Command: ").isEnd());

    ConsoleFixture terminal(over + "\nNEXT\n", true);
    // A terminal drops the long line, prints the refusal and prompts again, then reads NEXT.
    EXPECT_EQ(terminal.console.readLine("Command: ").text, "NEXT");
    EXPECT_FALSE(terminal.console.failed());
    EXPECT_EQ(terminal.out.str(), "Command: " + refused + "Command: ");

    // A line of exactly the limit followed by \r\n is accepted and returned without the \r.
    ConsoleFixture atLimit(std::string(cadwin::kLineLimit, 'Q') + "\r\n", false);
    EXPECT_EQ(atLimit.console.readLine("Command: ").text.size(), cadwin::kLineLimit);
    EXPECT_FALSE(atLimit.console.failed());
}

}  // namespace
}  // namespace cadhost
