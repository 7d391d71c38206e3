// Painting. The window model keeps no pixels: what a window shows is its state (texts, pictures, icons),
// which a presenter draws. A paint handler still opens its device context the usual way, and one handler
// that draws (an icon, say) keeps its code as it stands; its drawing reaches no screen.
#pragma once

#include "cadui/wnd.h"

struct HDC__ {
    HWND window = nullptr;
};

class CDC : public CObject {
public:
    CDC() = default;
    ~CDC() override = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }

    BOOL DrawIcon(int x, int y, HICON icon);

protected:
    HDC__ m_context;
};

// The device context of a WM_PAINT handler: the window counts as painted once it is made.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
};

// System metrics
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;

// The sizes of the display the dialogs are laid out for: icons of 32 and 16 pixels, a 1024 × 768 screen.
int GetSystemMetrics(int index);
