// KELDA's main dialog: the shell's behaviour with its 32 types, and what is KELDA's own.
#include "BlankDiameterDialog.h"
#include "shell_tests.h"

namespace calc::testing {

struct Kelda {
    using Dialog = CBlankDiameterDialog;
    static const char* name() { return "KELDA"; }
    static const char* caption() { return "常用旋转体展开毛料直径计算"; }
    static const std::vector<Case>& cases() { return kBlankDiameterCases; }
    static std::vector<std::string> templateNotes() {
        return {"    所有尺寸均按中性层", "计算,毛料直径计算时,须", "自行加修边余量。本公式",
                "由表面积相等原理推算。"};
    }
    static Failing failing() { return {4, {50, 40, 100, 10}, "d1不能大于d2", "请调整d1或d2"}; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(KELDA, ProgramTest, ::testing::Types<Kelda>);

namespace {

using KeldaTest = ProgramTest<Kelda>;

TEST_F(KeldaTest, TheListHoldsTheEmptyEntryAndThirtyTwoTypes) {
    run([&](Actions& a, CBlankDiameterDialog&) {
        const auto& items = cadui::findControl(a.dialog(), IDC_SOLIDTYPE)->items;
        ASSERT_EQ(items.size(), 33u);
        EXPECT_EQ(items[0].text, "");
        EXPECT_EQ(items[1].text, "1号");
        EXPECT_EQ(items[32].text, "32号");
        EXPECT_EQ(text(a, -1), "请选择          示意图：");
    });
}

TEST_F(KeldaTest, ChecksShowTheirPairAndDisableTheCalculationUntilTheValuesPass) {
    struct Row {
        int type;
        std::vector<double> values;
        std::vector<std::string> notes;  // empty: the values pass
    };
    const std::vector<std::string> passed = Kelda::templateNotes();
    const Row rows[] = {
        {22, {100, 50}, {}},
        {22, {100, 50.0001}, {"h太大", "请调整h或d", "", ""}},
        {31, {100, 200, 10, 40}, {"l太小", "请调整l、d3或d2", "", ""}},
        {19, {100, 50}, {}},
        {10, {0, 0, 100, 10, 10}, {}},
        {8, {40, 60, 70, 10}, {"d3太小", "请调整d3或d1、d2", "", ""}},
        {13, {-1, -1}, {}},
    };
    run([&](Actions& a, CBlankDiameterDialog&) {
        for (const Row& row : rows) {
            enter(a, row.type, row.values);
            EXPECT_EQ(notes(a), row.notes.empty() ? passed : row.notes) << "type " << row.type;
            EXPECT_EQ(enabled(a, IDC_CALCULATE), row.notes.empty()) << "type " << row.type;
        }
        // Type 10 with d1 = d2 = 0 computes: √(d3²) by hand.
        enter(a, 10, {0, 0, 100, 10, 10});
        a.click(IDC_CALCULATE);
        EXPECT_EQ(text(a, IDC_RESULT), " D = 100.0000");
    });
}

TEST_F(KeldaTest, NumbersAreReadBeforeTheList) {
    // With a row of the listed type (22: d and h) that does not read, the exchange stops before the list's
    // index: the members keep the type they had, and the handler takes the one the list shows.
    run([&](Actions& a, CBlankDiameterDialog& dialog) {
        enter(a, 1, {100, 50});
        a.set(editOf(2), "x");
        CComboBox* list = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_SOLIDTYPE));
        list->SetCurSel(22);
        EXPECT_FALSE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.m_solidType, 1);
        EXPECT_EQ(dialog.m_values[0], 100);
    });
}

}  // namespace
}  // namespace calc::testing
