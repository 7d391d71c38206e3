// The tower base's picture radios: each shows its own picture in the picture static, the template's
// picture shows until the first click, and no radio is chosen at the start.
#include <gtest/gtest.h>

#include <vector>

#include "cad/resource.h"
#include "cadui/actions.h"
#include "cadui/dialog.h"
#include "cadui/image.h"
#include "cadui/module.h"
#include "cadui/presenter.h"
#include "cadui/window.h"
#include "support/HostSession.h"

namespace {

constexpr int kPicture = 215;
constexpr int kMain = 212, kSections01 = 213, kSections23 = 214;

// Drives the modal dialog in place of the script driver: clicks the radios in turn and notes, after each
// click, which bitmap resource the picture static shows and which radios are checked.
class RadioClicker : public cadui::Presenter {
public:
    explicit RadioClicker(std::vector<int> clicks) : m_clicks(std::move(clicks)) {}

    void runModal(CDialog& dialog) override {
        // The command has made its module's resources current.
        const HINSTANCE module = AfxGetResourceHandle();
        cadui::Actions actions(dialog);
        note(dialog, module, actions);
        for (const int radio : m_clicks) {
            actions.check(radio);
            note(dialog, module, actions);
        }
        actions.click(IDCANCEL);
    }
    int messageBox(const cadui::MessageBoxRequest&) override { return IDOK; }

    std::vector<int> shown;            // the bitmap resource shown, 0 for another picture or none
    std::vector<std::string> checked;  // the radios as @show prints them

private:
    void note(CDialog& dialog, HINSTANCE module, const cadui::Actions& actions) {
        HBITMAP bitmap = dialog.GetDlgItem(kPicture)->GetSafeHwnd()->bitmap;
        int id = 0;
        for (const int candidate : {201, 202, 203, 204}) {
            const CadResource* resource = cadFindResource(module, RT_BITMAP, candidate);
            if (resource != nullptr && bitmap != nullptr && bitmap->picture == resource->data) id = candidate;
        }
        shown.push_back(id);
        checked.push_back(actions.show({kMain, kSections01, kSections23}));
    }

    std::vector<int> m_clicks;
};

TEST(TowerBasePictures, EachRadioShowsItsPicture) {
    cadhost::testing::HostSession session;
    std::string error;
    ASSERT_NE(session.host().modules().load(RUHEWA4_MODULE, error), nullptr) << error;
    RadioClicker clicker({kSections01, kSections23, kMain, kSections23, kSections23, kSections01});
    cadui::Presenter* previous = cadui::setPresenter(&clicker);
    session.host().executeLine("YRHED02");
    cadui::setPresenter(previous);

    EXPECT_EQ(clicker.shown, (std::vector<int>{203, 204, 201, 203, 201, 201, 204}));
    const std::string none = "212 \"主图\"\n213 \"0-0;1-1剖面图\"\n214 \"2-2;3-3剖面图\"\n";
    const std::string main = "212 \"主图\" checked\n213 \"0-0;1-1剖面图\"\n214 \"2-2;3-3剖面图\"\n";
    const std::string first = "212 \"主图\"\n213 \"0-0;1-1剖面图\" checked\n214 \"2-2;3-3剖面图\"\n";
    const std::string second = "212 \"主图\"\n213 \"0-0;1-1剖面图\"\n214 \"2-2;3-3剖面图\" checked\n";
    EXPECT_EQ(clicker.checked, (std::vector<std::string>{none, first, second, main, second, second, first}));
}

}  // namespace
