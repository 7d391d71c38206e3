/*
 * Keeps each form's state and gives it a window on the display only once it is shown while the
 * display is open; until then setters just record values, and once the window exists they push
 * changes to it. A left press remembers the control under the mouse, and the matching release
 * clicks it if the mouse is still within it. The application takes the first form created as its
 * main form. Its loop runs due timers and then waits for display events until the next timer falls
 * due, stopping once it is terminated or the main form is destroyed. Closing the main form
 * terminates the application, and Initialize must open the display before any form can show.
 */
#include "cadforms/forms.h"

#include <cerrno>
#include <iostream>

#include "cad/resource.h"
#include "screen.h"
#include "timers.h"

// The forms library is linked into the program itself, so its own address names the program's module.
HINSTANCE HInstance = cadModuleOfAddress(reinterpret_cast<const void*>(&HInstance));

// Kept to the end of the program: its forms' windows may still be on the display as the program exits.
TApplication* Application = new TApplication(nullptr);

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), Font(new TFont) {
    Visible = false;
    // Every font change redraws the window if there is one; the destructor deletes the font, so
    // the captured form pointer never outlives the form.
    Font->OnChange = [this](TObject*) { Invalidate(); };
}

TForm::~TForm() {
    // Destroying the window first also removes its pending keyboard timeout, so no callback
    // reaches a form being torn down.
    m_window.reset();
    // The controls go before the window's form does; the window is gone already.
    while (ControlCount > 0) delete Controls(ControlCount - 1);
    delete Font;
    // Clears the main form if this was it, which ends Run's loop on its next pass.
    if (Application != nullptr) Application->FormDestroyed(this);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    m_borderStyle = style;
    // Only a shown window is re-shown, since showForm reapplies the border; a hidden form picks up
    // the style when it is next shown.
    if (m_window != nullptr && Visible) m_window->showForm();
}

void TForm::SetCaption(std::string caption) {
    m_caption = std::move(caption);
    if (m_window != nullptr) m_window->updateTitles();
}

void TForm::Close() {
    Hide();
    // Closing any other form only hides it.
    if (Application != nullptr && Application->MainForm == this) Application->Terminate();
}

void TForm::Invalidate() {
    if (m_window != nullptr) m_window->redraw();
}

void TForm::VisibleChanged() {
    if (!Visible) {
        if (m_window != nullptr) m_window->hide();
        return;
    }
    // Without a display, showing only sets Visible; this is how forms behave in tests.
    if (!cadforms::screen::isOpen()) return;
    if (m_position == poScreenCenter || m_position == poDesktopCenter) {
        const TSize desktop = cadforms::screen::desktop();
        // For example, a 400 × 300 form on a 1920 × 1080 desktop goes to 760, 390.
        SetBounds((desktop.cx - Width) / 2, (desktop.cy - Height) / 2, Width, Height);
    }
    // The window is made on the first show and kept for later ones.
    if (m_window == nullptr) m_window = std::make_unique<cadforms::FormWindow>(*this);
    m_window->showForm();
}

void TForm::BoundsChanged() {
    if (m_window != nullptr) m_window->updateBounds();
}

void TForm::keyDown(WORD key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TForm::mouseDown(TMouseButton button, TPoint point) {
    // Right and middle presses start nothing, so their releases click nothing either.
    if (button != mbLeft) return;
    TControl* under = ControlAtPos(point);
    // A press on a bare part of the form makes the form itself the pressed control.
    m_pressed = under != nullptr ? under : this;
}

void TForm::mouseUp(TMouseButton button, TPoint point) {
    // A release with no matching left press does nothing.
    if (button != mbLeft || m_pressed == nullptr) return;
    TControl* pressed = m_pressed;
    m_pressed = nullptr;
    // The control pressed holds the mouse: released anywhere within it, over other controls too, it clicks.
    const bool inside = pressed == this ? point.x >= 0 && point.y >= 0 && point.x < Width && point.y < Height
                                        : pressed->containsPoint(point);
    // For a 200 × 100 form, a release at 200, 50 is outside it, because the right and bottom edges
    // are exclusive.
    if (inside) pressed->Click();
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), Icon(new TIcon) {
    // The title defaults to the program's short name (a glibc global).
    m_title = program_invocation_short_name;
}

TApplication::~TApplication() {
    delete Icon;
}

void TApplication::SetTitle(std::string title) {
    m_title = std::move(title);
    for (int i = 0; i < ComponentCount; ++i) {
        const auto* form = dynamic_cast<const TForm*>(Components(i));
        if (form != nullptr && form->window() != nullptr) form->window()->updateTitles();
    }
}

void TApplication::Initialize() {
    std::string why;
    // Throws with the reason when there is no display.
    if (!cadforms::screen::open(why)) throw Exception(why);
    // Without a main icon resource, Icon stays empty and windows get no icon.
    if (cadFindResource(HInstance, RT_ICON, MAINICON) != nullptr)
        Icon->LoadFromResourceID(HInstance, MAINICON);
}

void TApplication::FormCreated(TForm* form) {
    // Later forms never replace the first one.
    if (m_mainForm == nullptr) m_mainForm = form;
}

void TApplication::FormDestroyed(TForm* form) {
    if (m_mainForm == form) m_mainForm = nullptr;
}

void TApplication::Run() {
    // With no main form, Run returns at once.
    if (m_mainForm == nullptr) return;
    m_mainForm->Show();
    while (!m_terminated && m_mainForm != nullptr) {
        cadforms::timers::runDue();
        // A timer handler may have called Terminate.
        if (m_terminated) break;
        const auto due = cadforms::timers::nextDue();
        // Waits until the next timer is due or an event arrives; with no timer running, it waits
        // for events alone.
        cadforms::screen::wait(due ? std::optional(*due - cadforms::clock().now()) : std::nullopt);
    }
}

void TApplication::Terminate() {
    m_terminated = true;
}

void TApplication::ShowException(const std::exception& exception) const {
    // Writes "name: message" to standard error.
    std::cerr << program_invocation_short_name << ": " << exception.what() << "\n";
}
