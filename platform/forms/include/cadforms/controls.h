// Components and the controls on a form: the picture, the text, the timer.
#pragma once

#include <string>
#include <vector>

#include "cadforms/graphics.h"

class TWinControl;

// A component belongs to its owner, which deletes it with itself.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    ReadOnlyProperty<TComponent, TComponent*> Owner{this, &TComponent::GetOwner};
    ReadOnlyProperty<TComponent, int> ComponentCount{this, &TComponent::GetComponentCount};
    TComponent* Components(int index) const;

private:
    TComponent* GetOwner() const { return m_owner; }
    int GetComponentCount() const { return static_cast<int>(m_components.size()); }

    TComponent* m_owner;
    std::vector<TComponent*> m_components;  // in the order they were made
};

// Something on the screen: a rectangle of its parent's client area, in pixels.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    Property<TControl, TWinControl*> Parent{this, &TControl::GetParent, &TControl::SetParent};
    Property<TControl, int> Left{this, &TControl::GetLeft, &TControl::SetLeft};
    Property<TControl, int> Top{this, &TControl::GetTop, &TControl::SetTop};
    Property<TControl, int> Width{this, &TControl::GetWidth, &TControl::SetWidth};
    Property<TControl, int> Height{this, &TControl::GetHeight, &TControl::SetHeight};
    Property<TControl, bool> Visible{this, &TControl::GetVisible, &TControl::SetVisible};
    Property<TControl, TColor> Color{this, &TControl::GetColor, &TControl::SetColor};
    TNotifyEvent OnClick;

    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // The left mouse button was pressed and released on the control.
    virtual void Click();
    // Draws the control again (on its parent) as soon as the screen gets to it.
    virtual void Invalidate();
    bool containsPoint(TPoint point) const;  // in the parent's client coordinates

protected:
    virtual void VisibleChanged() { Invalidate(); }
    virtual void BoundsChanged() {}

private:
    TWinControl* GetParent() const { return m_parent; }
    void SetParent(TWinControl* parent);
    int GetLeft() const { return m_left; }
    void SetLeft(int left) { SetBounds(left, m_top, m_width, m_height); }
    int GetTop() const { return m_top; }
    void SetTop(int top) { SetBounds(m_left, top, m_width, m_height); }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { SetBounds(m_left, m_top, width, m_height); }
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { SetBounds(m_left, m_top, m_width, height); }
    bool GetVisible() const { return m_visible; }
    void SetVisible(bool visible);
    TColor GetColor() const { return m_color; }
    void SetColor(TColor color);

    TWinControl* m_parent = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    TColor m_color = clBtnFace;
};

// A control that holds others; deleting it deletes them.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;

    ReadOnlyProperty<TWinControl, int> ControlCount{this, &TWinControl::GetControlCount};
    // The child controls from the bottom up: later ones are drawn over earlier ones.
    TControl* Controls(int index) const;
    // The topmost visible child control at a point of the client area, or null.
    TControl* ControlAtPos(TPoint point) const;

private:
    friend class TControl;
    int GetControlCount() const { return static_cast<int>(m_controls.size()); }

    std::vector<TControl*> m_controls;
};

// A control drawn on its parent, with no window of its own.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
};

// A picture: at its natural size from the top-left corner, or stretched to the control's size; what falls
// outside the control is cut off.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* const Picture;
    Property<TImage, bool> Stretch{this, &TImage::GetStretch, &TImage::SetStretch};

private:
    bool GetStretch() const { return m_stretch; }
    void SetStretch(bool stretch);

    bool m_stretch = false;
};

// A line of text in a font, by default sized to its text (its left and top edges stay where they are).
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;

    Property<TLabel, std::string> Caption{this, &TLabel::GetCaption, &TLabel::SetCaption};
    Property<TLabel, bool> AutoSize{this, &TLabel::GetAutoSize, &TLabel::SetAutoSize};
    // Whether what lies under the label shows between its letters (otherwise the label fills its rectangle
    // with its colour).
    Property<TLabel, bool> Transparent{this, &TLabel::GetTransparent, &TLabel::SetTransparent};
    TFont* const Font;

private:
    std::string GetCaption() const { return m_caption; }
    void SetCaption(std::string caption);
    bool GetAutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    bool GetTransparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    void AdjustBounds();

    std::string m_caption;
    bool m_autoSize = true;
    bool m_transparent = false;
};

// Calls OnTimer every Interval milliseconds while it is enabled, on the clock of the forms
// (cadforms/clock.h). Any change starts the interval again.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    Property<TTimer, bool> Enabled{this, &TTimer::GetEnabled, &TTimer::SetEnabled};
    Property<TTimer, unsigned> Interval{this, &TTimer::GetInterval, &TTimer::SetInterval};
    Property<TTimer, TNotifyEvent> OnTimer{this, &TTimer::GetOnTimer, &TTimer::SetOnTimer};

    // Whether it is counting: enabled, with an interval and a handler.
    bool running() const;

private:
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    unsigned GetInterval() const { return m_interval; }
    void SetInterval(unsigned interval);
    TNotifyEvent GetOnTimer() const { return m_onTimer; }
    void SetOnTimer(TNotifyEvent handler);
    void UpdateTimer();

    bool m_enabled = true;
    unsigned m_interval = 1000;
    TNotifyEvent m_onTimer;
};
