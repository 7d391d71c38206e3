// The forms without a display: properties, ownership, clicks, labels sizing themselves, timers on a clock
// the test moves, pictures and keys.
#include <gtest/gtest.h>

#include <FL/Enumerations.H>

#include <string>
#include <vector>

#include "FormsTest.h"
#include "keymap.h"
#include "raster.h"
#include "testpictures.h"

namespace {

using cadforms::Milliseconds;

using cadforms::testing::FormsTest;

// Example: 22 points is 29.33 pixels, so -29; 28 points is 37.33, so -37.
TEST_F(FormsTest, FontSizesArePointsOfADisplayOf96PixelsPerInch) {
    struct Case {
        int points;
        int height;
    };
    // height = -round(points × 96 / 72); the system rounds halves away from zero.
    for (const Case c :
         {Case{8, -11}, Case{9, -12}, Case{10, -13}, Case{14, -19}, Case{22, -29}, Case{28, -37}}) {
        TFont font;
        font.Size = c.points;
        EXPECT_EQ(font.Height, c.height) << c.points << " points";
        EXPECT_EQ(font.Size, c.points) << c.points << " points read back";
        EXPECT_EQ(font.pixelSize(), -c.height);
    }
    // And heights to points: 21 pixels are 15.75 points, 11 pixels 8.25.
    TFont font;
    // Reading back rounds: 15.75 points reads as 16.
    font.Height = -21;
    EXPECT_EQ(font.Size, 16);
    font.Height = -11;
    EXPECT_EQ(font.Size, 8);
}

// Seven assignments make four changes: repeated values, and the same style set in another order,
// change nothing.
TEST_F(FormsTest, AFontTellsItsOwnerOfEachChangeOnce) {
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    font.Size = 14;
    font.Size = 14;
    font.Color = clRed;
    font.Color = clRed;
    font.Style = TFontStyles() << fsBold << fsItalic;
    // Styles compare as sets, so the order of insertion does not matter.
    font.Style = TFontStyles() << fsItalic << fsBold;
    font.Name = "Arial";
    EXPECT_EQ(changes, 4);
}

// Counts how many of its kind are alive.
template <class Base>
class Counted : public Base {
public:
    // Shares one counter across all instances, so 0 alive proves every instance was destroyed.
    explicit Counted(TComponent* owner, int& alive) : Base(owner), m_alive(alive) { ++m_alive; }
    ~Counted() override { --m_alive; }

private:
    int& m_alive;
};

TEST_F(FormsTest, ComponentsGoWithTheirOwnerAndControlsWithTheirParent) {
    int alive = 0;
    auto* owner = new Counted<TComponent>(nullptr, alive);
    auto* first = new Counted<TComponent>(owner, alive);
    // Held by no variable, this timer can only be freed through its owner.
    new Counted<TTimer>(owner, alive);
    EXPECT_EQ(owner->ComponentCount, 2);
    delete first;  // one that goes early leaves its owner
    EXPECT_EQ(owner->ComponentCount, 1);
    delete owner;
    EXPECT_EQ(alive, 0);

    // A control on a form goes with the form even when something else owns it.
    TComponent elsewhere(nullptr);
    auto* form = new TForm(nullptr);
    auto* label = new Counted<TLabel>(&elsewhere, alive);
    // Owned by one component but placed on the form, the label is deleted by the form's destructor
    // and leaves its owner's list.
    label->Parent = form;
    EXPECT_EQ(form->ControlCount, 1);
    delete form;
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(elsewhere.ComponentCount, 0);
}

// Controls placed later lie above earlier ones.
TEST_F(FormsTest, TheTopmostVisibleControlIsTheOneUnderAPoint) {
    TForm form(nullptr);
    auto* below = new TImage(&form);
    below->Parent = &form;
    below->SetBounds(0, 0, 100, 50);
    auto* above = new TLabel(&form);
    above->Parent = &form;
    above->AutoSize = false;
    above->SetBounds(20, 10, 30, 20);
    struct Case {
        TPoint point;
        TControl* expected;
    };
    for (const Case c :
         {Case{{20, 10}, above}, Case{{49, 29}, above}, Case{{50, 29}, below}, Case{{49, 30}, below},
          Case{{0, 0}, below}, Case{{99, 49}, below}, Case{{100, 0}, nullptr}, Case{{-1, 5}, nullptr}}) {
        EXPECT_EQ(form.ControlAtPos(c.point), c.expected) << c.point.x << ", " << c.point.y;
    }
    // A hidden control is passed over for the one below it.
    above->Visible = false;
    EXPECT_EQ(form.ControlAtPos({25, 15}), below);
}

TEST_F(FormsTest, ALeftClickGoesToTheControlItWasPressedAndReleasedOn) {
    TForm form(nullptr);
    std::vector<std::string> clicks;
    auto* image = new TImage(&form);
    image->Parent = &form;
    image->SetBounds(0, 0, 100, 50);
    image->OnClick = [&](TObject* sender) { clicks.push_back(sender == image ? "image" : "?"); };
    auto* label = new TLabel(&form);
    label->Parent = &form;
    label->AutoSize = false;
    label->SetBounds(20, 10, 30, 20);
    label->OnClick = [&](TObject* sender) { clicks.push_back(sender == label ? "label" : "?"); };
    // The form needs a size, because a release on the form itself is checked against its width and
    // height.
    form.SetBounds(0, 0, 200, 100);
    form.OnClick = [&](TObject* sender) { clicks.push_back(sender == &form ? "form" : "?"); };

    const auto click = [&](TMouseButton button, TPoint down, TPoint up) {
        form.mouseDown(button, down);
        form.mouseUp(button, up);
    };
    click(mbLeft, {25, 15}, {26, 16});    // the label, over the image
    click(mbLeft, {5, 5}, {95, 45});      // the image
    // 150, 80 lies outside both controls.
    click(mbLeft, {150, 80}, {150, 81});  // the form where it shows
    click(mbLeft, {5, 5}, {25, 15});      // the image holds the mouse: released over the label, still on it
    click(mbLeft, {25, 15}, {5, 5});      // released off the label
    click(mbLeft, {5, 5}, {150, 80});     // released off the image
    click(mbRight, {25, 15}, {25, 15});   // the other buttons click nothing
    click(mbMiddle, {5, 5}, {5, 5});
    // Only four of the eight presses click: the three released off their control and the two with
    // other buttons do not.
    EXPECT_EQ(clicks, (std::vector<std::string>{"label", "image", "form", "image"}));
}

TEST_F(FormsTest, ALabelSizesItselfToItsTextWhereItIs) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->Parent = &form;
    label->SetBounds(100, 140, 165, 23);
    label->Caption = "Welcome";  // 7 letters of 11 / 2 pixels in the default font, 11 pixels high
    EXPECT_EQ(label->Width, 38);
    // In these cases the height is 3 pixels more than the font's pixel size: 11 to 14, 19 to 22,
    // 40 to 43.
    EXPECT_EQ(label->Height, 14);
    label->Font->Size = 14;  // 19 pixels
    EXPECT_EQ(label->Width, 7 * 19 / 2);
    EXPECT_EQ(label->Height, 22);
    label->Font->Height = -40;
    // 7 letters × 40 / 2 = 140.
    EXPECT_EQ(label->Width, 140);
    EXPECT_EQ(label->Height, 43);
    // Resizing keeps the label's top left corner where it was.
    EXPECT_EQ(label->Left, 100);
    EXPECT_EQ(label->Top, 140);

