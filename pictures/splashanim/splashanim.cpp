// splashanim: the welcome picture, with its greeting moving over it, until a click or a key ends it.
#include "Unit1.h"

int main() {
    try {
        Application->Initialize();
        Application->Title = "duzadavu";
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
        return 1;
    }
    return 0;
}
