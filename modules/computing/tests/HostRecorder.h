// A host edge that records what the module asks of the host, for the length of one test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "HostEdge.h"

namespace vo6::test {

// The handlers capture this, so the recorder must outlive every call made through hostEdge();
// copying is deleted because a copy's handlers would still point at the original.
struct HostRecorder {
    std::vector<std::string> alerts;
    std::vector<std::string> printed;
    std::vector<CommandArgs> commands;
    bool acceptCommands = true;
    std::optional<std::string> hostProgram = "/opt/cad/acad.exe";  // what acedFindFile finds for "acad.exe"
    std::vector<std::string> existingFiles;
    std::vector<std::optional<std::string>> fileAnswers;  // the file dialogs' answers, in order
    std::vector<FileRequest> fileRequests;
    std::string drawingPrefix = "/home/user/";
    std::string drawingName = "Drawing1.dwg";

    HostRecorder() {
        HostEdge& edge = hostEdge();
        edge.alert = [this](const std::string& text) { alerts.push_back(text); };
        edge.print = [this](const std::string& text) { printed.push_back(text); };
        edge.command = [this](const CommandArgs& args) {
            commands.push_back(args);
            return acceptCommands;
        };
        // "acad.exe" answers hostProgram, which a test may set to nullopt; any other name is found
        // only if it is listed in existingFiles, matched whole, and it is returned unchanged.
        edge.findFile = [this](const std::string& name) -> std::optional<std::string> {
            if (name == "acad.exe") return hostProgram;
            for (const std::string& file : existingFiles)
                if (file == name) return file;
            return std::nullopt;
        };
        // Each request is recorded even when no answer is queued. Answers are taken from the
        // front: queued {"a", nullopt} give "a", then nullopt, then nullopt for every later call.
        edge.getFile = [this](const FileRequest& request) -> std::optional<std::string> {
            fileRequests.push_back(request);
            if (fileAnswers.empty()) return std::nullopt;
            std::optional<std::string> answer = fileAnswers.front();
            fileAnswers.erase(fileAnswers.begin());
            return answer;
        };
        // Only DWGPREFIX and DWGNAME are known; any other variable reads as an empty string.
        edge.getVarText = [this](const std::string& name) {
            if (name == "DWGPREFIX") return drawingPrefix;
            if (name == "DWGNAME") return drawingName;
            return std::string();
        };
    }
    // Putting the edge back stops later tests from calling into this recorder after it is
    // destroyed.
    ~HostRecorder() { ResetHostEdge(); }
    HostRecorder(const HostRecorder&) = delete;
    HostRecorder& operator=(const HostRecorder&) = delete;
};

}  // namespace vo6::test