    // With AutoSize off, a new caption leaves the width alone; switching it back on resizes to 22
    // letters × 40 / 2.
    label->AutoSize = false;
    label->Caption = "Welcome to the program";
    EXPECT_EQ(label->Width, 140);
    label->AutoSize = true;
    EXPECT_EQ(label->Width, 22 * 20);
}

// Records each tick by the name of the handler, in the order the ticks happen.
class Ticks {
public:
    TNotifyEvent count(const std::string& name) {
        return [this, name](TObject*) { log.push_back(name); };
    }
    std::vector<std::string> log;
};

TEST_F(FormsTest, ATimerTicksEveryIntervalWhileItIsEnabled) {
    Ticks ticks;
    TTimer timer(nullptr);
    timer.Interval = 400;
    // Setting the handler completes what running needs, so the timer starts counting here on the
    // fixture's clock.
    timer.OnTimer = ticks.count("t");
    clock.advance(Milliseconds(399));
    EXPECT_EQ(ticks.log.size(), 0u);
    clock.advance(Milliseconds(1));
    EXPECT_EQ(ticks.log.size(), 1u);
    clock.advance(Milliseconds(1200));  // 800, 1200, 1600
    EXPECT_EQ(ticks.log.size(), 4u);

    timer.Enabled = false;
    clock.advance(Milliseconds(5000));
    EXPECT_EQ(ticks.log.size(), 4u);
    timer.Enabled = true;  // counting starts again from now
    clock.advance(Milliseconds(399));
    EXPECT_EQ(ticks.log.size(), 4u);
    clock.advance(Milliseconds(1));
    EXPECT_EQ(ticks.log.size(), 5u);

    // 300 ms into the 400 ms interval.
    clock.advance(Milliseconds(300));
    timer.Interval = 100;  // a new interval counts from now, too
    clock.advance(Milliseconds(99));
    EXPECT_EQ(ticks.log.size(), 5u);
    clock.advance(Milliseconds(1));
    EXPECT_EQ(ticks.log.size(), 6u);
}

