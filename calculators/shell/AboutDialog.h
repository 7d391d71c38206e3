// The About box of a calculator program, opened from the system menu: the icon, the program's name and
// version, and OK.
#pragma once

#include "cadui/afx.h"

class CAboutDialog : public CDialog {
public:
    CAboutDialog();
};
