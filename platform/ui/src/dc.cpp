/*
 * Device contexts that draw nothing, plus fixed system metrics: painting only clears the window's
 * repaint flag, and every metric is a constant.
 */
#include "cadui/dc.h"

BOOL CDC::DrawIcon(int, int, HICON icon) {
    // Draws nothing; it reports success only when both the icon and the device context exist.
    return icon != nullptr && m_hDC != nullptr;
}

CPaintDC::CPaintDC(CWnd* window) {
    m_context.window = window != nullptr ? window->m_hWnd : nullptr;
    m_hDC = &m_context;
    if (cadui::isWindow(m_context.window)) m_context.window->needsPaint = false;
}

CPaintDC::~CPaintDC() = default;

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            // The screen is a fixed 1024 by 768; unknown indexes give 0.
            return 1024;
        case SM_CYSCREEN:
            return 768;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        default:
            return 0;
    }
}
