// What the picture programs' tests share: the program's main form made as the program makes it, on the
// ground of the forms' tests.
#pragma once

#include "FormsTest.h"

namespace pictures::testing {

template <class Form>
class ProgramTest : public cadforms::testing::FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        application.CreateForm(form);
    }

    // Whether `act` on the main form of a run of its own ends the program.
    template <class Act>
    bool endsTheProgram(Act act) {
        return FormsTest::endsTheProgram<Form>(act);
    }

    // The form's picture control at (0, 0), width × height, stretching its picture or not: a bitmap of
    // 515 × 376 pixels and 256 colours.
    void expectThePicture(int width, int height, bool stretch) const {
        const TImage& image = *form->Image1;
        EXPECT_EQ(image.Left, 0);
        EXPECT_EQ(image.Top, 0);
        EXPECT_EQ(image.Width, width);
        EXPECT_EQ(image.Height, height);
        EXPECT_EQ(image.Stretch, stretch);
        EXPECT_EQ(image.Picture->Width, 515);
        EXPECT_EQ(image.Picture->Height, 376);
        EXPECT_EQ(image.Picture->Bitmap->PixelFormat, pf8bit);
    }

    // The program's icon: 32 × 32 pixels of 16 colours.
    static void expectTheIcon() {
        TIcon icon;
        icon.LoadFromResourceID(HInstance, MAINICON);
        EXPECT_EQ(icon.Width, 32);
        EXPECT_EQ(icon.Height, 32);
        EXPECT_EQ(icon.PixelFormat, pf4bit);
    }

    Form* form = nullptr;
};

}  // namespace pictures::testing
