/*
 * Components own the components made with them and delete them, last made first. Controls keep a
 * place in their parent's list and ask the parent to redraw when their bounds, visibility, colour
 * or content change. Labels that size themselves measure their text through text metrics that are
 * set from outside and shared by every label.
 */
#include "cadforms/controls.h"

#include <algorithm>

#include "cadforms/metrics.h"

TComponent::TComponent(TComponent* AOwner) : m_owner(AOwner) {
    if (m_owner != nullptr) m_owner->m_components.push_back(this);
}

TComponent::~TComponent() {
    // The last made go first, as the ones made later may rest on the earlier.
    while (!m_components.empty()) {
        TComponent* component = m_components.back();
        m_components.pop_back();
        // With its owner cleared, the part's own destructor does not search the list this loop
        // already popped it from.
        component->m_owner = nullptr;
        delete component;
    }
    if (m_owner != nullptr) std::erase(m_owner->m_components, this);
}

TComponent* TComponent::Components(int index) const {
    return m_components.at(static_cast<std::size_t>(index));
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    SetParent(nullptr);
}

// The old parent is told to redraw before the control leaves it, and the new one after. The
// control is appended, so it is drawn over its siblings.
void TControl::SetParent(TWinControl* parent) {
    if (parent == m_parent) return;
    if (m_parent != nullptr) {
        Invalidate();
        std::erase(m_parent->m_controls, this);
    }
    m_parent = parent;
    if (m_parent != nullptr) {
        m_parent->m_controls.push_back(this);
        Invalidate();
    }
}

// Redrawing before and after the change covers both the old and the new rectangle; unchanged
// bounds cause no redraw and no BoundsChanged.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == m_left && ATop == m_top && AWidth == m_width && AHeight == m_height) return;
    Invalidate();
    m_left = ALeft;
    m_top = ATop;
    m_width = AWidth;
    m_height = AHeight;
    BoundsChanged();
    Invalidate();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::Invalidate() {
    if (m_parent != nullptr && m_visible) m_parent->Invalidate();
}

// The rectangle is half-open: for Left 0 and Width 513, x 512 is inside and x 513 is not.
bool TControl::containsPoint(TPoint point) const {
    return point.x >= m_left && point.x < m_left + m_width && point.y >= m_top && point.y < m_top + m_height;
}

void TControl::SetVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    // The parent is called directly because Invalidate skips hidden controls, and hiding a control
    // must still clear it.
    if (m_parent != nullptr) m_parent->Invalidate();
    VisibleChanged();
}

void TControl::SetColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    Invalidate();
}

TWinControl::~TWinControl() {
    // The controls it holds go with it, before what is left of it is gone.
    while (!m_controls.empty()) delete m_controls.back();
}

TControl* TWinControl::Controls(int index) const {
    return m_controls.at(static_cast<std::size_t>(index));
}

TControl* TWinControl::ControlAtPos(TPoint point) const {
    // The search starts from the last child, which is the one drawn on top.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        if ((*it)->Visible && (*it)->containsPoint(point)) return *it;
    }
    return nullptr;
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), Picture(new TPicture) {
    Picture->Bitmap->OnChange = [this](TObject*) { Invalidate(); };
}

TImage::~TImage() {
    delete Picture;
}

void TImage::SetStretch(bool stretch) {
    if (stretch == m_stretch) return;
    m_stretch = stretch;
    Invalidate();
}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner), Font(new TFont) {
    Font->OnChange = [this](TObject*) {
        AdjustBounds();
        Invalidate();
    };
}

TLabel::~TLabel() {
    delete Font;
}

void TLabel::SetCaption(std::string caption) {
    if (caption == m_caption) return;
    m_caption = std::move(caption);
    AdjustBounds();
    Invalidate();
}

// No Invalidate is needed here: AdjustBounds redraws through SetBounds whenever the size changes.
void TLabel::SetAutoSize(bool autoSize) {
    if (autoSize == m_autoSize) return;
    m_autoSize = autoSize;
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent == m_transparent) return;
    m_transparent = transparent;
    Invalidate();
}

void TLabel::AdjustBounds() {
    const cadforms::TextMetrics* metrics = cadforms::textMetrics();
    // With no metrics, or with AutoSize off, the label keeps its bounds; Left and Top never move.
    if (!m_autoSize || metrics == nullptr) return;
    const TSize size = metrics->extent(*Font, m_caption);
    SetBounds(Left, Top, size.cx, size.cy);
}

namespace cadforms {

namespace {
const TextMetrics* currentMetrics = nullptr;
}

const TextMetrics* textMetrics() {
    return currentMetrics;
}

void setTextMetrics(const TextMetrics* metrics) {
    currentMetrics = metrics;
}

}  // namespace cadforms
