// The pictures of both modules: monochrome, each at its own pixel size. The tower base's picture radios:
// each shows its own picture in the picture static, the template's picture shows until the first click,
// and no radio is chosen at the start.
#include <gtest/gtest.h>

#include <string>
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

// Notes, while the command's dialog is open, the pixel size and depth of each bitmap of the module whose
// resources the command made current ("none" for a bitmap the module lacks).
class PictureSizes : public cadui::Presenter {
public:
    explicit PictureSizes(std::vector<int> ids) : m_ids(std::move(ids)) {}

    void runModal(CDialog& dialog) override {
        const HINSTANCE module = AfxGetResourceHandle();
        for (const int id : m_ids) {
            const CadResource* resource = cadFindResource(module, RT_BITMAP, id);
            std::string size = "none";
            if (resource != nullptr) {
                const auto& picture = *static_cast<const cadui::res::Picture*>(resource->data);
                size = std::to_string(picture.width) + " x " + std::to_string(picture.height) + ", " +
                       std::to_string(picture.bitsPerPixel) + " bit";
            }
            sizes.push_back(std::to_string(id) + ": " + size);
        }
        cadui::Actions(dialog).click(IDCANCEL);
    }
    int messageBox(const cadui::MessageBoxRequest&) override { return IDOK; }

    std::vector<std::string> sizes;

private:
    std::vector<int> m_ids;
};

TEST(ConePictures, MonochromeAtTheirOwnSizes) {
    const struct {
        const char* module;
        const char* command;
        std::vector<std::string> sizes;
    } modules[] = {
        {RUHEWA2_MODULE,
         "YRHEB01",
         {"202: 266 x 328, 1 bit", "203: 266 x 328, 1 bit", "205: 266 x 328, 1 bit", "206: 266 x 328, 1 bit",
          "207: 266 x 328, 1 bit", "208: 266 x 328, 1 bit", "209: 266 x 328, 1 bit",
          "210: 266 x 328, 1 bit"}},
        {RUHEWA4_MODULE,
         "YRHED01",
         {"201: 274 x 329, 1 bit", "202: 271 x 328, 1 bit", "203: 271 x 328, 1 bit",
          "204: 271 x 328, 1 bit"}},
    };
    for (const auto& m : modules) {
        cadhost::testing::HostSession session;
        std::string error;
        ASSERT_NE(session.host().modules().load(m.module, error), nullptr) << error;
        std::vector<int> ids;
        for (const std::string& size : m.sizes) ids.push_back(std::stoi(size));
        PictureSizes sizes(ids);
        cadui::Presenter* previous = cadui::setPresenter(&sizes);
        session.host().executeLine(m.command);
        cadui::setPresenter(previous);
        EXPECT_EQ(sizes.sizes, m.sizes) << m.command;
    }
}

}  // namespace
