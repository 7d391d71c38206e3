// The about-box picture's form: as designed, still, and its end.
#include "Unit1.h"
#include "resource.h"
#include "support.h"

namespace {

using Splashstill = pictures::testing::ProgramTest<TForm1>;

TEST_F(Splashstill, TheFormIsAsDesigned) {
    EXPECT_EQ(application.MainForm, form);
    EXPECT_EQ(form->ClientWidth, 513);
    EXPECT_EQ(form->ClientHeight, 375);
    EXPECT_EQ(form->BorderStyle, bsNone);
    EXPECT_EQ(form->BorderIcons, TBorderIcons());
    EXPECT_EQ(form->Caption, "");
    EXPECT_EQ(form->Color, clBtnFace);
    EXPECT_EQ(form->Font->Name, "MS Sans Serif");
    EXPECT_EQ(form->Font->Height, -11);
    EXPECT_EQ(form->Position, poDesktopCenter);
    EXPECT_FALSE(form->Visible);  // the application shows it when it runs
    EXPECT_EQ(form->ControlCount, 1);
    EXPECT_EQ(form->ComponentCount, 1);  // and no timer

    expectThePicture(516, 377, false);

    // The program's name is the application's title: none is set.
    EXPECT_EQ(application.Title, std::string(program_invocation_short_name));
    expectTheIcon();
}

TEST_F(Splashstill, AClickOnThePictureOrAnyKeyEndsTheProgram) {
    // The picture's last pixel the form shows.
    EXPECT_TRUE(endsTheProgram([](TForm1& shown) {
        shown.mouseDown(mbLeft, {512, 374});
        shown.mouseUp(mbLeft, {512, 374});
    }));
    for (const WORD key : {VK_SHIFT, VK_CONTROL, VK_F1, WORD{'Q'}}) {
        EXPECT_TRUE(endsTheProgram([key](TForm1& shown) { shown.keyDown(key, TShiftState()); }))
            << "key 0x" << std::hex << key;
    }
}

}  // namespace
