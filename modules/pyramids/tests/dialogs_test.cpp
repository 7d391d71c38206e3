// The pyramid and duct dialogs as the user drives them: the module loaded into a host, a command's dialog
// opened with its defaults, one change after another, and after each the three warning lines and OK.
#include <gtest/gtest.h>

#include "cadui/actions.h"
#include "cadui/dialog.h"
#include "cadui/presenter.h"
#include "cadui/window.h"
#include "support/DialogDrive.h"
#include "support/HostSession.h"

namespace {

// An empty problem also means the first warning line is blank and OK is enabled.
struct Change {
    std::string action;   // an @ line
    std::string problem;  // line 2 after the change; empty: the check passed
    std::string advice;   // line 3
};

// The command number is formatted as YRHEA%02d, and its changes are applied in order to one opened
// dialog.
struct Sequence {
    int command;
    std::vector<Change> changes;
};

// These are the generic problem and advice lines. The dialogs show them when a value other than
// the one just changed fails.
const std::string kGeneric = "有不正确的输入，";
const std::string kCheck = "请检查调整！";

Change pass(std::string action) {
    return {std::move(action), "", ""};
}
Change fails(std::string action, std::string problem, std::string advice) {
    return {std::move(action), std::move(problem), std::move(advice)};
}
// The own pairs of a field that must be greater than 0, or at least 0.
Change positive(std::string action, const std::string& label) {
    // The label starts the problem line and ends the advice line, so positive(..., "A") expects
    // both lines to name A.
    return fails(std::move(action), label + "不能小于等于0", "请调整" + label);
}
Change nonNegative(std::string action, const std::string& label) {
    return fails(std::move(action), label + "不能小于0", "请调整" + label);
}
Change generic(std::string action) {
    return fails(std::move(action), kGeneric, kCheck);
}

// The statics of the three warning lines: 217 to 219, in YRHEA13 218 to 220.
std::vector<int> warningIds(int command) {
    return command == 13 ? std::vector{218, 219, 220} : std::vector{217, 218, 219};
}

// Formats one entry as the driver reports it: showLine(217, "") gives 217 followed by an empty
// quoted string.
std::string showLine(int id, const std::string& text) {
    return std::to_string(id) + " \"" + text + "\"";
}

// Lists the four entries in the same order as the @show request built in run, so vector equality
// compares each warning line and OK with its counterpart.
std::vector<std::string> expectedShow(int command, const Change& change) {
    const std::vector<int> ids = warningIds(command);
    const bool passed = change.problem.empty();
    return {showLine(ids[0], passed ? "" : "警告！"), showLine(ids[1], change.problem),
            showLine(ids[2], change.advice), passed ? "OK \"确认\"" : "OK \"确认\" disabled"};
}

void run(const Sequence& sequence) {
    char command[16];
    // The number 3 becomes YRHEA03. The 16-byte buffer holds the seven-character name with room to
    // spare.
    std::snprintf(command, sizeof command, "YRHEA%02d", sequence.command);
    const std::vector<int> ids = warningIds(sequence.command);
    const std::string show = "@show " + std::to_string(ids[0]) + " " + std::to_string(ids[1]) + " " +
                             std::to_string(ids[2]) + " OK";
    std::vector<dialogtest::Action> actions;
    for (const Change& change : sequence.changes) actions.push_back({change.action, 4});
    // Returns one shown list per action; the loop pairs each list with the change of the same
    // index.
    const auto shown = dialogtest::ShownAfterEach({RUHEWA1_MODULE}, command, show, actions);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // The streamed command and action identify the failing step.
        EXPECT_EQ(shown[index], expectedShow(sequence.command, sequence.changes[index]))
            << command << " after " << sequence.changes[index].action;
    }
}

TEST(HeaDialogs, PyramidDialogs) {
    // With A at 0, changing C to 5 passes C's own check but shows the generic lines; setting A
    // back to 40 clears them.
    run({1,
         {positive("@set 202 0", "A"), generic("@set 204 5"), pass("@set 202 40"),
          positive("@set 203 -2", "B"), pass("@set 203 50"), nonNegative("@set 204 -1", "C"),
          pass("@set 204 0"), nonNegative("@set 205 -1", "D"), pass("@set 205 0"),
          nonNegative("@set 206 -1", "E"), pass("@set 206 0"), positive("@set 207 0", "F"),
          pass("@set 207 34.641")}});
    // H is edit 206 here. With H at 0, a change of A to 31 shows the generic lines until H is 50
    // again.
    run({2,
         {positive("@set 206 0", "H"), generic("@set 202 31"), pass("@set 206 50"),
          positive("@set 202 0", "A"), pass("@set 202 30"), positive("@set 203 0", "B"),
          nonNegative("@set 204 -1", "C"), nonNegative("@set 205 -1", "D")}});
    // A backspace is a change of its own: 101 becomes 10.
    run({3,
         {fails("@set 204 2", "N不能小于3", "请调整N"), generic("@set 202 99"), pass("@set 204 3"),
          fails("@set 204 101", "N不能大于100", "请调整N"), pass("@back 204 1"), positive("@set 203 0", "R"),
          pass("@set 203 1"), positive("@set 202 0", "H")}});
}

