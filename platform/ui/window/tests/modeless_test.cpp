// Modeless dialogs, activation and the pictures: a tool window that stays, the keyboard moving between the
// program's windows and away, the host's keep-focus question, and bitmaps drawn pixel for pixel.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include <algorithm>

#include "WindowTest.h"
#include "cadui/image.h"
#include "paint.h"

// After the tests' headers: X11's macros would clash with theirs.
#include <FL/x.H>

namespace cadui::testing {
namespace {

std::string shownText(Fl_Widget& widget) {
    return dynamic_cast<Fl_Input&>(widget).value();
}

// A picture's pixel as its resource holds it: a palette index (rows from the top, bits from the most
// significant one) or red, green and blue bytes.
std::uint32_t pixelOf(const res::Picture& picture, int x, int y) {
    const unsigned char* row = picture.bits + static_cast<std::ptrdiff_t>(y) * picture.stride;
    if (picture.bitsPerPixel == 24)
        return (std::uint32_t{row[3 * x]} << 16) | (std::uint32_t{row[3 * x + 1]} << 8) | row[3 * x + 2];
    const int bit = x * picture.bitsPerPixel;
    const int index =
        (row[bit / 8] >> (8 - picture.bitsPerPixel - bit % 8)) & ((1 << picture.bitsPerPixel) - 1);
    return picture.palette[index];
}

// The tool stays open while the program goes on; the tests wait on the display's events for it.
HWND openTool() {
    showToolDialog(nullptr);
    return theToolDialog != nullptr ? theToolDialog->m_hWnd : nullptr;
}

TEST_F(WindowTest, AModelessToolStaysOpenAndAnswersInItsWindow) {
    HWND tool = openTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(windowName(xid(tool)), "工具");
    EXPECT_EQ(tool->dialog->focus->id, IDC_X);
    xdo({"key", "ctrl+a"});
    xdo({"type", "5"});
    EXPECT_EQ(windowText(findControl(tool, IDC_X)), "5");
    clickControl(tool, IDC_CALCULATE);
    EXPECT_EQ(shownText(widgetOf(tool, IDC_RESULT)), "10");
    // The result is read-only: typing there changes nothing.
    clickControl(tool, IDC_RESULT);
    xdo({"type", "9"});
    EXPECT_EQ(windowText(findControl(tool, IDC_RESULT)), "10");
    EXPECT_EQ(shownText(widgetOf(tool, IDC_RESULT)), "10");
    // Its activation loaded the pick button's picture.
    EXPECT_NE(findControl(tool, IDC_PICK)->bitmap, nullptr);
    screenshot(xid(tool), "window_tool");

    closeBox(xid(tool));  // its close button's handler destroys it; the object deletes itself
    EXPECT_EQ(theToolDialog, nullptr);
    EXPECT_EQ(CToolDialog::s_live, 0);
    EXPECT_EQ(screen::viewOfDialog(tool), nullptr);
}

TEST_F(WindowTest, ActivationFollowsTheKeyboardBetweenTheWindowsAndAway) {
    CFieldsDialog dialog;
    duringModal([&](HWND fields) {
        ASSERT_EQ(dialog.m_activations, std::vector<UINT>{WA_ACTIVE});
        HWND tool = openTool();  // shown, so active: the parameter dialog is deactivated
        xid(tool);
        EXPECT_EQ(dialog.m_activations.back(), WA_INACTIVE);

        // The window manager gives the keyboard to the parameter dialog, as when the user clicks its title.
        xdo({"windowfocus", "--sync", std::to_string(xid(fields))});
        EXPECT_EQ(activeWindow(), fields);
        EXPECT_EQ(dialog.m_activations.back(), WA_ACTIVE);

        keyboardAway();  // the user switches to another program
        EXPECT_EQ(activeWindow(), nullptr);
        EXPECT_EQ(dialog.m_activations.back(), WA_INACTIVE);

        // A click into the dialog activates it first (the tool, centred too, covers the dialog's middle).
        xdo({"mousemove", "--window", std::to_string(xid(fields)), "4", "4", "click", "1"});
        EXPECT_EQ(activeWindow(), fields);
        const std::vector<UINT> expected{WA_ACTIVE, WA_INACTIVE, WA_ACTIVE, WA_INACTIVE, WA_CLICKACTIVE};
        EXPECT_EQ(dialog.m_activations, expected);

        closeBox(xid(tool));
        xdo({"key", "Escape"});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(WindowTest, AModelessDialogThatDoesNotKeepTheFocusLosesItWhenThePointerLeaves) {
    HWND tool = openTool();  // answers the keep-focus message with TRUE
    xdo({"mousemove", "--window", std::to_string(xid(tool)), "20", "20"});
    xdo({"mousemove", "1000", "700"});
    EXPECT_EQ(activeWindow(), tool);

    auto* fields = new CFieldsDialog;  // does not answer it
    ASSERT_TRUE(fields->Create(IDD_FIELDS));
    fields->ShowWindow(SW_SHOW);
    HWND window = fields->m_hWnd;
    xid(window);
    EXPECT_EQ(activeWindow(), window);
    xdo({"mousemove", "--window", std::to_string(xid(window)), "20", "20"});
    xdo({"mousemove", "1000", "700"});
    EXPECT_EQ(fields->m_activations.back(), WA_INACTIVE);
    EXPECT_NE(activeWindow(), window);

    fields->DestroyWindow();
    delete fields;
    closeBox(xid(tool));
}

// The pixels of a whole window as the display has them now, whatever the program has yet to draw.
std::vector<std::uint32_t> onScreenNow(Fl_Window& window) {
    XSync(fl_display, False);
    std::vector<std::uint32_t> out;
    XImage* image = XGetImage(fl_display, fl_xid(&window), 0, 0, static_cast<unsigned>(window.w()),
                              static_cast<unsigned>(window.h()), AllPlanes, ZPixmap);
    if (image == nullptr) return out;
    for (int y = 0; y < window.h(); ++y) {
        for (int x = 0; x < window.w(); ++x)
            out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
    XDestroyImage(image);
    return out;
}

// Shows the parameter dialog without a modal run: its window comes and is given the keyboard, and nothing
// the display answers is read until the test settles the windows.
screen::DialogView* showUnsettled(CFieldsDialog& fields) {
    if (!fields.Create(IDD_FIELDS)) return nullptr;
    fields.ShowWindow(SW_SHOW);
    screen::refresh();
    XSync(fl_display, False);
    return screen::viewOfDialog(fields.m_hWnd);
}

// From the moment a window is on the screen until it first draws, it shows its face, never what lay under
// it; once the windows have settled, the screen shows what the model holds.
TEST_F(WindowTest, AWindowShowsItsFaceUntilItDrawsAndTheModelOnceSettled) {
    CFieldsDialog fields;
    screen::DialogView* view = showUnsettled(fields);
    ASSERT_NE(view, nullptr);
    const std::vector<std::uint32_t> before = onScreenNow(*view);
    EXPECT_EQ(std::count(before.begin(), before.end(), screen::paint::kFace >> 8), view->w() * view->h());

    screen::settle();
    fields.m_status.SetWindowText("H H H H");
    screen::settle();
    const std::vector<std::uint32_t> settled = onScreenNow(*view);
    Fl::flush();
    EXPECT_EQ(onScreenNow(*view), settled);  // nothing was left to draw
    EXPECT_NE(settled, before);
    fields.DestroyWindow();
}

// A busy program takes the keyboard's coming, a click and the keys after it in one batch of events: the keys
// go where the click put the focus, not to where the dialog had it before it had the keyboard.
TEST_F(WindowTest, KeysThatComeWithTheKeyboardGoWhereTheClickPutTheFocus) {
    CFieldsDialog fields;
    screen::DialogView* view = showUnsettled(fields);
    ASSERT_NE(view, nullptr);
    HWND window = fields.m_hWnd;
    const Fl_Widget& a = view->viewOf(findControl(window, IDC_A))->widget();
    run({"xdotool", "mousemove", "--window", std::to_string(windowId(view)),
         std::to_string(a.x() + a.w() / 2), std::to_string(a.y() + a.h() / 2), "click", "1", "type", "70"});
    screen::settle();
    EXPECT_EQ(window->dialog->focus->id, IDC_A);
    // Its text was "0", and the click put the caret after it.
    EXPECT_EQ(windowText(findControl(window, IDC_A)), "070");
    fields.DestroyWindow();
}

// The message boxes of the framework, outside any dialog: the program's name as caption, Enter for the
// default button, Escape and the close box for Cancel.
TEST_F(WindowTest, MessageBoxesAnswerWithTheirButtonsAndKeys) {
    duringMessageBox([] {
        EXPECT_EQ(windowName(windowId(Fl::modal())), "ui_window_tests");
        screenshot(windowId(Fl::modal()), "window_message");
        xdo({"key", "Return"});
    });
    EXPECT_EQ(AfxMessageBox("保存吗？\n(Y/N)", MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION), IDNO);
    duringMessageBox([] { xdo({"key", "Escape"}); });
    EXPECT_EQ(AfxMessageBox("保存吗？", MB_YESNOCANCEL), IDCANCEL);
    duringMessageBox([] {
        closeBox(windowId(Fl::modal()));  // a yes-or-no box must be answered: the close box does nothing
        EXPECT_NE(Fl::modal(), nullptr);
        xdo({"key", "Tab", "Return"});
    });
    EXPECT_EQ(AfxMessageBox("删除吗？", MB_YESNO), IDNO);
    duringMessageBox([] { closeBox(windowId(Fl::modal())); });
    EXPECT_EQ(AfxMessageBox("注意：\t\n按 是(Y)钮，将删除列表      \n框中所有的放样点坐标值",
                            MB_OKCANCEL | MB_ICONEXCLAMATION),
              IDCANCEL);
}

// A picture static shows its bitmap centred, pixel for pixel, and the rest of the control in the colour of
// the bitmap's top left pixel; a bitmap set by code shows at once.
TEST_F(WindowTest, PictureStaticsShowTheirBitmapsPixelForPixel) {
    CFieldsDialog dialog;
    duringModal([&](HWND window) {
        HWND picture = findControl(window, IDC_PICTURE);
        const auto shows = [&](const res::Picture& expected) {
            const Fl_Widget& widget = widgetOf(window, IDC_PICTURE);
            const std::vector<std::uint32_t> shown =
                pixels(xid(window), widget.x(), widget.y(), widget.w(), widget.h());
            const int left = (widget.w() - expected.width) / 2;
            const int top = (widget.h() - expected.height) / 2;
            int wrong = 0;
            for (int y = 0; y < widget.h(); ++y) {
                for (int x = 0; x < widget.w(); ++x) {
                    const int px = x - left;
                    const int py = y - top;
                    std::uint32_t want = pixelOf(expected, 0, 0);
                    if (px >= 0 && py >= 0 && px < expected.width && py < expected.height)
                        want = pixelOf(expected, px, py);
                    if (shown[static_cast<std::size_t>(y * widget.w() + x)] != want) ++wrong;
                }
            }
            return wrong;
        };
        EXPECT_EQ(shows(*picture->bitmap->picture), 0);
        CBitmap colours;
        ASSERT_TRUE(colours.LoadBitmap(IDB_COLOURS));
        auto* shown = static_cast<CStatic*>(CWnd::FromHandle(picture));
        HBITMAP before = shown->SetBitmap(colours);
        screen::settle();
        EXPECT_EQ(shows(*picture->bitmap->picture), 0);
        shown->SetBitmap(before);  // the loaded bitmap goes with this scope
        xdo({"key", "Escape"});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// An icon shows the dialog's face where its mask makes it transparent, and its own colours elsewhere.
TEST_F(WindowTest, AnIconShowsTheDialogsFaceThroughItsTransparentParts) {
    HWND tool = openTool();
    ASSERT_NE(tool, nullptr);
    HWND icon = nullptr;
    for (const auto& child : tool->children) {
        if (child->kind == WindowKind::Static && (child->style & SS_TYPEMASK) == SS_ICON) icon = child.get();
    }
    ASSERT_TRUE(icon != nullptr && icon->icon != nullptr && icon->icon->picture != nullptr);
    const res::Picture& picture = *icon->icon->picture;
    ASSERT_NE(picture.mask, nullptr);
    const Fl_Widget& widget = windowOf(tool).viewOf(icon)->widget();
    const std::vector<std::uint32_t> shown =
        pixels(xid(tool), widget.x(), widget.y(), picture.width, picture.height);
    int transparent = 0, wrong = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool masked =
                (picture.mask[y * ((picture.width + 7) / 8) + x / 8] & (0x80 >> (x % 8))) != 0;
            transparent += masked ? 1 : 0;
            const std::uint32_t want = masked ? 0xD4D0C8 : pixelOf(picture, x, y);
            if (shown[static_cast<std::size_t>(y * picture.width + x)] != want) ++wrong;
        }
    }
    EXPECT_GT(transparent, picture.width * picture.height / 2);  // the ruler leaves most of it transparent
    EXPECT_EQ(wrong, 0);
    closeBox(xid(tool));
}

}  // namespace
}  // namespace cadui::testing
