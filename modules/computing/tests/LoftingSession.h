// A host with RUVO6 loaded for the lofting-point tool's tests: a host folder of its own (the host's
// program, the result folder, a user's own block "peg"), the support drawings of the build, and what the
// tests read of the drawing and of the tool.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cadhost/database.h"
#include "cadhost/dxf.h"
#include "cadui/actions.h"
#include "support/HostSession.h"

namespace cadhost::test {

inline const std::string kModule = std::string(STAGE_DIR) + "/RUVO6.arx";

struct Placed {
    std::string block;
    AcGePoint3d at;
};

class LoftingTool : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("lofting-" + std::to_string(::getpid()));
        fs::create_directories(folder / "Rumo" / "Result");
        std::ofstream(folder / "acad.exe") << "the host's program";
        // A user's own block: a short line.
        Drawing peg;
        Entity line;
        line.geometry = Line{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
        peg.append(0, line);
        std::string error;
        ASSERT_TRUE(dxf::writeFile(peg, (folder / "peg.dwg").string(), error)) << error;
        Options options;
        options.hostFolder = folder;
        options.supportFolders = {fs::path(STAGE_DIR) / "Support"};
        session = std::make_unique<testing::HostSession>(std::vector<std::string>{}, false, options);
        ASSERT_EQ(session->run({"LOAD " + kModule}), 0) << session->transcript();
        session->takeTranscript();
    }
    void TearDown() override {
        session.reset();
        fs::remove_all(folder);
    }

    std::string run(const std::vector<std::string>& lines, int status = 0) {
        EXPECT_EQ(session->run(lines), status) << session->transcript();
        return session->takeTranscript();
    }

    // The block references of the current drawing, in drawing order.
    std::vector<Placed> placed() const {
        std::vector<Placed> found;
        for (const Entity& entity :
             drawingOf(*host().documents().current()->database()).modelSpace().entities)
            if (const auto* insert = std::get_if<Insert>(&entity.geometry); insert && !entity.erased)
                found.push_back({insert->block, insert->position});
        return found;
    }
    std::size_t count(const std::string& block) const {
        std::size_t n = 0;
        for (const Placed& p : placed()) n += p.block == block;
        return n;
    }

    // The tool's rows, read from its list box.
    static std::vector<std::string> rows() {
        std::vector<std::string> texts;
        HWND tool = cadui::newestModelessDialog();
        if (tool == nullptr) return texts;
        for (const auto& control : tool->children)
            if (control->id == 200)
                for (const cadui::ListItem& item : control->items) texts.push_back(item.text);
        return texts;
    }
    // The lines that pick each of the points ("x,y[,z]") with the tool's pick button.
    static std::vector<std::string> picking(const std::vector<std::string>& points) {
        std::vector<std::string> lines;
        for (const std::string& point : points) {
            lines.emplace_back("@click 203");
            lines.push_back(point);
        }
        return lines;
    }
    static std::string show(const std::vector<int>& ids) {
        HWND tool = cadui::newestModelessDialog();
        return tool != nullptr ? cadui::Actions(tool).show(ids) : "no tool shown";
    }

    fs::path folder;
    std::unique_ptr<testing::HostSession> session;
};

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace cadhost::test
