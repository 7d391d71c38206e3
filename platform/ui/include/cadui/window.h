// The window model: every dialog, control and frame is a node of plain state (an HWND points at one), with
// the few operations that change it the way the system behind the framework would, notifications included.
// The C++ window objects (CWnd and its kin) attach to nodes; scripts, tests and a window presenter read
// and act on the same nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cadui/image.h"
#include "cadui/resourcedata.h"
#include "cadui/types.h"

class CWnd;

namespace cadui {

enum class WindowKind { Frame, Dialog, Button, Edit, Static, ComboBox, ListBox, Other };

// Pixels per 4 horizontal and per 8 vertical dialog units, from the template's font.
struct DialogUnits {
    int baseX = 8;
    int baseY = 16;
    int x(int units) const;
    int y(int units) const;
    RECT toPixels(const RECT& units) const;
};

// The base units of a font: its height in pixels at 96 dots per inch (h = round(points × 96 / 72)); the
// average character width is half of it, rounded up, as in the CJK fonts the dialogs use, whose Latin letters
// are half an em wide; the height is h. Without a font, the system font's 8 × 16.
DialogUnits dialogUnits(std::string_view fontFace, int pointSize);

struct ListItem {
    std::string text;
    DWORD_PTR data = 0;
};

}  // namespace cadui

// A node of the window model.
struct HWND__ {
    HWND__();
    ~HWND__();
    HWND__(const HWND__&) = delete;
    HWND__& operator=(const HWND__&) = delete;

    cadui::WindowKind kind = cadui::WindowKind::Other;
    std::string className;
    int id = 0;
    std::string text;  // a drop-down list's text is its selected item, see cadui::windowText
    DWORD style = 0;
    DWORD exStyle = 0;
    bool enabled = true;
    bool visible = false;
    RECT unitRect{};                                // as the template gives it, in dialog units
    RECT pixelRect{};                               // the same in pixels
    HWND__* parent = nullptr;                       // a control's dialog, a dialog's owner
    std::vector<std::unique_ptr<HWND__>> children;  // template order, which is also the tab order

    bool textSelected = false;           // edits: the whole text is selected, else the caret is at the end
    UINT check = BST_UNCHECKED;          // buttons
    std::vector<cadui::ListItem> items;  // combo and list boxes
    int selection = -1;
    HBITMAP bitmap = nullptr;  // the picture a static or button shows
    HICON icon = nullptr;

    std::unique_ptr<HMENU__> systemMenu;  // made on first use, see cadui::systemMenu

    int invalidations = 0;  // times the window was invalidated (a repaint asked for)
    bool needsPaint = false;

    struct DialogState {
        const cadui::res::DialogTemplate* layout = nullptr;
        int templateId = 0;
        HINSTANCE resources = nullptr;  // the module the template and its pictures come from
        cadui::DialogUnits units;
        bool modal = false;
        bool ended = false;
        int result = 0;
        int exchanging = 0;  // data exchanges running: change notifications are held back
        HWND__* focus = nullptr;
        int defaultId = IDOK;
        HICON bigIcon = nullptr;
        HICON smallIcon = nullptr;
    };
    std::unique_ptr<DialogState> dialog;  // dialogs only

    CWnd* attached = nullptr;              // the C++ object that handles the window's messages
    std::unique_ptr<CWnd> wrapper;         // one made on demand when nothing is attached
    std::unique_ptr<HBITMAP__> ownBitmap;  // a picture static's from its template, a pick button's
    std::uint64_t serial = 0;              // unique for the life of the process
    bool destroying = false;
};

namespace cadui {

// A window that may be destroyed while it is referred to: alive() says whether it still is the same window.
class WindowRef {
public:
    WindowRef() = default;
    WindowRef(HWND window);  // NOLINT: implicit
    HWND get() const { return alive() ? m_window : nullptr; }
    bool alive() const;

private:
    HWND m_window = nullptr;
    std::uint64_t m_serial = 0;
};

// Creation and destruction. A dialog is created hidden; its controls take their state from the template.
HWND createDialogWindow(const res::DialogTemplate& layout, int templateId, HINSTANCE resources, HWND owner);
HWND createFrameWindow(std::string caption);
bool isWindow(HWND window);
// WM_DESTROY to the window and its controls, then the final clean-up (PostNcDestroy), after which the
// window's C++ object may be gone. Returns false when the window was not alive.
bool destroyWindow(HWND window);
// Top-level windows (dialogs and frames), oldest first.
std::vector<HWND> topLevelWindows();

HWND findControl(HWND dialog, int id);
HWND dialogOf(HWND window);   // a control's dialog, or the dialog itself
CWnd* objectOf(HWND window);  // the attached object, or a wrapper of the control's class

// Messages go to the window's object: its message map, then the default processing.
LRESULT sendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void postMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// What the system does when it is idle: delivers posted messages, then paints what was invalidated.
void runIdle();
// The default processing of a message the window's map does not take.
LRESULT defaultProcessing(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Activation: the window that was active gets WM_ACTIVATE with WA_INACTIVE, then the new one with `how`.
// Null: no window of the program is active.
HWND activeWindow();
void activate(HWND window, UINT how = WA_ACTIVE);
// Showing and hiding; a top-level window shown with activation becomes active, and one hidden while active
// hands activation to its owner.
void showWindow(HWND window, int command);

// Text. A drop-down list's text is its selected item's. Setting an edit's text sends EN_CHANGE.
std::string windowText(HWND window);
void setWindowText(HWND window, std::string_view text);
void setEnabled(HWND window, bool enabled);
void invalidate(HWND window);

// A notification from a control to its dialog, unless the dialog is exchanging data.
void notifyParent(HWND control, UINT code);

// While one lives, the dialog's data exchange runs: its controls' notifications are held back.
class ExchangeScope {
public:
    explicit ExchangeScope(HWND dialog);
    ~ExchangeScope();
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;

private:
    WindowRef m_dialog;
};

// Buttons by kind.
UINT buttonType(HWND window);  // style & BS_TYPEMASK
bool isPushButton(HWND window);
bool isCheckBox(HWND window);
bool isRadioButton(HWND window);
// The radio buttons of the group the button belongs to: from the control with WS_GROUP at or before it up
// to the next control with WS_GROUP.
std::vector<HWND> radioGroup(HWND button);
bool isDropDownList(HWND combo);

}  // namespace cadui
