// RUVO6 in the host: what the computing commands leave of the user's settings, and a helicoid drawn
// without its label drawing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "cadhost/database.h"
#include "HostVariables.h"
#include "support/HostSession.h"

namespace cadhost {
namespace {

using namespace std::string_literals;
using vo6::test::SetShortVariable;
using vo6::test::ShortVariable;

const std::string kModule = std::string(STAGE_DIR) + "/RUVO6.arx";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A host folder of its own for each test: the host's program, found by the module's search for
// "acad.exe", and the result folder; the label drawing only where a test puts it.
class ComputingModule : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("ruvo6-" + std::to_string(::getpid()));
        fs::create_directories(folder / "Rumo" / "Result");
        std::ofstream(folder / "acad.exe") << "the host's program";
        options.hostFolder = folder;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    Options options;
};

struct Variables {
    short osmode = 0, blipmode = 0, cmdecho = 0;
    std::string clayer;
    bool operator==(const Variables&) const = default;
};

void PrintTo(const Variables& v, std::ostream* out) {
    *out << "OSMODE " << v.osmode << " BLIPMODE " << v.blipmode << " CMDECHO " << v.cmdecho << " CLAYER "
         << v.clayer;
}

Variables variables() {
    Variables v;
    v.osmode = ShortVariable("OSMODE");
    v.blipmode = ShortVariable("BLIPMODE");
    v.cmdecho = ShortVariable("CMDECHO");
    resbuf value{};
    EXPECT_EQ(acedGetVar("CLAYER", &value), RTNORM);
    v.clayer = value.resval.rstring;
    std::free(value.resval.rstring);
    return v;
}

TEST_F(ComputingModule, TheUsersDrawingVariablesAreBackAfterEveryCommand) {
    options.supportFolders = {fs::path(STAGE_DIR) / "Support"};
    testing::HostSession session({}, false, options);
    ASSERT_EQ(session.run({"LOAD " + kModule, "LAYER m MINE", ""}), 0);
    SetShortVariable("OSMODE", 37);
    SetShortVariable("BLIPMODE", 1);
    SetShortVariable("CMDECHO", 1);
    const Variables users{37, 1, 1, "MINE"};
    ASSERT_EQ(variables(), users);

    const struct {
        const char* what;
        std::vector<std::string> lines;
    } runs[] = {
        {"transition", {"YRHEB04", "@select 203 1", "@click OK", "^C", "^C"}},
        {"star", {"YRHEA04", "@click OK", "^C", "^C"}},
        {"helicoid", {"RUVO6.YRMI01", "@click OK", "^C", "^C"}},
        {"cancelled star", {"YRHEA04", "@click CANCEL"}},
        {"cancelled transition", {"YRHEB04", "@close"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        EXPECT_EQ(session.run(run.lines), 0);
        EXPECT_EQ(variables(), users);
    }
    const std::string transcript = session.transcript();
    EXPECT_FALSE(contains(transcript, "[alert]")) << transcript;
    // The commands drew on their own layers, made current inside the frame.
    std::size_t faces = 0, arcs = 0;
    const Drawing& drawing = drawingOf(*host().documents().current()->database());
    for (const Entity& entity : drawing.modelSpace().entities) {
        EXPECT_NE(entity.layer, "MINE");
        faces += std::holds_alternative<Face>(entity.geometry);
        arcs += std::holds_alternative<Arc>(entity.geometry);
    }
    EXPECT_EQ(faces, 21u + 21u + 10u + 2u);
    EXPECT_EQ(arcs, 2u);
}

// A name with a NUL byte would name the files by what comes before it ("HE" for "HE\0B04"): refused once the
// dialog is accepted, before anything is drawn, asked or written.
TEST_F(ComputingModule, ANameWithANulByteIsRefusedAndTheCommandDeliversNothing) {
    testing::HostSession session({}, false, options);
    ASSERT_EQ(session.run({"LOAD " + kModule}), 0);
    session.takeTranscript();
    const struct {
        const char* what;
        std::vector<std::string> lines;
    } runs[] = {
        {"transition", {"YRHEB04", "@set 208 HE\0B04"s, "@select 203 1", "@click OK", "", ""}},
        {"star", {"YRHEA04", "@set 201 HE\0A04"s, "@click OK", "", ""}},
        {"helicoid", {"RUVO6.YRMI01", "@type 201 \0"s, "@click OK", "", ""}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        EXPECT_EQ(session.run(run.lines), 0);
        // The two lines meant for the file dialogs reach the command prompt.
        const std::string transcript = session.takeTranscript();
        EXPECT_TRUE(transcript.ends_with("Dialog: @click OK\n[alert] 文件名称不合法\nCommand: \nCommand: \n"))
            << transcript;
        EXPECT_FALSE(contains(transcript, "选择文件保存位置及文件名")) << transcript;
    }
    EXPECT_TRUE(drawingOf(*host().documents().current()->database()).modelSpace().entities.empty());
    EXPECT_TRUE(fs::is_empty(folder / "Rumo" / "Result"));
}

TEST_F(ComputingModule, WithoutItsLabelDrawingTheHelicoidIsDrawnReportedAndSavedAllTheSame) {
    testing::HostSession session({"LOAD " + kModule, "RUVO6.YRMI01", "@click OK", "", ""}, false, options);
    EXPECT_EQ(session.run(), 0);
    const std::string transcript = session.transcript();
    EXPECT_TRUE(contains(transcript, "[alert] 操作失败\n")) << transcript;
    EXPECT_TRUE(fs::is_regular_file(folder / "Rumo" / "Result" / "mi01.txt"));
    EXPECT_TRUE(fs::is_regular_file(folder / "Rumo" / "Result" / "mi01.dwg"));
    std::size_t arcs = 0, lines = 0, inserts = 0;
    for (const Entity& entity : drawingOf(*host().documents().current()->database()).modelSpace().entities) {
        EXPECT_EQ(entity.layer, "RUSY");
        arcs += std::holds_alternative<Arc>(entity.geometry);
        lines += std::holds_alternative<Line>(entity.geometry);
        inserts += std::holds_alternative<Insert>(entity.geometry);
    }
    EXPECT_EQ(arcs, 2u);
    EXPECT_EQ(lines, 2u);
    EXPECT_EQ(inserts, 0u);
}

}  // namespace
}  // namespace cadhost
