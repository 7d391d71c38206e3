/*
 * Runs the process-wide host for one test: the constructor starts it reading the given lines from
 * m_in and writing to m_out, the destructor stops it, and restartInput refills m_in and hands the
 * console a fresh StreamInput over it.
 */
#include "support/HostSession.h"

namespace cadhost::testing {

namespace {
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    // Every line ends in a newline: {"a", "b"} gives "a\nb\n".
    for (const std::string& line : lines) text += line + "\n";
    return text;
}
}  // namespace

HostSession::HostSession(const std::vector<std::string>& lines, bool interactive, Options options)
    : m_interactive(interactive), m_in(joinLines(lines)) {
    if (options.hostFolder.empty()) options.hostFolder = fs::temp_directory_path();
    cadhost::host().start(options, std::make_unique<StreamInput>(m_in, interactive, "<test>"), m_out);
}

HostSession::~HostSession() { cadhost::host().stop(); }

int HostSession::run() { return cadhost::host().run(); }

int HostSession::run(const std::vector<std::string>& lines) {
    restartInput(lines);
    return run();
}

void HostSession::restartInput(const std::vector<std::string>& lines) {
    // Clears the end-of-input state left by an earlier run, which setting str() alone keeps.
    m_in.clear();
    m_in.str(joinLines(lines));
    cadhost::host().console().setInput(std::make_unique<StreamInput>(m_in, m_interactive, "<test>"));
}

std::string HostSession::takeTranscript() {
    const std::string all = m_out.str();
    std::string fresh = all.substr(m_taken);
    m_taken = all.size();
    return fresh;
}

}  // namespace cadhost::testing
