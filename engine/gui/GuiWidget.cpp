/*
 * Keeps a GUI rectangle's size, places it by its anchors and puts off content-driven layout until
 * something needs it. A layout request sets a flag and queues the widget; the first read of its
 * width or height, or the PostLateUpdate pass, then runs it. Measuring goes from pivot and size to
 * the local rectangle and through the object's matrix to world corners. Anchoring goes the other
 * way, from a target's world rectangle into the parent's space and on to SetRect. Changes of size,
 * pivot, depth or collider mark the shared hit table stale.
 */
#include "engine/gui/GuiWidget.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiHitTable.h"
#include "engine/gui/GuiPanel.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace eng {

Vector2 GuiPivotOffset(GuiPivot pivot) {
    switch (pivot) {
        case GuiPivot::TopLeft:
            return {0.0f, 1.0f};
        case GuiPivot::Top:
            return {0.5f, 1.0f};
        case GuiPivot::TopRight:
            return {1.0f, 1.0f};
        case GuiPivot::Left:
            return {0.0f, 0.5f};
        case GuiPivot::Center:
            return {0.5f, 0.5f};
        case GuiPivot::Right:
            return {1.0f, 0.5f};
        case GuiPivot::BottomLeft:
            return {0.0f, 0.0f};
        case GuiPivot::Bottom:
            return {0.5f, 0.0f};
        case GuiPivot::BottomRight:
            return {1.0f, 0.0f};
    }
    // Reached only by a value that is none of the enumerators; it counts as the centre.
    return {0.5f, 0.5f};
}

GuiWidget::GuiWidget() = default;
GuiWidget::~GuiWidget() = default;

namespace {

// The widgets that asked for a layout since the last GUI pass.
std::vector<Ref<GuiWidget>>& PendingLayouts() {
    static std::vector<Ref<GuiWidget>> pending;
    return pending;
}

}  // namespace

void GuiWidget::RequestLayout() {
    // One request stands for all until the layout runs, so content may change many times at the
    // cost of one layout.
    if (m_LayoutPending) {
        return;
    }
    m_LayoutPending = true;
    // A widget that takes touches is placed in the hit table by its rectangle: the next look-up lays it out.
    if (m_Collider) {
        GuiHitTable::MarkStale();
    }
    // The initialiser of a static runs once, so the first request of any widget adds the frame
    // hook and later ones add no second.
    static const bool hooked = [] {
        Application::AddFrameHook(FramePhase::PostLateUpdate, [] { LayOutPending(); });
        return true;
    }();
    (void)hooked;
    PendingLayouts().emplace_back(this);
}

void GuiWidget::RunPendingLayout() {
    // Cleared before LayOut, which may read Width() or Height(): with the flag still set, that
    // read would start the layout again without end.
    m_LayoutPending = false;
    LayOut();
}

void GuiWidget::LayOutPending() {
    // A layout may ask for others (a label in a table that grows): they join the list and run in this pass.
    auto& pending = PendingLayouts();
    // Walked by index with the size read afresh each turn, since a layout that queues another
    // widget can move the vector's storage and would invalidate iterators.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (GuiWidget* widget = pending[i].Get()) {
            // A widget already laid out by a size read is still in the list; its cleared flag
            // makes this call do nothing.
            widget->LayOutIfPending();
        }
    }
    pending.clear();
}

void GuiWidget::SetDimensions(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    // An unchanged size stops here, so listeners hear real changes only, and a callback that sets
    // the same size again does not recurse.
    if (width == m_Width && height == m_Height) {
        return;
    }
    m_Width = width;
    m_Height = height;
    GuiHitTable::MarkStale();
    OnDimensionsChanged();
    // The copy lets a callback change onChange while the loop runs; one added now is first called
    // at the next change.
    auto callbacks = onChange;
    for (auto& callback : callbacks) {
        callback();
    }
}

// The object stands at the pivot, so its position is the rectangle's corner plus the pivot's share
// of the size: x 10, width 100 and a centre pivot give 60. The z of the position is kept.
void GuiWidget::SetRect(float x, float y, float width, float height) {
    Vector2 pivot = GuiPivotOffset(m_Pivot);
    Vector3 position = Owner().LocalPosition();
    position.x = x + width * pivot.x;
    position.y = y + height * pivot.y;
    Owner().SetLocalPosition(position);
    SetDimensions(Mathf::RoundToInt(width), Mathf::RoundToInt(height));
}

void GuiWidget::SetPivot(GuiPivot pivot) {
    m_Pivot = pivot;
    GuiHitTable::MarkStale();
}

void GuiWidget::SetDepth(int depth) {
    m_Depth = depth;
    GuiHitTable::MarkStale();
}

float GuiWidget::FinalAlpha() const {
    GuiPanel* panel = Panel();
    return m_Color.a * (panel ? panel->FinalAlpha() : 1.0f);
}

void GuiWidget::SetCollider(bool collider) {
    m_Collider = collider;
    GuiHitTable::MarkStale();
}

Rect GuiWidget::LocalRect() const {
    Vector2 pivot = GuiPivotOffset(m_Pivot);
    // Read through Width() and Height() rather than the fields, so that a pending layout runs
    // before anything is measured.
    auto w = static_cast<float>(Width());
    auto h = static_cast<float>(Height());
    // A 100x40 widget with a TopLeft pivot (0, 1) gets y -40 and reaches from there up to 0, so it
    // hangs below its origin.
    return {-pivot.x * w, -pivot.y * h, w, h};
}

