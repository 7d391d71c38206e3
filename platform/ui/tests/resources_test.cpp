// Resources: what the resource compiler makes of a real script (templates, list entries, pictures, strings,
// dialog units), and how it refuses a faulty one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "UiTest.h"
#include "cadui/dialog.h"

namespace cadui::testing {
namespace {

namespace fs = std::filesystem;

// Looks up the IDD_FIELDS dialog in the test program's own module and reads the resource's data as
// the compiled template. EXPECT_NE only records a failure, so the test goes on after it.
const res::DialogTemplate& fieldsTemplate() {
    const CadResource* found = cadFindResource(testProgram(), RT_DIALOG, IDD_FIELDS);
    EXPECT_NE(found, nullptr);
    return *static_cast<const res::DialogTemplate*>(found->data);
}

// Finds a picture resource of the given type, RT_BITMAP or RT_ICON. The id is streamed into the
// failure message so that a failed lookup names which picture it was.
const res::Picture& picture(int type, int id) {
    const CadResource* found = cadFindResource(testProgram(), type, id);
    EXPECT_NE(found, nullptr) << id;
    return *static_cast<const res::Picture*>(found->data);
}

// The palette index of a pixel, or its RGB for 24 bits.
std::uint32_t pixel(const res::Picture& p, int x, int y) {
    // The row starts y × stride bytes in. The cast makes the product pointer-width, so a large
    // picture cannot overflow int. For the mono picture with stride 21, row 40 starts at byte 840.
    const unsigned char* row = p.bits + static_cast<std::ptrdiff_t>(y) * p.stride;
    // At 24 bits a pixel is three bytes in red, green, blue order, packed here into 0xRRGGBB with
    // no palette lookup.
    if (p.bitsPerPixel == 24) return (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    // At lower depths pixels are packed into bytes from the most significant bit first, so the bit
    // offset picks the byte and the shift counts from the left.
    const int bit = x * p.bitsPerPixel;
    // Example at 4 bits, x = 5: bit 20 falls in byte 2 with shift 8 − 4 − 4 = 0, so it is the low
    // nibble. At 1 bit, x = 80: byte 10 with shift 7, so it is the top bit.
    const int shift = 8 - p.bitsPerPixel - bit % 8;
    // The masked index selects a palette entry, and that entry's colour is returned, not the index
    // itself.
    return p.palette[(row[bit / 8] >> shift) & ((1 << p.bitsPerPixel) - 1)];
}

// A linear search by id in which the first match wins. On no match it records a failure and hands
// back the first control so that the caller's checks can still run.
const res::ControlTemplate& controlOf(const res::DialogTemplate& t, int id) {
    for (int i = 0; i < t.controlCount; ++i) {
        if (t.controls[i].id == id) return t.controls[i];
    }
    ADD_FAILURE() << "no control " << id;
    return t.controls[0];
}

// Checks the compiled IDD_FIELDS template field by field against what its script declares.
TEST(Resources, TheTemplateHoldsWhatTheScriptSays) {
    const res::DialogTemplate& t = fieldsTemplate();
    EXPECT_STREQ(t.caption, "字段测试");
    EXPECT_STREQ(t.fontFace, "宋体");
    EXPECT_EQ(t.fontPointSize, 10);
    EXPECT_EQ(t.fontCharset, 0x86);
    EXPECT_EQ(t.language, 0x804);  // Chinese (PRC)
    EXPECT_TRUE(t.extended);
    // The comparison is exact, so any style bit the compiler added beyond these would fail the
    // test.
    EXPECT_EQ(t.style, DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(t.cx, 220);
    EXPECT_EQ(t.cy, 170);
    // This is an ASSERT so that indexing controls[21] below is only reached when there really are
    // 22 controls.
    ASSERT_EQ(t.controlCount, 22);
    EXPECT_EQ(t.controls[0].id, IDOK);  // template order is kept
    EXPECT_EQ(t.controls[21].id, IDCANCEL);

    struct Expected {
        int id;
        const char* className;
        DWORD style;
    };
    // The table covers only some of the controls and looks each one up by id, so their order is
    // not checked here.
    const Expected table[] = {
        {IDOK, "Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDC_A, "Edit", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {IDC_PICTURE, "Static", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE},
        {IDC_DIVISIONS, "ComboBox",
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT},
        {IDC_ROWS, "ListBox",
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
        {IDC_OPTION, "Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {IDC_TXT, "Button", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON},
        {IDC_STATUS, "Static", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
        {IDC_FILL, "Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON},
        {IDC_HIDDEN, "Edit", WS_CHILD | WS_BORDER | WS_TABSTOP},  // NOT WS_VISIBLE
    };
    for (const Expected& e : table) {
        const res::ControlTemplate& c = controlOf(t, e.id);
        EXPECT_STREQ(c.className, e.className) << e.id;
        EXPECT_EQ(c.style, e.style) << e.id;
    }
    // The picture static keeps its text in the "#number" form, while imageId carries the id that
    // text names. Its x and cy are the dialog units written in the script.
    const res::ControlTemplate& pictureStatic = controlOf(t, IDC_PICTURE);
    EXPECT_STREQ(pictureStatic.text, "#202");
    EXPECT_EQ(pictureStatic.imageId, IDB_FIELDS);
    EXPECT_EQ(pictureStatic.x, 8);
    EXPECT_EQ(pictureStatic.cy, 110);
}

// Each control statement of the plain DIALOG IDD_STATEMENTS must come out with its class, text,
// default style, extended style and picture id.
TEST(Resources, EveryControlStatementTakesItsClassAndDefaultStyle) {
    const CadResource* found = cadFindResource(testProgram(), RT_DIALOG, IDD_STATEMENTS);
    ASSERT_NE(found, nullptr);
    const auto& t = *static_cast<const res::DialogTemplate*>(found->data);
    EXPECT_FALSE(t.extended);
    EXPECT_EQ(t.style, WS_POPUP | WS_CAPTION | DS_SETFONT);  // a caption and a font add their styles
    EXPECT_EQ(t.language, 0x804);
    // The base style that every control in this dialog carries.
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    struct Expected {
        int id;
        const char* className;
        const char* text;
        DWORD style;
        DWORD exStyle;
        int imageId;
    };
    // Rows are compared by position, so the table must list the controls in script order. An
    // imageId of −1 marks a control that names no picture, and the custom class in the last row
    // must pass through verbatim.
    const Expected table[] = {
        {301, "Static", "c", child | WS_GROUP | SS_CENTER, 0, -1},
        {302, "Static", "r", child | WS_GROUP | SS_RIGHT, 0, -1},
        {303, "Button", "cb", child | WS_TABSTOP | BS_CHECKBOX, 0, -1},
        {304, "Button", "rb", child | WS_TABSTOP | WS_GROUP | BS_RADIOBUTTON, 0, -1},
        {305, "Button", "arb", child | WS_TABSTOP | BS_AUTORADIOBUTTON, 0, -1},
        {306, "Button", "g", child | BS_GROUPBOX, 0, -1},
        {307, "Button", "p", child | BS_OWNERDRAW, 0, -1},
        {308, "ListBox", "", child | WS_BORDER | LBS_NOTIFY | LBS_SORT, 0, -1},
        {309, "ComboBox", "", child | WS_TABSTOP | CBS_SIMPLE, 0, -1},
        {310, "Static", "#204", child | SS_ICON, 0, IDI_TOOL},
        {311, "Static", "#202", child | SS_BITMAP, 0, IDB_FIELDS},
        {312, "Button", "label", child | WS_TABSTOP | BS_AUTOCHECKBOX, WS_EX_CLIENTEDGE, -1},
        {313, "msctls_progress32", "custom", child | WS_BORDER | WS_GROUP, 0, -1},
    };
    // Asserting the count first keeps table[i] within bounds in the loop.
    ASSERT_EQ(t.controlCount, static_cast<int>(std::size(table)));
    for (int i = 0; i < t.controlCount; ++i) {
        const res::ControlTemplate& c = t.controls[i];
        const Expected& e = table[i];
        EXPECT_EQ(c.id, e.id);
        EXPECT_STREQ(c.className, e.className) << e.id;
        EXPECT_STREQ(c.text, e.text) << e.id;
        EXPECT_EQ(c.style, e.style) << e.id;
        EXPECT_EQ(c.exStyle, e.exStyle) << e.id;
        EXPECT_EQ(c.imageId, e.imageId) << e.id;
    }
}

// Compiled pictures are checked for their size, their depth, their row stride and colours sampled
// at known places.
TEST(Resources, PicturesAreRasterisedAtTheirDeclaredSizeAndDepth) {
    const res::Picture& mono = picture(RT_BITMAP, IDB_FIELDS);
    EXPECT_EQ(mono.width, 165);
    EXPECT_EQ(mono.height, 179);
    EXPECT_EQ(mono.bitsPerPixel, 1);
    // 165 pixels at 1 bit need 165 bits, which is 20.625 bytes, rounded up to 21. Rows are
    // therefore padded only to whole bytes, not to 4.
    EXPECT_EQ(mono.stride, 21);
    EXPECT_EQ(pixel(mono, 0, 0), 0x000000u);    // black ground
    EXPECT_EQ(pixel(mono, 80, 40), 0xFFFFFFu);  // the box's top edge, white
    EXPECT_EQ(pixel(mono, 80, 70), 0x000000u);  // inside the box

    const res::Picture& colours = picture(RT_BITMAP, IDB_COLOURS);
    EXPECT_EQ(colours.bitsPerPixel, 4);
    // A 4-bit picture can index at most 16 palette entries.
    EXPECT_LE(colours.paletteSize, 16);
    EXPECT_EQ(pixel(colours, 5, 5), 0xFF0000u);
    EXPECT_EQ(pixel(colours, 30, 5), 0x00FF00u);
    EXPECT_EQ(pixel(colours, 5, 25), 0x0000FFu);
    EXPECT_EQ(pixel(colours, 30, 25), 0xFFFFFFu);  // transparent parts of a colour picture are white

    // A bitmap gets no mask; as the line above shows, its transparent parts have become white.
    EXPECT_EQ(colours.mask, nullptr);

    const res::Picture& icon = picture(RT_ICON, IDI_TOOL);
    EXPECT_EQ(icon.bitsPerPixel, 24);  // the default depth
    EXPECT_EQ(icon.width, 32);
    // At 24 bits the colour is stored in the pixel, so there is no palette.
    EXPECT_EQ(icon.paletteSize, 0);
    // An icon keeps what its picture leaves transparent as its mask: all but the ruler across its middle.
    ASSERT_NE(icon.mask, nullptr);
    // The mask holds 1 bit per pixel, most significant bit first, and a 32-pixel row takes 4
    // bytes. A set bit means transparent. For (16, 16) that is byte 66, mask 0x80.
    const auto transparent = [&](int x, int y) {
        return (icon.mask[y * 4 + x / 8] & (0x80 >> (x % 8))) != 0;
    };
    EXPECT_TRUE(transparent(0, 0));
    EXPECT_TRUE(transparent(16, 5));
    EXPECT_FALSE(transparent(16, 16));  // the ruler
    EXPECT_FALSE(transparent(2, 12));   // its outline
}

// The DLGINIT list entries and the picture must reach the live controls of a running IDD_FIELDS
// dialog.
TEST_F(UiTest, ListEntriesAndPicturesReachTheControls) {
    CFieldsDialog dialog;
    presenter.onModal([](Actions& a) {
        HWND combo = findControl(a.dialog(), IDC_DIVISIONS);
        // Added in the order "24等分", "", "16等分" into a sorted combo.
        ASSERT_EQ(combo->items.size(), 3u);
        EXPECT_EQ(combo->items[0].text, "");
        EXPECT_EQ(combo->items[1].text, "16等分");
        EXPECT_EQ(combo->items[2].text, "24等分");
        HWND pictureStatic = findControl(a.dialog(), IDC_PICTURE);
        ASSERT_NE(pictureStatic->bitmap, nullptr);
        EXPECT_EQ(pictureStatic->bitmap->picture->width, 165);
        // Dialog units of 宋体 10 points: 7 × 13 pixels per 4 × 8 units.
        EXPECT_EQ(pictureStatic->pixelRect.right - pictureStatic->pixelRect.left, 165);
        EXPECT_EQ(pictureStatic->pixelRect.bottom - pictureStatic->pixelRect.top, 179);
    });
    // DoModal hands the dialog to the test presenter, which runs the script queued above while the
    // dialog is open.
    dialog.DoModal();
    CString question;
    // The string is read from the string table of the current resource handle, which the fixture
    // sets to the test program.
    EXPECT_TRUE(question.LoadString(IDS_QUESTION));
    EXPECT_EQ(question, "继续吗？");
    // An id with no string table entry makes LoadString report failure.
    EXPECT_FALSE(question.LoadString(9999));
}

// Dialog base units depend on the font's face and point size. An empty face with 0 points falls
// back to 8 × 16.
TEST(Resources, DialogUnitsComeFromTheTemplateFont) {
    struct Case {
        const char* face;
        int points;
        int baseX, baseY;
    };
    const Case cases[] = {{"宋体", 10, 7, 13}, {"宋体", 9, 6, 12}, {"宋体", 12, 8, 16}, {"", 0, 8, 16}};
    for (const Case& c : cases) {
        const DialogUnits units = dialogUnits(c.face, c.points);
        EXPECT_EQ(units.baseX, c.baseX) << c.points;
        EXPECT_EQ(units.baseY, c.baseY) << c.points;
    }
    const DialogUnits songti10 = dialogUnits("宋体", 10);
    // With 7 × 13 per 4 × 8 units: left is 7 × 7 / 4 = 12.25, giving 12, and right is 167 × 7 / 4
    // = 292.25, giving 292, so the width is 280. Top is 3 × 13 / 8 = 4.875, giving 5, and bottom
    // is 219 × 13 / 8 = 355.875, giving 356, so the height is 351.
    const RECT pixels = songti10.toPixels(RECT{7, 3, 167, 219});  // a 160 × 216 group box
    EXPECT_EQ(pixels.left, 12);
    EXPECT_EQ(pixels.right - pixels.left, 280);
    EXPECT_EQ(pixels.bottom - pixels.top, 351);
}

// The compiler, run on faulty scripts: each fault fails with its file and line.
class ResourceCompiler : public ::testing::Test {
protected:
    // The directory name carries the process id, so concurrent test processes do not share files.
    // ids.h and ok.svg are there for every script to include or reference.
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("cadrc-test-" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "pictures");
        write("ids.h", "#define IDD_ONE 100\n#define IDC_EDIT 201\n");
        write("pictures/ok.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    }
    // Removes the directory with everything that the scripts and the compiler wrote.
    void TearDown() override { fs::remove_all(m_dir); }

    // Writes a path relative to the test directory, replacing any earlier file of that name.
    void write(const std::string& name, const std::string& text) { std::ofstream(m_dir / name) << text; }

    // Runs cadrc on the script; returns its status and what it said.
    std::pair<int, std::string> compile(const std::string& script) {
        // Each call overwrites the same script, so cases do not leak into one another.
        write("bad.rc", script);
        // The paths of the compiler and the two converters come from build-time macros. "2>&1"
        // merges the error stream into the pipe so that error messages are captured.
        const std::string command = std::string(CADRC) + " --rsvg-convert " + RSVG_CONVERT + " --convert " +
                                    IMAGEMAGICK_CONVERT + " --output " + (m_dir / "out.cpp").string() + " " +
                                    (m_dir / "bad.rc").string() + " 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[512];
        while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        // pclose yields the child's wait status, or −1 here when no pipe was opened.
        const int status = pipe != nullptr ? ::pclose(pipe) : -1;
        const std::string path = (m_dir / "bad.rc").string();
        // Every occurrence of the absolute script path becomes "bad.rc", including the "first at"
        // references. This makes the expected messages independent of the temporary directory.
        for (auto at = output.find(path); at != std::string::npos; at = output.find(path)) {
            output.replace(at, path.size(), "bad.rc");
        }
        // WEXITSTATUS extracts the exit code from the wait status.
        return {WEXITSTATUS(status), output};
    }

    fs::path m_dir;
};

// #define M0 1, #define M1 M0, ... #define M<last> M<last-1>.
std::string macroChain(int last) {
    // M<last> expands through last + 1 macros before it reaches 1. With last = 99 that is M99 →
    // M98 → … → M0 → 1.
    std::string text = "#define M0 1\n";
    for (int i = 1; i <= last; ++i)
        text += "#define M" + std::to_string(i) + " M" + std::to_string(i - 1) + "\n";
    return text;
}

// Every depth in this script stays at the limit: a chain of 100 macros, 99 parentheses and 98
// unary minus signs.
TEST_F(ResourceCompiler, TakesNestingUpToItsLimits) {
    // An even count of minus signs leaves 1, so both sides of && are true and the string table
    // entry is compiled in.
    const std::string script = macroChain(99) + "#if " + std::string(99, '(') + "M99 == 1" +
                               std::string(99, ')') + " && " + std::string(98, '-') + "1\n" +
                               "STRINGTABLE\nBEGIN\n    M99 \"deep\"\nEND\n#endif\n";
    // Output is streamed into the failure so that an unexpected error is visible.
    const auto [status, output] = compile(script);
    EXPECT_EQ(status, 0) << output;
}

TEST_F(ResourceCompiler, RefusesFaultsWithFileAndLine) {
    const std::string dialog = "#include \"ids.h\"\nIDD_ONE DIALOGEX 0, 0, 100, 50\nBEGIN\n";
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {dialog + "    EDITTEXT IDC_NOPE,1,2,3,4\nEND\n", "bad.rc:4: error: unknown identifier IDC_NOPE\n"},
        {dialog + "    EDITTEXT IDC_EDIT,1,2,3\nEND\n",
         "bad.rc:5: error: expected ',' before the height, found 'END'\n"},
        {dialog + "    LTEXT \"A=\" IDC_STATIC,1,2,3,4\nEND\n",
         "bad.rc:4: error: expected ',' before the control id, found 'IDC_STATIC'\n"},
        {dialog + "    SLIDER 1,2,3,4\nEND\n",
         "bad.rc:4: error: expected a control statement or END, found 'SLIDER'\n"},
        {dialog + "    CONTROL \"#999\",200,\"Static\",SS_BITMAP,1,2,3,4\nEND\n",
         "bad.rc:4: error: bitmap 999 is not defined in this script\n"},
        {dialog + "    LTEXT \"A=,IDC_STATIC,1,2,3,4\nEND\n", "bad.rc:4: error: a string is not closed\n"},
        {dialog + "    EDITTEXT IDC_EDIT,1,2,3,4,ES_AUTOHSCROLL | NOT\nEND\n",
         "bad.rc:5: error: expected a number, found END\n"},
        {dialog + "END\nIDD_ONE DIALOG 0,0,1,1\nBEGIN\nEND\n",
         "bad.rc:5: error: dialog 100 is defined twice (first at bad.rc:2)\n"},
        {dialog, "bad.rc:3: error: END missing at the end of dialog 100\n"},
        {dialog + "    COMBOBOX 205,1,2,3,4\nEND\nIDD_ONE DLGINIT\nBEGIN\n  205, 0x403, 5, "
                  "0\n\"16等分\\000\"\n  0\nEND\n",
         "bad.rc:8: error: the DLGINIT record says 5 bytes, its data hold 9\n"},
        {dialog + "END\nIDD_ONE DLGINIT\nBEGIN\n  205, 0x403, 1, 0\n\"\\000\"\n  0\nEND\n",
         "bad.rc:7: error: dialog 100 has no combo box 205\n"},
        {"1 BITMAP \"pictures/hea.bmp\"\n", "bad.rc:1: error: pictures are SVG files: pictures/hea.bmp\n"},
        {"1 VERSIONINFO\nBEGIN\nEND\n", "bad.rc:1: error: resource type VERSIONINFO is not supported\n"},
        {"#include \"missing.h\"\n", "bad.rc:1: error: cannot find the included file missing.h\n"},
        {"#if 1\n", "bad.rc:1: error: #if without #endif\n"},
        {"\n#ifdef A\n#else\n#if 1\n#endif\n", "bad.rc:2: error: #ifdef without #endif\n"},
        {"#if " + std::string(1000, '(') + "1" + std::string(1000, ')') + "\n#endif\n",
         "bad.rc:1: error: the expression is nested more than 100 deep\n"},
        {"#if " + std::string(100000, '-') + "1\n#endif\n",
         "bad.rc:1: error: the expression is nested more than 100 deep\n"},
        {macroChain(5000) + "#if M5000\n#endif\n",
         "bad.rc:5002: error: the macro M5000 expands through more than 100 macros\n"},
        {"STRINGTABLE\nBEGIN\n    100 \"a\"\n    100 \"b\"\nEND\n",
         "bad.rc:4: error: string 100 is defined twice (first at bad.rc:3)\n"},
        {"STRINGTABLE\nBEGIN\n    100 \"\xB2\xE2\"\nEND\n", "bad.rc:3: error: the file is not UTF-8 text\n"},
    };
    // Every faulty script must exit with status 1 and print exactly its one message.
    for (const Case& c : cases) {
        const auto [status, output] = compile(c.script);
        EXPECT_EQ(status, 1) << c.script;
        EXPECT_EQ(output, c.message) << c.script;
    }
}

// Every number is read against the range of what it fills, and one outside it is refused at its line.
TEST_F(ResourceCompiler, RefusesNumbersOutOfTheirRange) {
    // A bitmap with id 1 is defined first, so that "#1" below names a picture that exists.
    const std::string dialog =
        "#include \"ids.h\"\n1 BITMAP \"pictures/ok.svg\"\nIDD_ONE DIALOGEX 0, 0, 100, 50\n";
    const std::string body = dialog + "BEGIN\n";
    const std::string combo = body + "    COMBOBOX 205,1,2,3,4\nEND\nIDD_ONE DLGINIT\nBEGIN\n";
    // An empty message means the script must compile with status 0 and print nothing.
    const struct {
        std::string script;
        std::string message;  // empty: compiled
    } cases[] = {
        {body + "    CONTROL \"#99999999999\", 200, \"Static\", SS_BITMAP, 0, 0, 10, 10\nEND\n",
         "bad.rc:5: error: the picture id 99999999999 is out of range\n"},
        {body + "    CONTROL \"#65536\", 200, \"Static\", SS_BITMAP, 0, 0, 10, 10\nEND\n",
         "bad.rc:5: error: the picture id 65536 is out of range\n"},
        {body + "    CONTROL 65536, 200, \"Static\", SS_BITMAP, 0, 0, 10, 10\nEND\n",
         "bad.rc:5: error: the picture id 65536 is out of range\n"},
        // Only a picture static's text names a picture: elsewhere it is text, whatever its digits.
        {body + "    CONTROL \"#99999999999\", 200, \"Button\", BS_PUSHBUTTON, 0, 0, 10, 10\nEND\n", ""},
        {body + "    CONTROL \"#1\", 200, \"Static\", SS_BITMAP, 0, 0, 10, 10\nEND\n", ""},
        {body + "    EDITTEXT 99999999999,1,2,3,4\nEND\n",
         "bad.rc:5: error: the number 99999999999 is too large\n"},
        {body + "    EDITTEXT 65536,1,2,3,4\nEND\n",
         "bad.rc:5: error: the control id 65536 is out of range\n"},
        {body + "    EDITTEXT IDC_EDIT,1,2,32768,4\nEND\n",
         "bad.rc:5: error: the coordinate 32768 is out of range\n"},
        {body + "    EDITTEXT IDC_EDIT,1,2,3,4,0xFFFFFFFF + 1\nEND\n",
         "bad.rc:5: error: the style 4294967296 is out of range\n"},
        {body + "    EDITTEXT IDC_EDIT,1,2,3,4,0,-0x80000000 - 1\nEND\n",
         "bad.rc:5: error: the style -2147483649 is out of range\n"},
        {body + "    EDITTEXT IDC_EDIT,1,2,3,4,0,0,0xFFFFFFFF + 1\nEND\n",
         "bad.rc:5: error: the help id 4294967296 is out of range\n"},
        {body + "    EDITTEXT IDC_EDIT,1,2,3,4,NOT WS_BORDER | 0xFFFFFFFF,-1,-1\nEND\n", ""},
        {"#include \"ids.h\"\nIDD_ONE DIALOGEX 0, 0, 100, 50, 0xFFFFFFFF + 1\nBEGIN\nEND\n",
         "bad.rc:2: error: the help id 4294967296 is out of range\n"},
        {dialog + "FONT 10, \"宋体\", 0, 256\nBEGIN\nEND\n",
         "bad.rc:4: error: the italic flag 256 is out of range\n"},
        {dialog + "FONT 10, \"宋体\", 0, 0, 0x186\nBEGIN\nEND\n",
         "bad.rc:4: error: the character set 390 is out of range\n"},
        {dialog + "FONT 65536, \"宋体\"\nBEGIN\nEND\n",
         "bad.rc:4: error: the point size 65536 is out of range\n"},
        {dialog + "VERSION 0x100000000\nBEGIN\nEND\n",
         "bad.rc:4: error: the number 0x100000000 is too large\n"},
        {dialog + "VERSION 0xFFFFFFFF + 1\nBEGIN\nEND\n",
         "bad.rc:4: error: the version 4294967296 is out of range\n"},
        {combo + "  205, 0x403, 5000, 0\n\"\\000\"\n  0\nEND\n",
         "bad.rc:9: error: the DLGINIT data length 5000 is out of range\n"},
        {combo + "  205, 0x403, 2, 1\n\"\\000\"\n  0\nEND\n",
         "bad.rc:9: error: the DLGINIT data length's high word 1 is out of range\n"},
        {combo + "  205, 0x403, 2, 0\n0x10000\n  0\nEND\n",
         "bad.rc:10: error: the DLGINIT data word 65536 is out of range\n"},
        {"STRINGTABLE\nBEGIN\n    65536 \"a\"\nEND\n",
         "bad.rc:3: error: the string id 65536 is out of range\n"},
        {"STRINGTABLE\nBEGIN\n    -32769 \"a\"\nEND\n",
         "bad.rc:3: error: the string id -32769 is out of range\n"},
        {"LANGUAGE 65536, 1\n", "bad.rc:1: error: the language 65536 is out of range\n"},
        {"65536 BITMAP \"pictures/ok.svg\"\n", "bad.rc:1: error: the resource id 65536 is out of range\n"},
    };
    // SCOPED_TRACE attaches the script to every failure raised in this iteration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto [status, output] = compile(c.script);
        // A number wider than 32 bits is refused as too large before any range check. One that
        // fits is checked against its field: 65536 exceeds a 16-bit id, 32768 a signed 16-bit
        // coordinate, and 390 a byte. Styles accept −0x80000000 through 0xFFFFFFFF.
        EXPECT_EQ(status, c.message.empty() ? 0 : 1);
        EXPECT_EQ(output, c.message);
    }
}

// A picture needs a width in whole pixels, and data-bpp, if given, must be one of the listed
// depths.
TEST_F(ResourceCompiler, RefusesPicturesItCannotSize) {
    write("pictures/nosize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)");
    write("pictures/depth.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" data-bpp="3"/>)");
    auto [status, output] = compile("\n1 BITMAP \"pictures/nosize.svg\"\n");
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("bad.rc:2: error: "), std::string::npos) << output;
    EXPECT_NE(output.find("the svg element needs a width in whole pixels"), std::string::npos) << output;
    std::tie(status, output) = compile("1 BITMAP \"pictures/depth.svg\"\n");
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("data-bpp must be 1, 4, 8 or 24, not \"3\""), std::string::npos) << output;
    // The same valid SVG compiles both as a bitmap and as an icon.
    std::tie(status, output) = compile("1 BITMAP \"pictures/ok.svg\"\n2 ICON \"pictures/ok.svg\"\n");
    EXPECT_EQ(status, 0) << output;
}

}  // namespace
}  // namespace cadui::testing