TEST(HeaDialogs, RectangularDuctDialogs) {
    // B = −5 fails B's own check, and a change of A to 41 then shows the generic lines until B is
    // set to 0.
    run({5,
         {positive("@set 202 0", "A"), pass("@set 202 40"), nonNegative("@set 203 -5", "B"),
          generic("@set 202 41"), pass("@set 203 0"), positive("@set 204 0", "C"), pass("@set 204 30"),
          positive("@set 205 0", "H")}});
    run({6,
         {positive("@set 202 0", "A"), pass("@set 202 40"), positive("@set 203 0", "B"), pass("@set 203 30"),
          nonNegative("@set 204 -1", "C"), pass("@set 204 0"), nonNegative("@set 205 -1", "D"),
          pass("@set 205 0"), positive("@set 206 0", "H")}});
    // H is edit 204. H = 51 while B is 0 fails generically.
    run({7,
         {positive("@set 202 0", "A"), pass("@set 202 80"), positive("@set 203 0", "B"),
          generic("@set 204 51")}});
    // H is edit 204 here, and B = 200 passes.
    run({8,
         {positive("@set 204 0", "H"), pass("@set 204 50"), pass("@set 203 200"),
          positive("@set 203 0", "B")}});
    run({9,
         {positive("@set 202 0", "A"), pass("@set 202 80"), positive("@set 203 0", "B"), pass("@set 203 100"),
          positive("@set 204 0", "C"), pass("@set 204 20"), positive("@set 205 0", "D"), pass("@set 205 40"),
          positive("@set 206 0", "H")}});
    // H is edit 208 even though it is read fourth.
    run({10,
         {positive("@set 202 0", "A"), pass("@set 202 80"), positive("@set 203 0", "B"), pass("@set 203 100"),
          positive("@set 204 0", "C"), pass("@set 204 35"), positive("@set 205 0", "D"), pass("@set 205 50"),
          nonNegative("@set 206 -1", "E"), pass("@set 206 0"), nonNegative("@set 207 -1", "F"),
          pass("@set 207 0"), positive("@set 208 0", "H")}});
}

// CHea10 reads its values back in the order A, B, C, H, D, E, F: with a text in the H edit that is not a
// number, the reading stops at H, so a change to D is not seen while a change to C is.
TEST(HeaDialogs, RectangularTaperReadsHBeforeD) {
    // H = 60 makes H readable again, so the D = 0 set earlier reaches the check and brings the
    // generic lines. D = −1 then fails D's own check.
    run({10,
         {pass("@set 208 x"), pass("@set 205 0"), positive("@set 204 0", "C"), pass("@set 204 35"),
          generic("@set 208 60"), positive("@set 205 -1", "D")}});
}

