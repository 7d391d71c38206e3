// Forms and the application: what a form program includes. A program makes its forms with the application,
// the first of them its main form, and runs until the main form closes:
//
//     Application->Initialize();
//     Application->CreateForm(Form1);
//     Application->Run();
//
// The forms show on the display named by $DISPLAY, as windows of the same toolkit as the dialog windows;
// their timers run on the clock of cadforms/clock.h.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "cadforms/controls.h"
#include "cadforms/exceptions.h"
#include "cadforms/keys.h"
#include "cadforms/resource.h"

namespace cadforms {
class FormWindow;
}

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = Set<TBorderIcon>;
// Where a form shows: where it was designed, or centred on the screen (the desktop: all of the display).
enum TPosition { poDesigned, poScreenCenter, poDesktopCenter };

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateItem>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// A key went down: its virtual-key code (cadforms/keys.h), which the handler may change, and the modifier
// keys and mouse buttons held.
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;

// A window. Its Left, Top, Width and Height are those of its client area: any frame around it is the window
// manager's. A form shows when it is made visible (or, for the main form, when the application runs). Each
// form has its entry in the task bar: a form with a border shows its caption there and in its title bar, a
// form without one (and so without a title bar) the application's title.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    Property<TForm, TFormBorderStyle> BorderStyle{this, &TForm::GetBorderStyle, &TForm::SetBorderStyle};
    Property<TForm, TBorderIcons> BorderIcons{this, &TForm::GetBorderIcons, &TForm::SetBorderIcons};
    Property<TForm, std::string> Caption{this, &TForm::GetCaption, &TForm::SetCaption};
    Property<TForm, int> ClientWidth{this, &TForm::GetClientWidth, &TForm::SetClientWidth};
    Property<TForm, int> ClientHeight{this, &TForm::GetClientHeight, &TForm::SetClientHeight};
    Property<TForm, TPosition> Position{this, &TForm::GetPosition, &TForm::SetPosition};
    TFont* const Font;
    TKeyEvent OnKeyDown;

    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    // Hides the form; closing the main form ends the application.
    void Close();
    void Invalidate() override;

    // What the person does in the form's window: a key goes down; a mouse button is pressed and released
    // (client coordinates). A left button released on the control it was pressed on clicks that control (or
    // the form, where there is none).
    void keyDown(WORD key, TShiftState shift);
    void mouseDown(TMouseButton button, TPoint point);
    void mouseUp(TMouseButton button, TPoint point);

    // The form's window, once it has been shown (null before).
    cadforms::FormWindow* window() const { return m_window.get(); }

protected:
    void VisibleChanged() override;
    void BoundsChanged() override;

private:
    TFormBorderStyle GetBorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons GetBorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons icons) { m_borderIcons = icons; }
    std::string GetCaption() const { return m_caption; }
    void SetCaption(std::string caption);
    int GetClientWidth() const { return Width; }
    void SetClientWidth(int width) { Width = width; }
    int GetClientHeight() const { return Height; }
    void SetClientHeight(int height) { Height = height; }
    TPosition GetPosition() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }

    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = TBorderIcons() << biSystemMenu << biMinimize << biMaximize;
    std::string m_caption;
    TPosition m_position = poDesigned;
    TControl* m_pressed = nullptr;  // where the left button went down
    std::unique_ptr<cadforms::FormWindow> m_window;
};

// The program: its title (the text of its entry in the task bar), its icon, its forms and its run.
class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // The program's name until it is set.
    Property<TApplication, std::string> Title{this, &TApplication::GetTitle, &TApplication::SetTitle};
    TIcon* const Icon;
    ReadOnlyProperty<TApplication, TForm*> MainForm{this, &TApplication::GetMainForm};
    ReadOnlyProperty<TApplication, bool> Terminated{this, &TApplication::GetTerminated};

    // Opens the display and takes the program's icon (resource MAINICON) when it has one; throws Exception
    // when there is no display.
    void Initialize();
    // Makes a form owned by the application; the first becomes the main form.
    template <class Form>
    void CreateForm(Form*& reference) {
        reference = new Form(this);
        FormCreated(reference);
    }
    // Shows the main form and handles the person's input and the timers until the main form closes.
    void Run();
    void Terminate();
    // Says what went wrong in one line on standard error, after the program's name.
    void ShowException(const std::exception& exception) const;

private:
    friend class TForm;
    std::string GetTitle() const { return m_title; }
    void SetTitle(std::string title);
    TForm* GetMainForm() const { return m_mainForm; }
    bool GetTerminated() const { return m_terminated; }
    void FormCreated(TForm* form);
    void FormDestroyed(TForm* form);

    std::string m_title;
    TForm* m_mainForm = nullptr;
    bool m_terminated = false;
};

// The program's application; made when the program starts and kept until it ends.
extern TApplication* Application;
// The program's module, whose resources its forms load.
extern HINSTANCE HInstance;
