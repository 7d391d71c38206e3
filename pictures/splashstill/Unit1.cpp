#include "Unit1.h"

#include "resource.h"

TForm1* Form1;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    // The form as designed, in pixels of a display of 96 pixels per inch. The picture is shown at its own
    // size, a little larger than the form: its two rightmost columns and its bottom row are cut off.
    BorderIcons = TBorderIcons();
    BorderStyle = bsNone;
    Caption = "";
    ClientHeight = 375;
    ClientWidth = 513;
    Color = clBtnFace;
    Font->Charset = DEFAULT_CHARSET;
    Font->Color = clWindowText;
    Font->Height = -11;
    Font->Name = "MS Sans Serif";
    Font->Style = TFontStyles();
    Position = poDesktopCenter;
    OnKeyDown = Handler(this, &TForm1::FormKeyDown);

    Image1 = new TImage(this);
    Image1->Parent = this;
    Image1->SetBounds(0, 0, 516, 377);
    Image1->Picture->Bitmap->LoadFromResourceID(HInstance, IDB_ABOUT);
    Image1->OnClick = Handler(this, &TForm1::Image1Click);
}

void TForm1::Image1Click(TObject* /*Sender*/) {
    Close();
}

void TForm1::FormKeyDown(TObject* /*Sender*/, WORD& /*Key*/, TShiftState /*Shift*/) {
    Close();
}
