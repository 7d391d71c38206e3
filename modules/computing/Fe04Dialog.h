// The ellipse-arc calculator: a modeless dialog that stays open beside the drawing and gives the length of
// an arc of an elliptical head of width D and height H between the points at Ly and Lz from its centre line.
#pragma once

#include <cstddef>

#include "cadui/acui.h"

class CFe04 : public CAcUiDialog {
    DECLARE_DYNAMIC(CFe04)

public:
    explicit CFe04(CWnd* pParent = nullptr);
    ~CFe04() override;

    double m_arcLength = 75.963;  // shown until the first calculation
    double m_diameter = 200;
    double m_height = 50;
    double m_ly = 100;
    double m_lz = 44.72;
    CStatic m_warnTitle;
    CStatic m_warnProblem;
    CStatic m_warnAdvice;
    CButton m_btnCalculate;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);
    afx_msg void OnCalculate();
    afx_msg void OnCloseButton();
    // The check of the edit of D, H, Ly or Lz.
    template <std::size_t Field>
    afx_msg void OnEditChange();
    afx_msg void OnDestroy();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};

// The one live calculator, or null.
extern CFe04* theFe04Dialog;

// Shows the calculator, creating it when there is none.
void YRFE04();
