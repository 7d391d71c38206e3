// Command and script lines as cadhost reads them: the host's commands with their prompts, the prompts of
// the modules' programming interface (as PROMPTS), LISP, comments, and the @ lines with @help and @sysmenu
// of a modal and a modeless dialog (the framework's test dialogs, as TFIELDS and TTOOL).
// Each input in a host started afresh. What would reach outside the run stays inside it: LOAD and UNLOAD
// only say so, SAVEAS writes nothing, OPEN and INSERT find files in a folder of the run's own.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "TestDialogs.h"
#include "cad/ads.h"
#include "cad/docman.h"
#include "cad/resource.h"
#include "cadhost/database.h"
#include "cadhost/dxf.h"
#include "cadhost/host.h"
#include "cadhostui/hostui.h"
#include "cadui/window.h"

namespace {

namespace fs = std::filesystem;

// The run's folder: a drawing to OPEN and INSERT by name, and nothing else.
fs::path runFolder() {
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / ("cadhost-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made);
        cadhost::Drawing label;
        cadhost::AttributeDefinition tag;
        tag.tag = "T";
        tag.height = 2.5;
        cadhost::Entity entity;
        entity.geometry = tag;
        label.append(0, entity);
        entity.geometry = cadhost::Line{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)};
        label.append(0, entity);
        std::string error;
        cadhost::dxf::writeFile(label, (made / "LABEL.dxf").string(), error);
        std::atexit([] {
            fs::remove_all(fs::temp_directory_path() / ("cadhost-fuzz-" + std::to_string(::getpid())));
        });
        return made;
    }();
    return folder;
}

// The framework's test dialogs, from this program's own resources.
struct ProgramResources {
    ProgramResources() {
        acDocManager->pushResourceHandle(cadModuleOfAddress(reinterpret_cast<const void*>(&runFolder)));
    }
    ~ProgramResources() { acDocManager->popResourceHandle(); }
    ProgramResources(const ProgramResources&) = delete;
    ProgramResources& operator=(const ProgramResources&) = delete;
};

void registerCommands(cadhost::Host& host) {
    cadhost::HostCommands& commands = host.hostCommands();
    const auto quiet = [&host](const char* what) {
        return [&host, what](cadhost::CommandInput& input) {
            const std::optional<std::string> name = input.text(std::string(what) + ": ", true);
            if (!name) return input.stopped();
            host.console().print(*name + " (not in this run)\n");
            return RTNORM;
        };
    };
    commands.add("LOAD", quiet("Module to load"), false);
    commands.add("UNLOAD", quiet("Module to unload"), false);
    commands.add("SAVEAS", [&host](cadhost::CommandInput& input) {
        const std::optional<std::string> format = input.text("Enter file format [2000/DXF] <2000>: ");
        if (!format) return input.stopped();
        const std::optional<std::string> path = input.text("Save drawing as: ", true);
        if (!path) return input.stopped();
        // Everything a save does but the writing.
        std::string error;
        if (!cadhost::dxf::writeText(cadhost::drawingOf(*host.documents().current()->database()), error))
            host.console().fail("Cannot save " + *path + ": " + error);
        return RTNORM;
    });
    commands.add(
        "OPEN",
        [&host](cadhost::CommandInput& input) {
            const std::optional<std::string> name = input.text("Drawing to open: ", true);
            if (!name || name->empty()) return RTCAN;
            std::string error;
            if (!host.documents().openDocument((runFolder() / fs::path(*name).filename()).string(), error))
                host.console().fail("Cannot open " + *name + ": " + error);
            return RTNORM;
        },
        false);
    // The prompts the modules' commands and LISP functions ask through: a point that must be given (the
    // tools' picks), a real, an integer, a text into a small buffer.
    commands.add("PROMPTS", [](cadhost::CommandInput&) {
        ads_point point;
        acedInitGet(RSG_NONULL, nullptr);
        if (acedGetPoint(nullptr, "Point: ", point) != RTNORM) return RTCAN;
        ads_real real = 0;
        int whole = 0;
        char text[8];
        if (acedGetReal("Real: ", &real) == RTCAN || acedGetInt("Integer: ", &whole) == RTCAN) return RTCAN;
        return acedGetString(1, "Text: ", text, sizeof text) == RTCAN ? RTCAN : RTNORM;
    });
    commands.add("TFIELDS", [](cadhost::CommandInput&) {
        const ProgramResources resources;
        CFieldsDialog dialog(CWnd::FromHandle(adsw_acadMainWnd()));
        dialog.DoModal();
        return RTNORM;
    });
    commands.add("TTOOL", [](cadhost::CommandInput&) {
        const ProgramResources resources;
        CToolDialog::s_onPick = [](CToolDialog& tool) { tool.ShowWindow(SW_HIDE); };
        showToolDialog(acedGetAcadFrame());
        return RTNORM;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cadhost::Host& host = cadhost::host();
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream transcript;
    cadhost::Options options;
    options.hostFolder = runFolder();
    host.start(options, std::make_unique<cadhost::StreamInput>(lines, false, "<fuzz>"), transcript);
    registerCommands(host);
    host.run();
    // A modeless dialog outlives the command line, as it would outlive the script; it goes with the run.
    for (HWND window : cadui::topLevelWindows()) {
        if (window->kind == cadui::WindowKind::Dialog) cadui::destroyWindow(window);
    }
    host.stop();
    return 0;
}
