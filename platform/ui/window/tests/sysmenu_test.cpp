// What a dialog program's window has besides the controls: the system menu (Alt+Space, or the right button
// on the dialog's face), Alt+F4, F1 for help, and the dialog's icon as the window's.
#include "WindowTest.h"

// After the tests' headers: X11's macros would clash with theirs.
#include <FL/Fl.H>
#include <FL/x.H>

namespace cadui::testing {
namespace {

class SystemMenuTest : public WindowTest {
protected:
    // While a pop-up menu is open it holds the pointer and the keyboard; the keys that choose in it come
    // from a step run inside its loop.
    static void chooseInMenu(std::vector<std::string> keys) {
        when([] { return Fl::grab() != nullptr; },
             [keys = std::move(keys)] {
                 std::vector<std::string> command{"xdotool", "key"};
                 command.insert(command.end(), keys.begin(), keys.end());
                 run(command);
             });
    }
};

// The window's icon property: width, height, then ARGB pixels, for each size.
std::vector<long> iconProperty(unsigned long window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(fl_display, window, XInternAtom(fl_display, "_NET_WM_ICON", False), 0, 1 << 20,
                           False, AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + count);
        XFree(data);
    }
    return values;
}

TEST_F(SystemMenuTest, TheSystemMenuOpensFromTheKeyboardAndTheFace) {
    CProgramDialog dialog;
    duringModal([&](HWND window) {
        chooseInMenu({"Up", "Return"});  // the last item: About
        xdo({"key", "alt+space"});
        EXPECT_EQ(dialog.sysCommands, std::vector<UINT>{IDM_ABOUT});

        // The right button on the face opens it too; on a control it does not.
        chooseInMenu({"Escape"});
        xdo({"mousemove", "--window", std::to_string(xid(window)), "4", "4", "click", "3"});
        EXPECT_EQ(dialog.sysCommands, std::vector<UINT>{IDM_ABOUT});
        // The menu had the keyboard for the dialog, which it never deactivated.
        EXPECT_EQ(dialog.m_activations, std::vector<UINT>{WA_ACTIVE});

        xdo({"key", "F1"});
        EXPECT_EQ(dialog.helps, 1);

        // The icon shows as the window's, in the sizes the dialog set (here twice the same 32 × 32).
        const std::vector<long> icon = iconProperty(xid(window));
        ASSERT_GE(icon.size(), 2u);
        EXPECT_EQ(icon[0], 32);
        EXPECT_EQ(icon[1], 32);
        screenshot(xid(window), "window_system_menu");
        xdo({"key", "alt+F4"});  // Close
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.sysCommands, (std::vector<UINT>{IDM_ABOUT, SC_CLOSE}));
}

}  // namespace
}  // namespace cadui::testing
