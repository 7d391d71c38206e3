// Between the parts of the framework: what the window model needs of the C++ window objects.
#pragma once

#include "cadui/wnd.h"

namespace cadui {

struct WindowAccess {
    // Delivers a message to the object's window procedure; Default() answers with this message meanwhile.
    static LRESULT call(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam);
    static void postNcDestroy(CWnd& window) { window.PostNcDestroy(); }
};

// Thrown by CDataExchange::Fail and caught by UpdateData: the exchange stops at the refused field.
struct ExchangeRefused {};

// A C++ object of the control's class for a window that has none attached.
std::unique_ptr<CWnd> makeWrapper(HWND window);

}  // namespace cadui
