/*
 * Holds the module's single host edge as a function-local static, created on first use with
 * functions that need no host.
 */
#include "HostEdge.h"

#include <cstdio>

namespace vo6 {

namespace {

HostEdge withoutHost() {
    HostEdge edge;
    edge.alert = [](const std::string& text) { std::fprintf(stderr, "[alert] %s\n", text.c_str()); };
    edge.print = [](const std::string& text) { std::fputs(text.c_str(), stdout); };
    edge.command = [](const CommandArgs&) { return false; };
    edge.findFile = [](const std::string&) { return std::optional<std::string>(); };
    edge.getFile = [](const FileRequest&) { return std::optional<std::string>(); };
    edge.getVarText = [](const std::string&) { return std::string(); };
    return edge;
}

}  // namespace

HostEdge& hostEdge() {
    static HostEdge edge = withoutHost();
    return edge;
}

void ResetHostEdge() {
    // Replaces every member at once, including those that InstallHostCalls set.
    hostEdge() = withoutHost();
}

}  // namespace vo6
