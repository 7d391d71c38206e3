// The about-box picture's form: the picture alone.
#pragma once

#include "cadforms/forms.h"

class TForm1 : public TForm {
public:
    TImage* Image1;
    void Image1Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

    explicit TForm1(TComponent* Owner);
};

extern TForm1* Form1;
