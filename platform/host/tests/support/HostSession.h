// A host for one test: started afresh with the lines it is to read, its transcript kept in memory.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cadhost/host.h"

namespace cadhost::testing {

class HostSession {
public:
    // interactive: the lines come as from a person at a terminal (a refused answer is asked again).
    explicit HostSession(const std::vector<std::string>& lines = {}, bool interactive = false,
                         Options options = {});
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Runs the command line until the input ends; returns the exit status.
    int run();
    // Gives more input lines (after those not yet read) and runs them.
    int run(const std::vector<std::string>& lines);
    // Replaces the input lines still to come, for the prompts of calls the test makes itself.
    void feed(const std::vector<std::string>& lines) { restartInput(lines); }

    std::string transcript() const { return m_out.str(); }
    // The transcript since the last call.
    std::string takeTranscript();

    Host& host() { return cadhost::host(); }

private:
    void restartInput(const std::vector<std::string>& lines);

    std::ostringstream m_out;
    std::size_t m_taken = 0;
    bool m_interactive;
    std::istringstream m_in;
};

}  // namespace cadhost::testing
