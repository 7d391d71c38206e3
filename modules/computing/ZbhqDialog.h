// The lofting-point tool: a modeless dialog that stays open beside the drawing, collects picked points as
// rows of its list, marks them in the drawing and saves the list as a text file or a word-processor
// document. It cannot work in the drawing itself: its buttons hide it (or leave it) and queue a call of one
// of the module's LISP functions, which the host runs, and which finds the dialog through theZbhqDialog.
#pragma once

#include "cadui/acui.h"

class Czbhq : public CAcUiDialog {
    DECLARE_DYNAMIC(Czbhq)

public:
    explicit Czbhq(CWnd* pParent = nullptr);
    ~Czbhq() override;

    int m_divideX = 0;  // the X division's check box
    int m_divideY = 0;  // the Y division's check box
    CString m_fileName;
    double m_stepX = 0;  // mm
    double m_stepY = 0;  // mm
    CAdUiListBox m_pointList;
    int m_fileType = 0;  // 0 ".TXT", 1 ".DOC"
    CAcUiSelectButton m_selectButton;
    CAcUiPickButton m_pickButton;

    // "确认" is enabled exactly when the list has a row and a file name is given.
    void ApplySaveButtonRule();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnDestroy();
    afx_msg void OnCloseButton();
    afx_msg void OnFileNameChange();
    afx_msg void OnDivideXClicked();
    afx_msg void OnDivideYClicked();
    afx_msg void OnEditChange();
    afx_msg void OnSelectFlatPattern();
    afx_msg void OnPickPoint();
    afx_msg void OnDeletePoint();
    afx_msg void OnDeleteAllPoints();
    afx_msg void OnDrawDivisionLines();
    afx_msg void OnSavePoints();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // "绘制" is enabled exactly when a division is chosen and every chosen division has a positive step.
    void ApplyDrawButtonRule();
    void EnableDivision(int checked, int stepEdit, int stepLabel);
};

// The one live tool, or null.
extern Czbhq* theZbhqDialog;

// Shows the tool, creating it when there is none.
void YRZBHQ();

// The tool's LISP functions. Each does nothing when there is no tool; each takes no arguments and gives the
// LISP caller nil.
// Picks the flat pattern's leftmost and lowest points and moves the drawing so that they meet at the origin.
int getvot();
// Picks a point, adds its row to the list and marks it with the block "mark".
int getpickpt();
// Erases the mark of the selected row and the row.
int marksc();
// Erases the marks of every row and empties the list.
int markscall();
