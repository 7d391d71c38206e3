// KELMO's main dialog: the shell's behaviour with its 27 types, and what is KELMO's own.
#include "SurfaceAreaDialog.h"
#include "resource.h"
#include "shell_tests.h"

namespace calc::testing {

// The KELMO traits the shell's typed tests read: the dialog class, its caption, its cases, the
// four note lines the template shows at start, and a type whose values fail a check.
struct Kelmo {
    using Dialog = CSurfaceAreaDialog;
    static const char* name() { return "KELMO"; }
    static const char* caption() { return "简单旋转体的表面积计算&毛料直径计算"; }
    static const std::vector<Case>& cases() { return kSurfaceAreaCases; }
    static std::vector<std::string> templateNotes() {
        return {"    可将旋转体展开件分", "解后的各简单几何形体的", "表面积，按下面(26号)公",
                "式计算出毛料直径尺寸："};
    }
    static Failing failing() { return {7, {60, 100, 20}, "l太小", "请调整l或d"}; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(KELMO, ProgramTest, ::testing::Types<Kelmo>);

namespace {

using KelmoTest = ProgramTest<Kelmo>;

TEST_F(KelmoTest, TheListNamesItsTypes) {
    run([&](Actions& a, CSurfaceAreaDialog&) {
        const auto& items = cadui::findControl(a.dialog(), IDC_SOLIDTYPE)->items;
        // There are 28 entries: the empty entry at 0, then types 1 to 27.
        ASSERT_EQ(items.size(), 28u);
        const std::vector<std::pair<std::size_t, std::string>> some{
            {0, ""},           {1, "1号圆形"}, {5, "5号圆锥l"},  {14, "14号1/4凸环"},
            {15, "15号α凸环"}, {17, "17号"},   {26, "26号求∑f"}, {27, "27号求毛料直径"}};
        for (const auto& [index, name] : some) EXPECT_EQ(items[index].text, name);
        // The formula beside the notes is a picture of the template's own.
        bool formula = false;
        // The formula counts as shown if any child control's bitmap is the IDB_FORMULA picture
        // from the resources.
        for (const auto& child : a.dialog()->children)
            formula = formula || (child->bitmap != nullptr && child->bitmap->picture == picture(IDB_FORMULA));
        EXPECT_TRUE(formula);
    });
}

TEST_F(KelmoTest, APassingCheckWritesItsOwnLastTwoNoteLines) {
    run([&](Actions& a, CSurfaceAreaDialog&) {
        EXPECT_EQ(notes(a), Kelmo::templateNotes());
        // With type 2 and d1 = 0, the first check fails. At d1 = 120 above d2 = 100 the next check
        // fails. At 60 all checks pass.
        enter(a, 2, {0, 100});
        EXPECT_EQ(notes(a), (std::vector<std::string>{"d1不能小于等于零", "请调整d1", "", ""}));
        a.set(editOf(1), "120");
        EXPECT_EQ(notes(a), (std::vector<std::string>{"d1不能大于d2", "请调整d1或d2", "", ""}));
        a.set(editOf(1), "60");
        EXPECT_EQ(notes(a), (std::vector<std::string>{"    可将旋转体展开件分", "解后的各简单几何形体的",
                                                      "表面积，按下面公式计算", "由出毛料直径尺寸："}));
        enter(a, 5, {100, 50});  // l equal to d/2 passes ...
        EXPECT_TRUE(enabled(a, IDC_CALCULATE));
        enter(a, 7, {60, 100, 20});  // ... while type 7 fails on equality
        EXPECT_FALSE(enabled(a, IDC_CALCULATE));
    });
}

TEST_F(KelmoTest, TheSumsTakeAllSixRowsAndRowsLeftAtZeroAddNothing) {
    run([&](Actions& a, CSurfaceAreaDialog&) {
        // Type 27 uses all six rows, labelled f1 to f6. With each row at 0, the diameter is 0.
        a.select(IDC_SOLIDTYPE, 27);
        for (int row = 1; row <= 6; ++row) {
            EXPECT_TRUE(enabled(a, editOf(row)));
            EXPECT_EQ(text(a, labelOf(row)), "f" + std::to_string(row));
            a.set(editOf(row), "0");
        }
        a.click(IDC_CALCULATE);
        EXPECT_EQ(text(a, IDC_RESULT), " D = 0.0000");
        // Type 26 keeps the six zeros already entered, so its sum is 0 without re-entering
        // anything.
        a.select(IDC_SOLIDTYPE, 26);
        a.click(IDC_CALCULATE);
        EXPECT_EQ(text(a, IDC_RESULT), " f = 0.0000");
        // Type 16 with 8r above 2πrd: an area below zero, shown with its sign (π/4·(2π·10·1 − 800) by hand).
        enter(a, 16, {1, 10});
        a.click(IDC_CALCULATE);
        EXPECT_EQ(text(a, IDC_RESULT), " f = -578.9705");
    });
}

// Unlike KELDA, KELMO's exchange reads the list before the numbers. A failed UpdateData therefore
// has already stored type 9, while m_values[0] keeps its last good 100.
TEST_F(KelmoTest, TheListIsReadBeforeTheNumbers) {
    run([&](Actions& a, CSurfaceAreaDialog& dialog) {
        enter(a, 1, {100});
        a.set(editOf(1), "x");
        CComboBox* list = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_SOLIDTYPE));
        list->SetCurSel(9);
        // This fails because row 1 holds "x".
        EXPECT_FALSE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.m_solidType, 9);
        EXPECT_EQ(dialog.m_values[0], 100);
    });
}

}  // namespace
}  // namespace calc::testing