TEST(HeaDialogs, ObliqueAndTransitionDuctDialogs) {
    // Equal H and H1 fail either way, and the message blames whichever edit changed. A = 101 or B
    // = 41 while H or H1 is bad gives the generic lines.
    run({11,
         {fails("@set 205 70", "H1不能大于等于H", "请调整H1"),
          fails("@set 204 70", "H不能小于等于H1", "请调整H"), generic("@set 202 101"), pass("@set 204 71"),
          fails("@set 205 0", "H1不能小于等于0", "请调整H1"),
          fails("@set 204 72", "H不能小于等于H1", "请调整H"), generic("@set 203 41"), pass("@set 205 1"),
          positive("@set 202 0", "A"), positive("@set 203 0", "B")}});
    run({12,
         {fails("@set 205 -1", "H1不能小于等于0", "请调整H1"), generic("@set 202 99"), pass("@set 205 20")}});
    run({13,
         {positive("@set 204 0", "C"), pass("@set 204 40"), positive("@set 205 0", "D"), pass("@set 205 50"),
          fails("@set 207 80", "H1不能大于等于H", "请调整H1"),
          fails("@set 206 70", "H不能小于等于H1", "请调整H"), pass("@set 207 20"),
          positive("@set 202 0", "A"), positive("@set 203 0", "B")}});
    // The defaults are H = 70, H1 = 50, B = 40. H1 = 20 gives 50 > 40. H1 = 80 gives −10 < 0, and
    // so does H = 69. H1 = 50 brings the difference back to 20.
    run({14,
         {fails("@set 205 20", "H-H1不能大于B", "请调整H、H1或B"),
          fails("@set 203 40", "H-H1不能大于B", "请调整H、H1或B"),
          fails("@set 204 70", "H-H1不能大于B", "请调整H、H1或B"), generic("@set 202 99"),
          pass("@set 205 50"), fails("@set 205 80", "H-H1不能小于0", "请调整H、H1或B"),
          fails("@set 204 69", "H-H1不能小于0", "请调整H、H1或B"), pass("@set 205 50"),
          nonNegative("@set 205 -1", "H1"), positive("@set 202 0", "A")}});
    // 1.1 × 30 = 33, so A = 32 fails and A = 100 passes. H = 32 then fails, until B = 29 lowers
    // the bound to 31.9.
    run({15,
         {fails("@set 202 32", "A不能小于1.1B", "请调整H、A或B"),
          fails("@set 204 91", "A不能小于1.1B", "请调整H、A或B"), pass("@set 202 100"),
          fails("@set 204 32", "H不能小于1.1B", "请调整H、A或B"), pass("@set 203 29"),
          positive("@set 203 0", "B")}});
    // C = −60 and D = 0 pass from the defaults. Once A is 0, changes of C and D fail with the
    // generic problem line and their own advice.
    run({16,
         {pass("@set 204 -60"), pass("@set 205 0"), positive("@set 202 0", "A"),
          fails("@set 204 -61", kGeneric, "请检查调整A B或H"),
          fails("@set 205 1", kGeneric, "请检查调整A B或H"), generic("@set 203 31"),
          positive("@set 206 0", "H")}});
}

TEST(HeaDialogs, TurningConnectorAndArbitraryTaperDialogs) {
    // With B at 30 the bound 1.1 × B is 33: A = 30 and H = 30 fail. A change of C or D re-shows
    // that ratio message while it holds.
    run({17,
         {fails("@set 202 30", "A不能小于1.1B", "请调整H A B C或D"), nonNegative("@set 204 -1", "C"),
          fails("@set 204 0", "A不能小于1.1B", "请调整H A B C或D"), pass("@set 202 40"),
          fails("@set 206 30", "H不能小于1.1B", "请调整H A B C或D"),
          fails("@set 205 0", "H不能小于1.1B", "请调整H A B C或D"), pass("@set 206 90"),
          nonNegative("@set 205 -1", "D")}});
    // Edits 206 to 208 pass at 0 and −5 while the rest holds. With B at 0, changes to them or to A
    // show the generic lines.
    run({18,
         {pass("@set 206 0"), pass("@set 207 -5"), pass("@set 208 0"), positive("@set 203 0", "B"),
          generic("@set 206 1"), generic("@set 207 1"), generic("@set 208 1"), generic("@set 202 31"),
          pass("@set 203 60"), positive("@set 204 0", "C"), pass("@set 204 30"),
          positive("@set 205 0", "D")}});
}

TEST(HeaDialogs, ObliqueCutDuctDialogs) {
    // β is edit 204 and H is edit 205. While H is 10, changes of A and B show the generic lines; H
    // = 80 clears them.
    run({19,
         {fails("@set 205 10", "H不能太小", "请调整H"), fails("@set 204 15.5", "β角度太大", "请调整β"),
          generic("@set 202 41"), generic("@set 203 61"), pass("@set 205 80"),
          fails("@set 204 -5", "β不能小于0度", "请调整β"), generic("@set 205 81"), pass("@set 204 0"),
          positive("@set 203 -60", "B")}});
    // β = 0 passes, yet H = 0 fails with the shared H-or-β message. With A still 0, a change of H
    // to 99 reports A's own message.
    run({20,
         {pass("@set 204 0"), fails("@set 205 0", "H太小或β太大", "请调整H或β"), pass("@set 203 60"),
          fails("@set 202 40", "H太小或β太大", "请调整H或β"), pass("@set 205 100"),
          positive("@set 202 0", "A"), positive("@set 203 0", "B"),
          fails("@set 204 -1", "β不能小于0", "请调整β"), fails("@set 205 99", "A不能小于等于0", "请调整A")}});
}

