// What the computing module asks of the host, in one place. The module's entry fills these with the host's
// own calls; until then (and in the tests) they are plain functions that anyone can replace.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Geometry.h"

namespace vo6 {

// One argument of a host command as the command's prompt takes it: a text (an empty text answers with
// Enter), a 3D point, a 16-bit integer or a real.
using CommandArg = std::variant<std::string, Point3, std::int16_t, double>;
using CommandArgs = std::vector<CommandArg>;

struct FileRequest {
    std::string title;
    std::string defaultPath;
    std::string extension;
    int flags = 0;
};

struct HostEdge {
    // acedAlert: the host's alert box.
    std::function<void(const std::string& text)> alert;
    // acutPrintf: the text as it stands, on the command line.
    std::function<void(const std::string& text)> print;
    // acedCommand with the typed arguments; true when the host answers RTNORM.
    std::function<bool(const CommandArgs& args)> command;
    // acedFindFile: the full path of a file the host finds by its search.
    std::function<std::optional<std::string>(const std::string& name)> findFile;
    // acedGetFileD: the chosen path; none unless the dialog answers RTNORM.
    std::function<std::optional<std::string>(const FileRequest& request)> getFile;
    // acedGetVar of a text variable; empty when the host has none.
    std::function<std::string(const std::string& name)> getVarText;
};

// The module's one host edge. Without a host, alerts and prints go to the standard streams, commands are
// refused, no file is found and every file dialog is cancelled.
HostEdge& hostEdge();

// Puts the host edge back to its state without a host.
void ResetHostEdge();

}  // namespace vo6