std::array<Vector3, 4> GuiWidget::LocalCorners() const {
    Rect r = LocalRect();
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> GuiWidget::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    // One matrix for the four: lists measure every row's widgets.
    const Matrix4x4& toWorld = Owner().LocalToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = Vector3(toWorld * Vector4(corner, 1.0f));
    }
    return corners;
}

Rect GuiWidget::WorldRect() const {
    std::array<Vector3, 4> c = WorldCorners();
    // All four corners are compared because a rotated object may have its extremes at any of them.
    float xMin = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float xMax = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float yMin = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float yMax = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

GuiPanel* GuiWidget::Panel() const {
    return GuiPanel::Find(Owner());
}

bool GuiWidget::IsAnchored() const {
    return std::any_of(m_Anchors.begin(), m_Anchors.end(), [](const GuiAnchor& a) { return a.IsSet(); });
}

// Offsets are added along the axes, not inwards: a margin of 10 on every side is left 10, bottom
// 10, right -10, top -10.
void GuiWidget::SetAnchor(SceneObject* target, float left, float bottom, float right, float top) {
    m_Anchors[0] = {Ref<SceneObject>(target), 0.0f, left};
    m_Anchors[1] = {Ref<SceneObject>(target), 1.0f, right};
    m_Anchors[2] = {Ref<SceneObject>(target), 0.0f, bottom};
    m_Anchors[3] = {Ref<SceneObject>(target), 1.0f, top};
}

void GuiWidget::ClearAnchors() {
    for (GuiAnchor& anchor : m_Anchors) {
        anchor = {};
    }
}

namespace {

// The target's rectangle in world space: a widget's corners, a panel's clip region, a camera's view,
// or the object's position as a point.
Rect TargetWorldRect(SceneObject& target) {
    // The order decides for an object that has several of these components; a panel without
    // clipping falls through to the camera or the point.
    if (auto* widget = target.GetComponent<GuiWidget>()) {
        return widget->WorldRect();
    }
    if (auto* panel = target.GetComponent<GuiPanel>(); panel && panel->HasClipping()) {
        return panel->WorldClipRect();
    }
    if (auto* camera = target.GetComponent<Camera>()) {
        Vector3 a = camera->ViewportToWorldPoint({0.0f, 0.0f, camera->NearClipPlane()});
        Vector3 b = camera->ViewportToWorldPoint({1.0f, 1.0f, camera->NearClipPlane()});
        return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                std::max(a.y, b.y));
    }
    Vector3 p = target.Position();
    // With no width or height, the anchor's relative part has no effect and only its offset
    // counts.
    return {p.x, p.y, 0.0f, 0.0f};
}

}  // namespace

void GuiWidget::UpdateAnchors() {
    if (IsAnchored()) {
        OnAnchor();
    }
    // Receivers run after the widget's own anchors, so they see its new rectangle, and they are
    // called even when no anchor is set.
    for (const auto& component : Owner().Components()) {
        if (auto* receiver = dynamic_cast<GuiAnchorReceiver*>(component.get())) {
            receiver->OnAnchor(*this);
        }
    }
}

void GuiWidget::OnAnchor() {
    SceneObject* parent = Owner().Parent();
    Rect local = LocalRect();
    Vector3 position = Owner().LocalPosition();
    // The edges start where they are now, so a side without a target stays put. With only the left
    // side anchored, a widget from 0 to 100 whose left edge goes to 20 becomes 80 wide instead of
    // moving.
    float xMin = position.x + local.XMin();
    float xMax = position.x + local.XMax();
    float yMin = position.y + local.YMin();
    float yMax = position.y + local.YMax();
    // The parent's inverse once for all four sides: a list anchors each of its rows.
    std::optional<Matrix4x4> toParent;
    // Each side: the anchor point on the target, brought into the parent's space, plus the offset.
    auto side = [&](GuiAnchor& anchor, bool horizontal, float& edge) {
        SceneObject* target = anchor.target.Get();
        if (!target) {
            return;
        }
        Rect r = TargetWorldRect(*target);
        Vector3 world = horizontal ? Vector3(r.XMin() + r.width * anchor.relative, r.YMin(), 0.0f)
                                   : Vector3(r.XMin(), r.YMin() + r.height * anchor.relative, 0.0f);
        if (parent && !toParent) {
            toParent = parent->WorldToLocalMatrix();
        }
        Vector3 inParent = parent ? Vector3(*toParent * Vector4(world, 1.0f)) : world;
        // Only the coordinate along the side's own axis is used. For a target from 0 to 200,
        // relative 1 and absolute -10 put the edge at 190 when there is no parent.
        edge = (horizontal ? inParent.x : inParent.y) + anchor.absolute;
    };
    side(m_Anchors[0], true, xMin);
    side(m_Anchors[1], true, xMax);
    side(m_Anchors[2], false, yMin);
    side(m_Anchors[3], false, yMax);
    SetRect(xMin, yMin, xMax - xMin, yMax - yMin);
}

void GuiWidget::DumpFields(std::string& out) const {
    out += fmt::format(" size={}x{} depth={}", Width(), Height(), m_Depth);
    if (m_Color.a < 1.0f) {
        out += fmt::format(" alpha={:.2f}", m_Color.a);
    }
}

void GuiWidget::OnEnable() {
    GuiHitTable::Register(this);
    // Before the start, placing is left to Start; a later enable places the widget anew.
    if (HasStarted()) {
        UpdateAnchors();
    }
}

void GuiWidget::OnDisable() {
    GuiHitTable::Unregister(this);
}

void GuiWidget::Start() {
    UpdateAnchors();
}

}  // namespace eng