TEST(HeaDialogs, ObliqueMouthTaperAndElbowSectionDialogs) {
    // The C message is split across the problem and advice lines, as are the D and E messages
    // below.
    const std::string cLine2 = "C不能小于等于0或", cLine3 = "其它,调整C或其它";
    // With C at 50, restoring A or B fails C's check while restoring H passes. D = 2100 over E =
    // 2000 fails, and D = 2000 passes again.
    run({21,
         {pass("@set 204 50"), fails("@set 202 82.37", cLine2, cLine3),
          fails("@set 203 1917.63", cLine2, cLine3), pass("@set 208 1049.73"), pass("@set 204 2000"),
          fails("@set 205 2100", "D不能小于0或大", "于E,请调整D或E"),
          fails("@set 206 2000", "E不能小于0或小于", "于D,请调整D或E"), pass("@set 205 2000"),
          fails("@set 207 0", "H1不能小于等于0", "请调整H1"),
          fails("@set 208 0", "H不能小于等于0", "请调整H"),
          fails("@set 202 0", "A不能小于等于0", "请调整A")}});
    // F and G have handlers that change nothing: the warning and OK stay as the last check left them.
    run({25,
         {fails("@set 210 0", "H不能小于等于0", "请调整H"), fails("@set 207 -1", "H不能小于等于0", "请调整H"),
          fails("@set 208 0", "H不能小于等于0", "请调整H"), pass("@set 210 564.55"), pass("@set 207 5"),
          fails("@set 209 0", "H1不能小于等于0", "请调整H1"),
          fails("@set 203 46", "B不能小于等于0", "或A,请调整B或A")}});
}

TEST(HeaDialogs, SquareMouthBranchDialogs) {
    // The same steps run for the three square-mouth branch dialogs. With B at 250, C = 125 is not
    // above half of B and fails, while 125.01 passes.
    for (int command : {22, 23, 24}) {
        run({command,
             {pass("@set 203 250"), fails("@set 204 125", "C不能小于等于B", "的一半,请调整C"),
              pass("@set 204 125.01"), positive("@set 203 -10", "B"),
              fails("@set 204 1", "B不能小于等于0", "请调整B"), pass("@set 203 1"),
              positive("@set 202 0", "A"), positive("@set 205 0", "H")}});
    }
}

}  // namespace

namespace {

// Drives the modal dialog in place of the script driver and notes what the window was asked to repaint.
class RepaintWatcher : public cadui::Presenter {
public:
    // Each count is the growth of the window's invalidation counter over that one step, with the
    // earlier steps subtracted. Cancelling at the end closes the dialog without OK.
    void runModal(CDialog& dialog) override {
        cadui::Actions actions(dialog);
        const int before = dialog.GetSafeHwnd()->invalidations;
        actions.set(202, "41");  // A
        afterA = dialog.GetSafeHwnd()->invalidations - before;
        actions.set(203, "0");  // B, failing
        afterFailingB = dialog.GetSafeHwnd()->invalidations - before - afterA;
        actions.set(203, "51");  // B, passing
        afterPassingB = dialog.GetSafeHwnd()->invalidations - before - afterA - afterFailingB;
        actions.click(IDCANCEL);
    }
    // Every message box is answered with IDOK, so no step waits on one.
    int messageBox(const cadui::MessageBoxRequest&) override { return IDOK; }

    // −1 marks a step that runModal never reached.
    int afterA = -1, afterFailingB = -1, afterPassingB = -1;
};

TEST(HeaDialogs, TriangularPyramidRepaintsAfterEveryChangeOfB) {
    // The test uses a host session of its own. If the module fails to load, the error text is
    // printed and the test stops.
    cadhost::testing::HostSession session;
    std::string error;
    ASSERT_NE(session.host().modules().load(RUHEWA1_MODULE, error), nullptr) << error;
    RepaintWatcher watcher;
    // setPresenter returns the presenter it replaces, which is restored right after the command so
    // later tests use the usual driver.
    cadui::Presenter* previous = cadui::setPresenter(&watcher);
    session.host().executeLine("YRHEA01");
    cadui::setPresenter(previous);
    // A change of A asks for no repaint; each change of B, failing or passing, asks for exactly
    // one.
    EXPECT_EQ(watcher.afterA, 0);
    EXPECT_EQ(watcher.afterFailingB, 1);
    EXPECT_EQ(watcher.afterPassingB, 1);
}

}  // namespace
