// The tank stair's dialog: the stair's dimensions, designed by the rise angle α or by the wrap angle β of
// its inner side plate, and a preliminary calculation of its layout values beside a picture of the flat
// patterns. Nothing is tested: OK is enabled by the preliminary calculation alone, and disabled again by a
// change of the design mode and by every activation change.
#pragma once

#include "cadui/afx.h"

class CGa01Dlg : public CDialog {
public:
    explicit CGa01Dlg(CWnd* pParent = nullptr);
    ~CGa01Dlg() override;

    CBitmap m_bitmap;  // the picture shown: the inputs' (201) or the results' (202)
    // b, the width of a step plate; j1 and j2, the projected gaps between the steps on the inner and outer
    // side.
    CEdit m_resultStepWidth, m_resultJ1, m_resultJ2;
    CStatic m_angleLabel;  // "α=" or "β=": which angle the design angle is
    CEdit m_editAngle;
    CStatic m_otherAngleLabel;  // which angle the calculation gave: "β=" by α, "α=" by β
    CStatic m_hx;               // the step spacing were the height shared out evenly
    // B, the length of a step plate; the outer side plate's cuts, first step, step spacing and length; the
    // inner side plate's cuts, step spacing and first step; the outer plate's rise angle α2; the other angle;
    // the number of steps N; the inner plate's length L1; the first step spacing h1.
    CEdit m_resultStepLength, m_resultS2s, m_resultS2e, m_resultS20, m_resultS2, m_resultL2, m_resultS1s,
        m_resultS1e, m_resultS1, m_resultS10, m_resultAlpha2, m_resultOtherAngle, m_resultSteps, m_resultL1,
        m_resultH1;
    CStatic m_picture;
    double m_R1 = 9550;   // radius of the inner side plate
    double m_R2 = 10200;  // radius of the outer side plate
    double m_H = 12300;   // from the foot of the stair to the platform
    double m_angle = 45;  // the design angle in degrees: α in mode 0, β in mode 1
    double m_W = 180;     // width of the side plates
    double m_h = 250;     // spacing of the step plates
    CString m_fileName = "GA01";
    int m_mode = 0;  // 0: designed by the rise angle α; 1: by the wrap angle β

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPreliminaryCalc();
    afx_msg void OnPaint();
    afx_msg void OnEditChange();
    afx_msg void OnModeWrapAngle();
    afx_msg void OnModeRiseAngle();
    afx_msg void OnActivate(UINT state, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    // The held picture becomes resource `id`; the next paint shows it.
    void ShowPicture(UINT id);
    void SwitchMode(int mode);
};
