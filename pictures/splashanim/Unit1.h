// The welcome picture's form: the picture, the greeting that moves over it, and the timer that moves it.
#pragma once

#include "cadforms/forms.h"

class TForm1 : public TForm {
public:
    TImage* Image1;
    TLabel* txt1;
    TTimer* Timer1;
    void Timer1Timer(TObject* Sender);
    void Image1Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

    explicit TForm1(TComponent* Owner);
};

extern TForm1* Form1;
