// The forms on the display: the toolkit's windows (FLTK, as the dialog windows), the text metrics of its
// fonts, and the wait for the person's input.
#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cadforms/clock.h"
#include "cadforms/forms.h"

namespace cadforms::screen {

// Opens the display named by $DISPLAY (false, with the reason, when there is none) and lets labels measure
// their texts in the display's fonts.
bool open(std::string& why);
bool isOpen();
// Handles the display's events until one came or `timeout` passed (none given: however long it takes).
void wait(std::optional<Milliseconds> timeout);
// The desktop: all of the display's screen.
TSize desktop();

}  // namespace cadforms::screen

namespace cadforms {

// A form's window: draws the form's colour and its controls from the bottom up, and tells the form what the
// person does in it.
class FormWindow : public Fl_Double_Window {
public:
    explicit FormWindow(TForm& form);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Shows the window where the form is, and gives it the keyboard once it is on the screen.
    void showForm();
    // Follows the form's caption and the application's title and icon.
    void updateTitles();
    // Follows the form's bounds.
    void updateBounds();

    void draw() override;
    int handle(int event) override;

private:
    struct Rendered {
        const void* picture = nullptr;
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgb;
        std::unique_ptr<Fl_RGB_Image> image;
    };

    void paintImage(const TImage& image);
    void paintLabel(const TLabel& label);
    Fl_RGB_Image& rendered(Rendered& cache, const TGraphic& picture, int width, int height);
    static void takeKeyboard(void* window);

    TForm& m_form;
    std::string m_caption;
    std::string m_title;
    Rendered m_icon;
    std::map<const TImage*, Rendered> m_pictures;
    int m_keyboardTries = 0;
};

}  // namespace cadforms
