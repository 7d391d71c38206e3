/*
 * Builds the script lines for one dialog run, loads the modules into a session made from those
 * lines, and runs it to the end. It then scans the transcript: each "Dialog: <show>" line is
 * matched to the next action, and the lines that action expects are read straight after it. A
 * module that fails to load ends the call with an empty result.
 */
#include "support/DialogDrive.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/HostSession.h"

namespace dialogtest {

std::vector<std::vector<std::string>> ShownAfterEach(const std::vector<std::string>& modules,
                                                     const std::string& command, const std::string& show,
                                                     const std::vector<Action>& actions,
                                                     const cadhost::Options& options) {
    std::vector<std::string> lines{command};
    for (const Action& action : actions) {
        if (!action.line.empty()) lines.push_back(action.line);
        // The show follows every action, including one with an empty line, which adds no line of
        // its own.
        lines.push_back(show);
    }
    // The cancel ends the dialog after the last show.
    lines.push_back("@click CANCEL");

    cadhost::testing::HostSession session(lines, false, options);
    for (const std::string& module : modules) {
        std::string error;
        if (session.host().modules().load(module, error) == nullptr) {
            ADD_FAILURE() << module << ": " << error;
            return {};
        }
    }
    EXPECT_EQ(session.run(), 0) << session.transcript();

    std::vector<std::vector<std::string>> shown;
    std::istringstream transcript(session.transcript());
    std::string line;
    while (std::getline(transcript, line)) {
        if (line != "Dialog: " + show) continue;
        if (shown.size() == actions.size()) {
            ADD_FAILURE() << command << ": more shows than actions\n" << session.transcript();
            break;
        }
        // The entry is first sized by shownLines, then each slot takes the next transcript line.
        // For example, a show of 2 lines takes the two lines after its header.
        std::vector<std::string>& printed = shown.emplace_back(actions[shown.size()].shownLines);
        for (std::string& item : printed) std::getline(transcript, item);
    }
    EXPECT_EQ(shown.size(), actions.size()) << session.transcript();
    return shown;
}

}  // namespace dialogtest
