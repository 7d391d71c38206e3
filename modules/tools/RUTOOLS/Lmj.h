// The dihedral-angle dialog: the coordinates of four points, typed or picked in the drawing, and the angle
// between the faces P1 P2 P3 and P1 P2 P4 along their common edge. A modeless dialog: the module keeps its
// one live instance in theLmjDialog.
#pragma once

#include "cadui/acui.h"

class CLmj : public CAcUiDialog {
    DECLARE_DYNAMIC(CLmj)

public:
    explicit CLmj(CWnd* pParent = nullptr);
    ~CLmj() override;

    double m_result = 0;
    double m_x1 = 1623.64, m_y1 = 858.13, m_z1 = 564.55;
    double m_x2 = 2576.82, m_y2 = 821.11, m_z2 = 0;
    double m_x3 = 1576.6, m_y3 = 821.11, m_z3 = 0;
    double m_x4 = 2550.6, m_y4 = 856.79, m_z4 = 316.17;
    CAcUiSelectButton m_pick1, m_pick2, m_pick3, m_pick4;

    // Point N (1 to 4) takes a picked point: the dialog shows again with it in its three edits.
    void TakePickedPoint(int n, const double point[3]);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;

    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);
    afx_msg void OnCalculate();
    afx_msg void OnCloseButton();
    afx_msg void OnEditChange();
    afx_msg void OnPickPoint(UINT id);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

// The dialog while it lives, null while there is none.
extern CLmj* theLmjDialog;
