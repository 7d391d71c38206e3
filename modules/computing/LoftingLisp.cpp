// The lofting-point tool's LISP functions. The host runs them from the calls the tool's buttons queue; each
// finds the tool through theZbhqDialog, and looks again after every prompt, since a transparent YRZBHQ at a
// prompt may show the tool and the user close it.
#include <string>

#include "DrawingSteps.h"
#include "LoftingPoints.h"
#include "Text.h"
#include "ZbhqDialog.h"
#include "cad/ads.h"
#include "cad/db.h"

using vo6::Point3;

namespace {

constexpr char kMoveFailed[] = "移动失败";
constexpr char kNoMark[] = "没有标记";
constexpr char kNoRowSelected[] = "    选择删除钮以前，必需\n在列表框中选择想删除点的\n数据行！";
constexpr char kMarkBlock[] = "mark";
// A mark stands at its row's point when it lies within this distance of it: a row shows two decimals.
constexpr double kMarkTolerance = 0.1;

bool PickPoint(const char* prompt, ads_point point) {
    acedInitGet(RSG_NONULL, nullptr);
    return acedGetPoint(nullptr, prompt, point) == RTNORM;
}

double ViewSize() {
    resbuf value{};
    if (acedGetVar("VIEWSIZE", &value) != RTNORM || value.restype != RTREAL) return 0;
    return value.resval.rreal;
}

std::string RowText(CListBox& list, int row) {
    CString text;
    list.GetText(row, text);
    return text.GetString();
}

// Marks are references of the block "mark": a user's own block that stands at a row's point is left alone.
bool IsMark(const AcDbBlockReference& reference) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, reference.blockTableRecord(), AcDb::kForRead) != Acad::eOk) return false;
    const char* name = nullptr;
    block->getName(name);
    const bool mark = name != nullptr && vo6::EqualIgnoringCase(name, kMarkBlock);
    block->close();
    return mark;
}

enum class Erase { First, Every };

// Erases the marks standing at the point, walking every block reference of the drawing; each entity opened
// is closed once, and the selection is freed. What cannot be opened for writing (a locked layer) stays.
void EraseMarks(const Point3& point, Erase which, bool tellWhy) {
    resbuf* filter = acutBuildList(RTDXF0, "INSERT", RTNONE);
    ads_name selection = {0, 0};
    const bool selected = acedSSGet("X", nullptr, nullptr, filter, selection) == RTNORM;
    acutRelRb(filter);
    long length = 0;
    if (acedSSLength(selection, &length) != RTNORM) {
        if (tellWhy) acutPrintf("Length BAD\n");
    } else if (length == 0) {
        if (tellWhy) acutPrintf("\n错误！！列表中没有展开点\n");
    } else {
        AcGeTol tolerance;
        tolerance.setEqualPoint(kMarkTolerance);
        const AcGePoint3d at(point.x, point.y, point.z);
        for (long i = 0; i < length; ++i) {
            ads_name name;
            AcDbObjectId id;
            AcDbEntity* entity = nullptr;
            if (acedSSName(selection, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk ||
                acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk)
                continue;
            const auto* reference = AcDbBlockReference::cast(entity);
            const bool erase =
                reference != nullptr && reference->position().isEqualTo(at, tolerance) && IsMark(*reference);
            if (erase) entity->erase();
            entity->close();
            if (erase && which == Erase::First) break;
        }
    }
    if (selected) acedSSFree(selection);
}

// The tool as a LISP function leaves it: its members shown, read back, and the save button as they say.
void Refresh(Czbhq& tool) {
    tool.UpdateData(FALSE);
    tool.UpdateData(TRUE);
    tool.ApplySaveButtonRule();
}

// The rows follow the drawing when it moves, so that rows, marks and the saved lists keep agreeing.
void MoveRows(CListBox& list, double dx, double dy) {
    const int selected = list.GetCurSel();
    for (int row = 0; row < list.GetCount(); ++row) {
        const Point3 point = vo6::SplitPointRow(RowText(list, row));
        list.DeleteString(static_cast<UINT>(row));
        list.InsertString(row, vo6::PointRow({point.x + dx, point.y + dy, point.z}).c_str());
    }
    list.SetCurSel(selected);
}

}  // namespace

int getvot() {
    if (theZbhqDialog == nullptr) return RTNORM;
    ads_point left, low;
    if (PickPoint("\n请选择最左点:", left) && PickPoint("\n请选择最低点:", low)) {
        const ads_point base = {left[X], low[Y], 0};
        const ads_point origin = {0, 0, 0};
        if (acedCommand(RTSTR, "move", RTSTR, "all", RTSTR, "", RTPOINT, base, RTPOINT, origin, RTNONE) ==
            RTNORM) {
            if (theZbhqDialog != nullptr) MoveRows(theZbhqDialog->m_pointList, -base[X], -base[Y]);
        } else {
            acedAlert(kMoveFailed);
        }
        vo6::ZoomTo(vo6::Zoom::ExtentsThenNineTenths);
    }
    if (Czbhq* tool = theZbhqDialog) {
        tool->ShowWindow(SW_SHOW);
        tool->UpdateData(FALSE);
    }
    return RTNORM;
}

int getpickpt() {
    if (theZbhqDialog == nullptr) return RTNORM;
    ads_point point;
    if (PickPoint("\n请选择点:", point) && theZbhqDialog != nullptr) {
        theZbhqDialog->m_pointList.AddString(vo6::PointRow({point[X], point[Y], point[Z]}).c_str());
        if (acedCommand(RTSTR, "insert", RTSTR, kMarkBlock, RT3DPOINT, point, RTREAL, ViewSize() * 0.01,
                        RTSTR, "", RTSTR, "", RTNONE) != RTNORM)
            acedAlert(kNoMark);
    }
    if (Czbhq* tool = theZbhqDialog) {
        tool->ShowWindow(SW_SHOW);
        Refresh(*tool);
    }
    return RTNORM;
}

int marksc() {
    Czbhq* tool = theZbhqDialog;
    if (tool == nullptr) return RTNORM;
    CAdUiListBox& list = tool->m_pointList;
    if (list.GetCount() > 0) {
        const int row = list.GetCurSel();
        if (row == LB_ERR) {
            acedAlert(kNoRowSelected);
        } else {
            EraseMarks(vo6::SplitPointRow(RowText(list, row)), Erase::First, true);
            list.DeleteString(static_cast<UINT>(row));
        }
    }
    Refresh(*tool);
    return RTNORM;
}

int markscall() {
    Czbhq* tool = theZbhqDialog;
    if (tool == nullptr) return RTNORM;
    CAdUiListBox& list = tool->m_pointList;
    for (int row = 0; row < list.GetCount(); ++row) {
        const std::string text = RowText(list, row);
        if (!text.empty()) EraseMarks(vo6::SplitPointRow(text), Erase::Every, false);
    }
    list.ResetContent();
    Refresh(*tool);
    return RTNORM;
}
