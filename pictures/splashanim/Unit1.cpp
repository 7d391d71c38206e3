/*
 * Builds a borderless, centred window in code: a stretched bitmap from the program's resources, a
 * transparent greeting label laid over it, and a 400 ms timer. Each timer tick moves the greeting
 * one step through a three-state cycle, choosing the step from where the label stands. A click on
 * the picture or the greeting, or any key on the form, closes the form.
 */
#include "Unit1.h"

#include "resource.h"

TForm1* Form1;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    // The form as designed, in pixels of a display of 96 pixels per inch.
    BorderIcons = TBorderIcons();
    BorderStyle = bsNone;
    Caption = "Form1";
    ClientHeight = 400;
    ClientWidth = 519;
    Color = cl3DLight;
    Font->Charset = DEFAULT_CHARSET;
    Font->Color = clWindowText;
    Font->Height = -21;
    Font->Name = "MS Sans Serif";
    Font->Style = TFontStyles();
    Position = poDesktopCenter;
    OnKeyDown = Handler(this, &TForm1::FormKeyDown);

    Image1 = new TImage(this);
    Image1->Parent = this;
    Image1->SetBounds(0, 0, 520, 400);
    Image1->Picture->Bitmap->LoadFromResourceID(HInstance, IDB_WELCOME);
    Image1->Stretch = true;
    Image1->OnClick = Handler(this, &TForm1::Image1Click);

    // The label is made after the image, so it is drawn above it and a click over the label
    // reaches the label rather than the picture.
    txt1 = new TLabel(this);
    txt1->Parent = this;
    txt1->SetBounds(100, 140, 165, 23);
    txt1->Caption = "Welcome to RUMO";
    txt1->Font->Charset = ANSI_CHARSET;
    txt1->Font->Color = clWhite;
    txt1->Font->Height = -19;
    txt1->Font->Name = "Arial";
    txt1->Font->Style = TFontStyles() << fsBold << fsItalic;
    txt1->Transparent = true;
    // Shares the picture's handler, so a click on the greeting closes the form just as a click on
    // the picture does.
    txt1->OnClick = Handler(this, &TForm1::Image1Click);

    Timer1 = new TTimer(this);
    Timer1->Interval = 400;
    Timer1->OnTimer = Handler(this, &TForm1::Timer1Timer);

    Visible = true;  // shown as soon as it is made
}

// The greeting's three places, sizes and colours in turn; where it stands decides the next.
void TForm1::Timer1Timer(TObject* /*Sender*/) {
    // The current left position selects the step: 100 to 120, 120 to 140, and 140 back to 100. The
    // first two steps add to top and size; the third resets both absolutely. From the start (100,
    // 140, 14 points, white) this gives (120, 165, 22, red), then (140, 190, 28, yellow), then the
    // start again. Any other left, for example one set from outside, falls to default and freezes
    // the greeting.
    switch (txt1->Left) {
        case 100:
            txt1->Left = 120;
            txt1->Top = txt1->Top + 25;
            txt1->Font->Size = txt1->Font->Size + 8;
            txt1->Font->Color = clRed;
            break;
        case 120:
            txt1->Left = 140;
            txt1->Top = txt1->Top + 25;
            txt1->Font->Size = txt1->Font->Size + 6;
            txt1->Font->Color = clYellow;
            break;
        case 140:
            txt1->Left = 100;
            txt1->Top = 140;
            // The size the label starts with, so each round ends exactly where the first began.
            txt1->Font->Size = 14;
            txt1->Font->Color = clWhite;
            break;
        default:
            break;
    }
}

void TForm1::Image1Click(TObject* /*Sender*/) {
    Close();
}

void TForm1::FormKeyDown(TObject* /*Sender*/, WORD& /*Key*/, TShiftState /*Shift*/) {
    Close();
}
