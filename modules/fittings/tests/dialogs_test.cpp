// The fitting dialogs as a person drives them: the module loaded into a host, a command's dialog opened with
// its defaults, one change after another, and after each the three warning lines and OK.
//
// The bounds the changes cross come from bounds.py beside this file, not from the modules' own formulas.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cadui/actions.h"
#include "cadui/dialog.h"
#include "cadui/presenter.h"
#include "support/CommaLocale.h"
#include "support/HostSession.h"

namespace {

constexpr int kTitle = 217, kProblem = 218, kAdvice = 219;

struct Change {
    std::string action;   // an @ line
    std::string problem;  // line 2 after it; empty: every test passed, the lines are empty and OK enabled
    std::string advice;   // line 3
};

Change pass(std::string action) {
    return {std::move(action), "", ""};
}
Change fails(std::string action, std::string problem, std::string advice) {
    return {std::move(action), std::move(problem), std::move(advice)};
}

// Runs the command's modal dialog through `body`, with every message box answered OK and counted; the
// dialog is cancelled afterwards if it is still open.
class ScriptedPresenter : public cadui::Presenter {
public:
    explicit ScriptedPresenter(std::function<void(CDialog&)> body) : m_body(std::move(body)) {}
    void runModal(CDialog& dialog) override {
        m_body(dialog);
        cadui::Actions actions(dialog);
        if (actions.alive()) actions.click(IDCANCEL);
    }
    int messageBox(const cadui::MessageBoxRequest& request) override {
        messages.push_back(request.text);
        return IDOK;
    }
    std::vector<std::string> messages;

private:
    std::function<void(CDialog&)> m_body;
};

std::string textOf(CDialog& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text.GetString();
}

// Loads the module, runs the command and lets `body` act on its dialog.
void withDialog(const char* module, const char* command, const std::function<void(CDialog&)>& body,
                std::vector<std::string>* messages = nullptr) {
    cadhost::testing::HostSession session;
    std::string error;
    ASSERT_NE(session.host().modules().load(module, error), nullptr) << error;
    bool shown = false;
    ScriptedPresenter presenter([&](CDialog& dialog) {
        shown = true;
        body(dialog);
    });
    cadui::Presenter* previous = cadui::setPresenter(&presenter);
    session.host().executeLine(command);
    cadui::setPresenter(previous);
    EXPECT_TRUE(shown) << command << " showed no dialog: " << session.transcript();
    if (messages != nullptr) *messages = presenter.messages;
}

void run(const char* module, const char* command, const std::vector<Change>& changes) {
    withDialog(module, command, [&](CDialog& dialog) {
        // The dialog opens with its defaults, which pass: empty lines and OK enabled.
        EXPECT_EQ(textOf(dialog, kTitle) + textOf(dialog, kProblem) + textOf(dialog, kAdvice), "");
        EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        for (const Change& change : changes) {
            cadui::perform(dialog.GetSafeHwnd(), change.action);
            const bool passed = change.problem.empty();
            const std::vector<std::string> shown{textOf(dialog, kTitle), textOf(dialog, kProblem),
                                                 textOf(dialog, kAdvice)};
            const std::vector<std::string> expected{passed ? "" : "警告！", change.problem, change.advice};
            EXPECT_EQ(shown, expected) << command << " after " << change.action;
            EXPECT_EQ(dialog.GetDlgItem(IDOK)->IsWindowEnabled(), passed ? TRUE : FALSE)
                << command << " after " << change.action;
        }
    });
}

const std::string kInvalid = "D,d,H,h,R中有无效数值";
const std::string kGeneric = "有不正确的输入，", kCheck = "请检查调整！";

TEST(FittingDialogs, TubeObliquelyIntoFrustum) {
    const std::string hTooHigh = "请减少h或增加H";
    run(RUVO2_MODULE, "YRBO07",
        {
            // The upper bound: hmax(h) = h at h = 247.434; the hint quotes hmax at the h typed.
            pass("@set 205 247.43"),
            fails("@set 205 247.44", "h应<247.44或调整H", hTooHigh),
            fails("@set 205 300", "h应<260.10或调整H", hTooHigh),
            // The lower bound hmin = -788.302; a negative h skips the upper one.
            pass("@set 205 -788.30"),
            fails("@set 205 -788.31", "h不能小于-788.30", "请增加h"),
            fails("@set 205 -800", "h不能小于-788.30", "请增加h"),
            pass("@set 205 91.8417"),
            // β strictly between 0 and 90. Near 0 hmax is negative and the hint quotes its size.
            fails("@set 207 0", "β取值：0°<β<90°", "请调整β"),
            fails("@set 207 0.5", "h应<2999.87或调整H", hTooHigh),
            // There hmax < h < 0 and only h >= 0 meets the upper bound.
            pass("@set 205 -1"),
            fails("@set 205 0", "h应<3088.24或调整H", hTooHigh),
            fails("@set 205 91.8417", "h应<2999.87或调整H", hTooHigh),
            fails("@set 207 89.5", "h不能小于205.92", "请增加h"),
            fails("@set 207 90", "β取值：0°<β<90°", "请调整β"),
            pass("@set 207 35"),
            fails("@set 209 25", "n不能为奇数", "请调整n"),
            fails("@set 209 -3", "n不能为奇数", "请调整n"),
            pass("@set 209 0"),
            // d = 0 is the cone.
            pass("@set 203 0"),
            fails("@set 203 1624", "d不能大于D", "请调整d"),
            fails("@set 203 -1", "d不能小于0", "请调整d"),
            pass("@set 203 1024"),
            // The first failing test speaks, whichever edit changed.
            fails("@set 202 0", "D不能小于0", "请调整D"),
            fails("@set 204 0", "D不能小于0", "请调整D"),
            fails("@set 202 1624", "H不能小于0", "请调整H"),
            pass("@set 204 1350"),
            fails("@set 206 0", "r不能小于0", "请调整r"),
            // L and the name are not watched: the warning stays as it was.
            fails("@set 208 1", "r不能小于0", "请调整r"),
            fails("@set 201 BO99", "r不能小于0", "请调整r"),
            pass("@set 206 213"),
        });
}

// The members are read in the order β, D, r, h, H, L, N, d: a text in N that is not a number stops the
// reading before d, so a bad d goes unseen until N reads again.
TEST(FittingDialogs, TubeObliquelyIntoFrustumReadsNBeforeD) {
    std::vector<std::string> messages;
    withDialog(
        RUVO2_MODULE, "YRBO07",
        [](CDialog& dialog) {
            cadui::perform(dialog.GetSafeHwnd(), "@set 209 x");
            cadui::perform(dialog.GetSafeHwnd(), "@set 203 -1");
            EXPECT_EQ(textOf(dialog, kProblem), "");
            cadui::perform(dialog.GetSafeHwnd(), "@set 209 24");
            EXPECT_EQ(textOf(dialog, kProblem), "d不能小于0");
        },
        &messages);
    EXPECT_EQ(messages, (std::vector<std::string>{"请输入一个整数。", "请输入一个整数。"}));
}

TEST(FittingDialogs, TubeObliquelyIntoFrustumQuotesInTheCLocaleUnderACommaLocale) {
    cadwin::testing::CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma could be made";
    run(RUVO2_MODULE, "YRBO07",
        {fails("@set 205 300", "h应<260.10或调整H", "请减少h或增加H"),
         fails("@set 205 -800", "h不能小于-788.30", "请增加h")});
}

// A field that is not a number stops the reading: the members exchanged before it take their new values,
// those after it keep theirs until it reads again. The exchange orders: CBO05Dlg n, name, β, N, D;
// CDlgBO06 D, r, h, H, N, d, name; CNu04 name, R, D, E, S.
TEST(FittingDialogs, ReadingStopsAtAFieldThatIsNotANumber) {
    run(RUBO05_MODULE, "YRBO05",
        {
            pass("@set 207 x"),
            pass("@set 202 0"),
            pass("@set 204 2"),
            fails("@set 207 135", "D不能小于0", "请调整D"),
        });
    run(RUBO_MODULE, "YRBO06",
        {
            pass("@set 209 x"),
            pass("@set 203 -1"),
            fails("@set 206 0", "r不能小于0", "请调整r"),
            pass("@set 206 213"),
            fails("@set 209 24", "d不能小于0", "请调整d"),
            pass("@set 203 1024"),
        });
    run(RUNU_MODULE, "YRNU04",
        {
            pass("@set 203 x"),
            pass("@set 205 0"),
            fails("@set 202 0", "R不能小于等于0", "请调整R"),
            pass("@set 202 4634"),
            fails("@set 203 325", kGeneric, kCheck),
            pass("@set 205 100"),
        });
}

TEST(FittingDialogs, MultiWayPipe) {
    run(RUBO05_MODULE, "YRBO05",
        {
            fails("@set 204 2", "n不能小于3", "请调整n"),
            // Choosing another number of branches checks nothing.
            fails("@select 209 1", "n不能小于3", "请调整n"),
            pass("@set 204 3"),
            pass("@select 209 3"),
            fails("@set 207 0", "β不能小于0", "请调整β"),
            pass("@set 207 200"),
            fails("@set 202 0", "D不能小于0", "请调整D"),
            fails("@set 204 -1", "D不能小于0", "请调整D"),
            fails("@set 202 630", "n不能小于3", "请调整n"),
            pass("@set 204 12"),
        });
}

TEST(FittingDialogs, MultiWayPipeListsItsBranchCountsFromTheTemplate) {
    withDialog(RUBO05_MODULE, "YRBO05", [](CDialog& dialog) {
        cadui::Actions actions(dialog);
        EXPECT_EQ(actions.show({209}), "209 \"3\" sel=0\n");
        const char* const items[] = {"3", "4 ", "5", "6"};
        for (int i = 0; i < 4; ++i) {
            actions.select(209, i);
            EXPECT_EQ(actions.show({209}),
                      "209 \"" + std::string(items[i]) + "\" sel=" + std::to_string(i) + "\n");
        }
    });
}

// The tube reaches s = r·sin a up and down the side: 46.2062 in CDlgBO06, 78.0928 in CDlgBO08.
TEST(FittingDialogs, TubeHorizontallyIntoCone) {
    run(RUBO_MODULE, "YRBO06",
        {
            fails("@set 205 46.2", kInvalid, "请调整"),
            pass("@set 205 46.21"),
            pass("@set 205 1303.79"),
            fails("@set 205 1303.8", kInvalid, "请调整"),
            // h = H passes its own test and fails the reach.
            fails("@set 205 1350", kInvalid, "请调整"),
            fails("@set 205 1360", "h不能大于H", "请调整h"),
            fails("@set 205 0", "h不能小于0", "请调整h"),
            pass("@set 205 950"),
            pass("@set 203 0"),
            fails("@set 203 1624", "d不能大于D", "请调整d"),
            fails("@set 203 -1", "d不能小于0", "请调整d"),
            pass("@set 203 1024"),
            // N is watched but not tested.
            pass("@set 209 0"),
            pass("@set 209 -7"),
            fails("@set 202 0", "D不能小于0", "请调整D"),
            fails("@set 204 0", "D不能小于0", "请调整D"),
            fails("@set 202 1624", "H不能小于0", "请调整H"),
            pass("@set 204 1350"),
            fails("@set 206 0", "r不能小于0", "请调整r"),
            pass("@set 206 213"),
        });
}

TEST(FittingDialogs, TubeVerticallyIntoCone) {
    run(RUBO_MODULE, "YRBO08",
        {
            fails("@set 205 78.09", kInvalid, "请调整"),
            pass("@set 205 78.1"),
            pass("@set 205 1271.9"),
            fails("@set 205 1271.91", kInvalid, "请调整"),
            pass("@set 205 700"),
            // D is read before h: while D does not read, a bad h goes unseen.
            pass("@set 202 x"),
            pass("@set 205 0"),
            fails("@set 202 1624", "h不能小于0", "请调整h"),
            pass("@set 205 700"),
        });
}

TEST(FittingDialogs, SphericalTankLeg) {
    run(RUNU_MODULE, "YRNU04",
        {
            // The sign tests name the handler's own field, or give the generic pair.
            fails("@set 202 0", "R不能小于等于0", "请调整R"),
            fails("@set 203 326", kGeneric, kCheck),
            fails("@set 204 1", kGeneric, kCheck),
            fails("@set 205 0", "S不能小于等于0", "请调整S"),
            fails("@set 202 4634", kGeneric, kCheck),
            pass("@set 205 100"),
            fails("@set 203 0", "D不能小于等于0", "请调整D"),
            fails("@set 204 0", kGeneric, kCheck),
            pass("@set 203 325"),
            // |E| up to D/2. At E = D/2 the leg only touches the sphere: no chord, S is too large.
            fails("@set 204 162.5", "S值过大", kCheck),
            pass("@set 204 -162.5"),
            fails("@set 204 162.51", "|E|不能大于D/2", kCheck),
            fails("@set 204 -200", "|E|不能大于D/2", kCheck),
            pass("@set 204 0"),
            // S below the sphere's half chord at the depth D/2 - E: 1216.4061, and 1704.8387 with E = -162.5.
            pass("@set 205 1216.4"),
            fails("@set 205 1216.41", "S值过大", kCheck),
            fails("@set 205 1217", "S值过大", kCheck),
            pass("@set 204 -162.5"),
            pass("@set 205 1704.83"),
            fails("@set 205 1704.84", "S值过大", kCheck),
            pass("@set 205 100"),
            pass("@set 204 0"),
            // The leg reaching deeper than the sphere's radius.
            fails("@set 202 100", "D/2-E不能大于R", kCheck),
            pass("@set 202 4634"),
        });
}

TEST(FittingDialogs, ChannelPartitionPlate) {
    run(RUFE_MODULE, "YRFE02",
        {
            fails("@set 202 15", "N 应为偶数", ""),
            // D, L and H are not watched.
            fails("@set 203 1", "N 应为偶数", ""),
            fails("@set 204 -5", "N 应为偶数", ""),
            fails("@set 205 0", "N 应为偶数", ""),
            pass("@set 202 16"),
            pass("@set 202 0"),
            fails("@set 202 -3", "N 应为偶数", ""),
            pass("@set 202 -4"),
        });
}

// An odd N writes lines 1 and 2 only: line 3 keeps whatever it holds.
TEST(FittingDialogs, ChannelPartitionPlateLeavesTheThirdLine) {
    withDialog(RUFE_MODULE, "YRFE02", [](CDialog& dialog) {
        dialog.SetDlgItemText(kAdvice, "旧的一行");
        cadui::perform(dialog.GetSafeHwnd(), "@set 202 15");
        EXPECT_EQ(textOf(dialog, kTitle), "警告！");
        EXPECT_EQ(textOf(dialog, kProblem), "N 应为偶数");
        EXPECT_EQ(textOf(dialog, kAdvice), "旧的一行");
        cadui::perform(dialog.GetSafeHwnd(), "@set 202 16");
        EXPECT_EQ(textOf(dialog, kAdvice), "");
    });
}

// What a dialog shows as it opens: its caption, then every control's text in template order (a picture: its
// bitmap; a list: its item and selection), joined by "|".
std::string opened(CDialog& dialog) {
    CString caption;
    dialog.GetWindowText(caption);
    std::string shown = caption.GetString();
    std::istringstream lines(cadui::Actions(dialog).show());
    for (std::string line; std::getline(lines, line);) shown += "|" + line.substr(line.find(' ') + 1);
    return shown;
}

// The five modules number their templates and pictures alike (template 202 is the elbow support, the tank
// leg and the channel plate): each command, loaded beside the others, opens its own module's template with
// its own picture and defaults.
TEST(FittingDialogs, EachCommandOpensItsOwnTemplateBesideTheOtherModules) {
    const struct {
        const char* command;
        std::string expected;
    } dialogs[] = {
        {"YRBO07",
         R"(圆管斜插圆台（锥）|"示意图："|"#203"|"注意: d=0时即为圆管斜插圆锥。"|"输入数据："|"D="|"1624"|"d="|"1024"|)"
         R"("H="|"1350"|"h="|"91.8417"|"r="|"213"|"β="|"35"|"L="|"1447.6178"|"N="|"24"|""|""|""|"保存文件："|)"
         R"("名称:"|"BO07"|"确认"|"取消")"},
        {"YRBO09",
         R"(弯头支撑|"示意图："|"#206"|"输入数据："|"D1="|"426"|"D2="|"219"|"H="|"450"|"R="|"426"|"N ="|"12"|)"
         R"(""|""|""|"保存文件："|"名称:"|"BO09"|"确认"|"取消")"},
        {"YRBO10",
         R"(弯头接缝交接圆管|"示意图："|"#205"|"输入数据："|"D="|"630"|"d="|"426"|"L="|"500"|"R="|"945"|"β ="|)"
         R"("30"|"N ="|"16"|""|""|""|"保存文件："|"名称:"|"BO10"|"确认"|"取消")"},
        {"YRBO05",
         R"(同径多通管|"示意图："|"#207"|"输入数据："|"D="|"630"|"β="|"135"|"N="|"12"|"n="|"3" sel=0|""|""|""|)"
         R"("保存文件："|"名称:"|"BO05"|"确认"|"取消")"},
        {"YRBO06",
         R"(圆管平插圆锥（台）|"示意图："|"#210"|"输入数据："|"D="|"1624"|"d="|"1024"|"H="|"1350"|"h="|"950"|)"
         R"("r="|"213"|"N="|"24"|""|""|""|"保存文件："|"名称:"|"BO06"|"确认"|"取消")"},
        {"YRBO08",
         R"(圆管直插圆锥（台）|"示意图："|"#211"|"输入数据："|"D="|"1624"|"d="|"560"|"H="|"1350"|"h="|"700"|)"
         R"("r="|"213"|"N="|"24"|""|""|""|"保存文件："|"名称:"|"BO08"|"确认"|"取消")"},
        {"YRNU04",
         R"(球罐柱腿|"示意图："|"#202"|"输入数据："|"R="|"4634"|"D="|"325"|"E="|"0"|"S="|"100"|""|""|""|)"
         R"("保存文件："|"名称:"|"NU04"|"确认"|"取消")"},
        {"YRFE01",
         R"(标准椭圆封头直插圆柱管|"示意图："|"#205"|"输入数据："|"N="|"16"|"D="|"2000"|"R="|"162.5"|"H="|"600"|)"
         R"("L="|"500"|""|""|""|"文件名称："|"FE01"|"确认"|"取消")"},
        {"YRFE02",
         R"(换热器封头管箱隔钣|"示意图："|"#201"|"输入数据："|"N="|"16"|"D="|"700"|"L="|"138"|"H="|"400"|)"
         R"(""|""|""|"文件名称："|"FE02"|"确认"|"取消")"},
    };
    cadhost::testing::HostSession session;
    for (const char* module : {RUVO2_MODULE, RUBO05_MODULE, RUBO_MODULE, RUNU_MODULE, RUFE_MODULE}) {
        std::string error;
        ASSERT_NE(session.host().modules().load(module, error), nullptr) << error;
    }
    for (const auto& d : dialogs) {
        std::string shown;
        ScriptedPresenter presenter([&](CDialog& dialog) { shown = opened(dialog); });
        cadui::Presenter* previous = cadui::setPresenter(&presenter);
        session.host().executeLine(d.command);
        cadui::setPresenter(previous);
        EXPECT_EQ(shown, d.expected) << d.command;
    }
}

// The dialogs without checks take any value and keep OK enabled.
TEST(FittingDialogs, DialogsWithoutChecks) {
    const struct {
        const char* module;
        const char* command;
        std::vector<int> edits;
    } dialogs[] = {
        {RUVO2_MODULE, "YRBO09", {202, 203, 204, 205, 208}},
        {RUVO2_MODULE, "YRBO10", {202, 203, 204, 205, 208, 209}},
        {RUFE_MODULE, "YRFE01", {202, 203, 204, 205, 206}},
    };
    for (const auto& d : dialogs) {
        std::vector<Change> changes;
        for (const char* value : {"0", "-1", "7"}) {
            for (const int edit : d.edits)
                changes.push_back(pass("@set " + std::to_string(edit) + " " + value));
        }
        run(d.module, d.command, changes);
    }
}

}  // namespace
