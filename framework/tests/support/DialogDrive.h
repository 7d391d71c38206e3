// A parameter dialog driven through the command line as a script drives it: the command, each action
// followed by the same @show line, and a cancel at the end. What each show printed is read back from the
// transcript, for the test to compare with what it expects.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cadhost/host.h"

namespace dialogtest {

struct Action {
    std::string line;        // an @ line; empty: none (the dialog as it stands)
    std::size_t shownLines;  // how many lines the show after it prints
};

// Loads the modules into a fresh host, runs the command's dialog through the actions and cancels it; returns
// what each show printed, an entry an action. A module that does not load, a host that does not end with
// status 0, and a transcript with another number of shows than of actions fail the test.
std::vector<std::vector<std::string>> ShownAfterEach(const std::vector<std::string>& modules,
                                                     const std::string& command, const std::string& show,
                                                     const std::vector<Action>& actions,
                                                     const cadhost::Options& options = {});

}  // namespace dialogtest
