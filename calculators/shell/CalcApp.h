// The application of a calculator program: it runs the program's main dialog, and the program ends when
// the dialog closes.
#pragma once

#include <memory>

#include "cadui/afx.h"

class CCalcApp : public CWinApp {
public:
    CCalcApp();
    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

// The text last written into the result field, from start-up to exit.
extern CString theResultText;

// The program's main dialog, of the program's own class.
std::unique_ptr<CDialog> MakeMainDialog();
