// The welcome picture's form: as designed, its greeting cycling on a clock the test moves, and its end.
#include <vector>

#include "Unit1.h"
#include "resource.h"
#include "support.h"

namespace {

using cadforms::Milliseconds;

// The form, application and clock come from ProgramTest; the clock is the one the form's timer
// runs on.
class Splashanim : public pictures::testing::ProgramTest<TForm1> {
protected:
    // One snapshot of everything Timer1Timer writes, compared as a whole. PrintTo makes a failing
    // comparison print the four values, with the colour as hex.
    struct Greeting {
        int left, top, points;
        TColor colour;
        bool operator==(const Greeting&) const = default;
        friend void PrintTo(const Greeting& g, std::ostream* out) {
            *out << "(" << g.left << ", " << g.top << ", " << g.points << " points, colour 0x" << std::hex
                 << static_cast<std::int32_t>(g.colour) << std::dec << ")";
        }
    };
    Greeting greeting() const {
        return Greeting{form->txt1->Left, form->txt1->Top, form->txt1->Font->Size, form->txt1->Font->Color};
    }
};

TEST_F(Splashanim, TheFormIsAsDesigned) {
    EXPECT_EQ(application.MainForm, form);
    EXPECT_EQ(form->ClientWidth, 519);
    EXPECT_EQ(form->ClientHeight, 400);
    EXPECT_EQ(form->BorderStyle, bsNone);
    EXPECT_EQ(form->BorderIcons, TBorderIcons());
    EXPECT_EQ(form->Caption, "Form1");
    EXPECT_EQ(form->Color, cl3DLight);
    EXPECT_EQ(form->Font->Name, "MS Sans Serif");
    EXPECT_EQ(form->Font->Height, -21);
    EXPECT_EQ(form->Position, poDesktopCenter);
    EXPECT_TRUE(form->Visible);

    expectThePicture(520, 400, true);

    const TLabel& label = *form->txt1;
    EXPECT_EQ(label.Caption, "Welcome to RUMO");
    EXPECT_EQ(label.Font->Name, "Arial");
    EXPECT_EQ(label.Font->Height, -19);
    EXPECT_EQ(label.Font->Style, TFontStyles() << fsBold << fsItalic);
    EXPECT_EQ(label.Font->Charset, ANSI_CHARSET);
    EXPECT_TRUE(label.Transparent);
    EXPECT_TRUE(label.AutoSize);
    // Drawn over the picture: the later control is the upper one.
    EXPECT_EQ(form->ControlAtPos({label.Left + 1, label.Top + 1}), form->txt1);

    EXPECT_EQ(form->Timer1->Interval, 400u);
    EXPECT_TRUE(form->Timer1->Enabled);
    EXPECT_TRUE(form->Timer1->running());
    expectTheIcon();
}

// Two full rounds and the return to the start. For example, top goes 140, 140+25=165, 165+25=190;
// size goes 14, 14+8=22, 22+6=28.
TEST_F(Splashanim, TheGreetingCyclesThroughThreePlacesEvery400Milliseconds) {
    const std::vector<Greeting> expected{
        {100, 140, 14, clWhite}, {120, 165, 22, clRed},    {140, 190, 28, clYellow}, {100, 140, 14, clWhite},
        {120, 165, 22, clRed},   {140, 190, 28, clYellow}, {100, 140, 14, clWhite}};
    for (std::size_t tick = 0; tick < expected.size(); ++tick) {
        EXPECT_EQ(greeting(), expected[tick]) << "after " << tick << " ticks";
        // Sized to its text at each size: 15 letters of half the font's pixel height (19, 29, 37 pixels).
        const int pixels = expected[tick].points == 14 ? 19 : expected[tick].points == 22 ? 29 : 37;
        // At 14 points, pixels is 19, so the expected width is 15*19/2 = 142 (integer division)
        // and the expected height is 22.
        EXPECT_EQ(form->txt1->Width, 15 * pixels / 2) << "after " << tick << " ticks";
        EXPECT_EQ(form->txt1->Height, pixels + 3) << "after " << tick << " ticks";
        // Advancing 399 ms and then 1 ms pins each tick to exactly 400 ms: nothing may change a
        // millisecond early.
        clock.advance(Milliseconds(399));
        EXPECT_EQ(greeting(), expected[tick]) << "a millisecond before tick " << tick + 1;
        clock.advance(Milliseconds(1));
    }
}

// Each step writes the greeting's left, top, font size and colour one at a time, in that order: every write
// shows at once, and the form is drawn again after each.
TEST_F(Splashanim, EachStepWritesLeftTopSizeAndColourInThatOrder) {
    // Records the greeting each time the form is redrawn, skipping repeats. The list therefore
    // shows each single-property write as its own state.
    class Watched : public TForm1 {
    public:
        using TForm1::TForm1;
        void Invalidate() override {
            TForm1::Invalidate();
            const Greeting now{txt1->Left, txt1->Top, txt1->Font->Size, txt1->Font->Color};
            if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
        }
        std::vector<Greeting> seen;
    };
    Watched* watched = nullptr;
    application.CreateForm(watched);
    // Three ticks make one full round: twelve single writes from the starting state back to it.
    clock.advance(Milliseconds(400 * 3));
    EXPECT_EQ(watched->seen, (std::vector<Greeting>{{100, 140, 14, clWhite},
                                                    {120, 140, 14, clWhite},
                                                    {120, 165, 14, clWhite},
                                                    {120, 165, 22, clWhite},
                                                    {120, 165, 22, clRed},
                                                    {140, 165, 22, clRed},
                                                    {140, 190, 22, clRed},
                                                    {140, 190, 28, clRed},
                                                    {140, 190, 28, clYellow},
                                                    {100, 190, 28, clYellow},
                                                    {100, 140, 28, clYellow},
                                                    {100, 140, 14, clYellow},
                                                    {100, 140, 14, clWhite}}));
}

TEST_F(Splashanim, TheGreetingKeepsCyclingForAsLongAsTheProgramRuns) {
    // 3000 ticks is a whole number of rounds (3000 mod 3 = 0), so the greeting is at its start and
    // the next tick turns it red.
    clock.advance(Milliseconds(400 * 3000));  // 20 minutes: a thousand rounds
    EXPECT_EQ(greeting(), (Greeting{100, 140, 14, clWhite}));
    clock.advance(Milliseconds(400));
    EXPECT_EQ(greeting(), (Greeting{120, 165, 22, clRed}));
}

// After one tick the left is 120. Setting it to 130 matches no case, so every later tick leaves
// all four values alone.
TEST_F(Splashanim, AGreetingMovedElsewhereStaysWhereItIs) {
    clock.advance(Milliseconds(400));
    form->txt1->Left = 130;
    for (int tick = 0; tick < 4; ++tick) {
        clock.advance(Milliseconds(400));
        EXPECT_EQ(greeting(), (Greeting{130, 165, 22, clRed})) << "after " << tick + 1 << " more ticks";
    }
}

TEST_F(Splashanim, AClickOnThePictureOrTheGreetingOrAnyKeyEndsTheProgram) {
    // The greeting lies over the picture: a click there is the greeting's.
    for (const TPoint point : {TPoint{10, 10}, TPoint{form->txt1->Left + 5, form->txt1->Top + 5}}) {
        // The first point lies on the picture alone; the second lies inside the greeting. Both
        // must close the form through Image1Click.
        EXPECT_TRUE(endsTheProgram([point](TForm1& shown) {
            shown.mouseDown(mbLeft, point);
            shown.mouseUp(mbLeft, point);
        })) << "a click at "
            << point.x << ", " << point.y;
    }
    // Shift alone, a function key, a letter, escape and even key code zero each reach FormKeyDown,
    // which closes the form whatever the key.
    for (const WORD key : {VK_SHIFT, WORD(VK_F1 + 4), WORD{'A'}, VK_ESCAPE, WORD{0}}) {
        EXPECT_TRUE(endsTheProgram([key](TForm1& shown) { shown.keyDown(key, TShiftState() << ssShift); }))
            << "key 0x" << std::hex << key;
    }
    // Both handlers are OnClick handlers, and the right button does not produce that click here,
    // so the program keeps running.
    EXPECT_FALSE(endsTheProgram([](TForm1& shown) {
        shown.mouseDown(mbRight, {10, 10});
        shown.mouseUp(mbRight, {10, 10});
    })) << "the right button";
}

}  // namespace