TEST_F(FormsTest, ATimerWithoutAnIntervalOrAHandlerDoesNotRun) {
    Ticks ticks;
    TTimer silent(nullptr);
    EXPECT_FALSE(silent.running());
    TTimer stopped(nullptr);
    stopped.OnTimer = ticks.count("stopped");
    // A zero interval keeps a timer with a handler from running; the first timer has no handler at
    // all.
    stopped.Interval = 0;
    EXPECT_FALSE(stopped.running());
    clock.advance(Milliseconds(10000));
    EXPECT_TRUE(ticks.log.empty());
}

// The timers fall due together at 600 and 1200. a got its handler first, so it started first and
// goes first both times.
TEST_F(FormsTest, TimersDueTogetherTickInTheOrderTheyWereStarted) {
    Ticks ticks;
    TTimer a(nullptr);
    TTimer b(nullptr);
    a.Interval = 300;
    b.Interval = 200;
    a.OnTimer = ticks.count("a");
    b.OnTimer = ticks.count("b");
    clock.advance(Milliseconds(1200));
    EXPECT_EQ(ticks.log, (std::vector<std::string>{"b", "a", "b", "a", "b", "b", "a", "b", "a", "b"}));
}

// Both fall due at 100, and self started first; its handler disables the other timer and deletes
// itself, so nothing ticks again.
TEST_F(FormsTest, AHandlerMayStopOrDeleteTimers) {
    Ticks ticks;
    auto* self = new TTimer(nullptr);
    TTimer other(nullptr);
    self->Interval = 100;
    other.Interval = 100;
    self->OnTimer = [&](TObject* sender) {
        ticks.log.push_back("self");
        other.Enabled = false;  // due at the same time, it does not tick any more
        delete sender;
    };
    other.OnTimer = ticks.count("other");
    clock.advance(Milliseconds(1000));
    EXPECT_EQ(ticks.log, (std::vector<std::string>{"self"}));
}

TEST_F(FormsTest, AnotherClockStartsTheRunningIntervalsAgain) {
    // Back on the steady clock, the timer starts counting in real time.
    cadforms::setClock(nullptr);
    Ticks ticks;
    TTimer timer(nullptr);
    timer.Interval = 400;
    timer.OnTimer = ticks.count("t");
    cadforms::ManualClock later;
    later.advance(Milliseconds(5000));
    // The new clock already reads 5000, so the 400 ms interval counts from there.
    cadforms::setClock(&later);
    later.advance(Milliseconds(399));
    EXPECT_TRUE(ticks.log.empty());
    later.advance(Milliseconds(1));
    EXPECT_EQ(ticks.log.size(), 1u);
}

TEST_F(FormsTest, ClosingTheMainFormEndsTheApplication) {
    TForm* main = nullptr;
    TForm* other = nullptr;
    // The first form created becomes the main form.
    application.CreateForm(main);
    application.CreateForm(other);
    EXPECT_EQ(application.MainForm, main);
    other->Show();
    other->Close();
    EXPECT_FALSE(other->Visible);
    EXPECT_FALSE(application.Terminated);
    // Without a display, Show and Close only change Visible.
    main->Show();
    main->Close();
    EXPECT_FALSE(main->Visible);
    EXPECT_TRUE(application.Terminated);
    // Deleting the main form clears MainForm.
    delete main;
    EXPECT_EQ(application.MainForm, nullptr);
}

HINSTANCE testProgram() {
    // An address inside the test program names its module, as HInstance does for the program.
    return cadModuleOfAddress(reinterpret_cast<const void*>(&testProgram));
}

TEST_F(FormsTest, BitmapsLoadFromTheProgramsResources) {
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty);
    // This bitmap is 4 × 2 pixels at 8 bits.
    bitmap.LoadFromResourceID(testProgram(), IDB_QUADS);
    EXPECT_FALSE(bitmap.Empty);
    EXPECT_EQ(bitmap.Width, 4);
    EXPECT_EQ(bitmap.Height, 2);
    EXPECT_EQ(bitmap.PixelFormat, pf8bit);
    EXPECT_EQ(bitmap.rgb(3, 1), 0x808080u);
    bitmap.LoadFromResourceID(testProgram(), IDB_HALVES);
    EXPECT_EQ(bitmap.PixelFormat, pf4bit);
    EXPECT_EQ(bitmap.rgb(0, 0), 0x008000u);
    EXPECT_EQ(bitmap.rgb(1, 1), 0x000080u);
    EXPECT_EQ(bitmap.rgb(30, 1), 0x800000u);
    // Loading an id with no bitmap throws.
    EXPECT_THROW(bitmap.LoadFromResourceID(testProgram(), 999), EResNotFound);
    TIcon icon;
    // The resource type is part of the lookup, so a bitmap id does not find an icon.
    EXPECT_THROW(icon.LoadFromResourceID(testProgram(), IDB_QUADS), EResNotFound);  // a bitmap, not an icon
}

// The colours of an image, one 0xRRGGBB a pixel, row by row.
std::vector<std::uint32_t> colours(const std::vector<unsigned char>& rgb) {
    std::vector<std::uint32_t> out;
    // A trailing remainder of fewer than 3 bytes is dropped.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        out.push_back((std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2]);
    return out;
}

TEST_F(FormsTest, APictureIsDrawnAtItsSizeOrStretchedPixelByPixel) {
    TBitmap quads;
    quads.LoadFromResourceID(testProgram(), IDB_QUADS);
    constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, Y = 0xFFFF00, C = 0x00FFFF,
                            M = 0xFF00FF, K = 0x000000, S = 0x808080;
    // At the picture's own size, the pixels come out exactly as stored.
    EXPECT_EQ(colours(cadforms::rgbImage(quads, 4, 2)), (std::vector<std::uint32_t>{R, G, B, Y, C, M, K, S}));
    // Doubled, each pixel becomes a 2 × 2 block.
    EXPECT_EQ(colours(cadforms::rgbImage(quads, 8, 4)),
              (std::vector<std::uint32_t>{R, R, G, G, B, B, Y, Y,  //
                                          R, R, G, G, B, B, Y, Y,  //
                                          C, C, M, M, K, K, S, S,  //
                                          C, C, M, M, K, K, S, S}));
    // Shrunk, each pixel shows what lies under its centre: at 1 and 3 across, 1 down.
    EXPECT_EQ(colours(cadforms::rgbImage(quads, 2, 1)), (std::vector<std::uint32_t>{M, S}));
    // Stretched by a little, the first and last pixels still show the picture's corners.
    const std::vector<std::uint32_t> wider = colours(cadforms::rgbImage(quads, 5, 3));
    // Five across from four: column 0 samples (1 × 4) / 10 = 0, and column 4 samples (9 × 4) / 10
    // = 3. Three rows down from two: row 2 samples (5 × 2) / 6 = 1.
    EXPECT_EQ(wider.front(), R);
    EXPECT_EQ(wider.back(), S);
}

TEST_F(FormsTest, KeysAreNamedByTheirVirtualKeyCodes) {
    struct Case {
        int key;
        WORD code;
    };
    // The system's codes: letters and digits their upper-case characters, F1 0x70, Shift 0x10, ...
    for (const Case c :
         {Case{'a', 0x41},        Case{'z', 0x5A},          Case{'0', 0x30},         Case{'9', 0x39},
          Case{FL_F + 1, 0x70},   Case{FL_F + 5, 0x74},     Case{FL_F + 12, 0x7B},   Case{FL_Shift_L, 0x10},
          Case{FL_Shift_R, 0x10}, Case{FL_Control_R, 0x11}, Case{FL_Alt_L, 0x12},    Case{FL_Meta_L, 0x5B},
          Case{FL_Escape, 0x1B},  Case{FL_Enter, 0x0D},     Case{' ', 0x20},         Case{FL_Left, 0x25},
          Case{FL_Down, 0x28},    Case{FL_KP + '5', 0x65},  Case{FL_KP + '/', 0x6F}, Case{';', 0xBA},
          Case{'\'', 0xDE},       Case{FL_Caps_Lock, 0x14}, Case{FL_Volume_Up, 0}}) {
        EXPECT_EQ(cadforms::virtualKey(c.key), c.code) << "key 0x" << std::hex << c.key;
    }
    EXPECT_EQ(cadforms::shiftState(FL_SHIFT | FL_CTRL), TShiftState() << ssShift << ssCtrl);
    EXPECT_EQ(cadforms::shiftState(FL_ALT | FL_BUTTON1 | FL_BUTTON3), TShiftState()
                                                                          << ssAlt << ssLeft << ssRight);
    // No flags give an empty set.
    EXPECT_EQ(cadforms::shiftState(0), TShiftState());
}

TEST_F(FormsTest, SystemColoursShowInTheSchemeOfTheDialogWindows) {
    EXPECT_EQ(ColorToRGB(clBtnFace), RgbColor(0xD4, 0xD0, 0xC8));
    EXPECT_EQ(ColorToRGB(cl3DLight), RgbColor(0xD4, 0xD0, 0xC8));
    EXPECT_EQ(ColorToRGB(clWindowText), RgbColor(0, 0, 0));
    EXPECT_EQ(ColorToRGB(clYellow),
              static_cast<TColor>(0x00FFFF));  // blue, green, red from the top byte down
}

}  // namespace
