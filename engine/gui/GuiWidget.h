#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <array>
#include <functional>
#include <vector>

namespace eng {

class GuiPanel;

enum class GuiPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot's position in a rectangle, (0, 0) bottom left to (1, 1) top right.
Vector2 GuiPivotOffset(GuiPivot pivot);

// One side of a widget's anchoring: a point between the target's edges (relative 0 = its left or bottom
// edge, 1 = its right or top edge) plus an offset in GUI units.
struct GuiAnchor {
    Ref<SceneObject> target;
    float relative = 0.0f;
    float absolute = 0.0f;
    bool IsSet() const { return static_cast<bool>(target); }
};

// A component that hears when an anchored widget on its object has been placed.
class GuiAnchorReceiver {
public:
    virtual ~GuiAnchorReceiver() = default;
    virtual void OnAnchor(class GuiWidget& widget) = 0;
};

// A rectangle of the GUI: size, pivot, depth, colour and alpha, anchors and an optional collider that
// makes it receive touches. It is positioned by its object's transform (GUI units under the root).
class GuiWidget : public Component, public GuiDumpable {
    ENG_CLASS(GuiWidget, Component)
public:
    GuiWidget();
    ~GuiWidget() override;

    int Width() const {
        LayOutIfPending();
        return m_Width;
    }
    int Height() const {
        LayOutIfPending();
        return m_Height;
    }
    void SetWidth(int width) { SetDimensions(width, m_Height); }
    void SetHeight(int height) { SetDimensions(m_Width, height); }
    virtual void SetDimensions(int width, int height);
    // Places and sizes the widget to a rectangle in its parent's space, relative to its pivot.
    void SetRect(float x, float y, float width, float height);
    GuiPivot Pivot() const { return m_Pivot; }
    void SetPivot(GuiPivot pivot);
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    // Alpha times the panel's final alpha.
    float FinalAlpha() const;
    bool HasCollider() const { return m_Collider; }
    void SetCollider(bool collider);

    // Corners in local space, bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;
    // The world-space axis-aligned rectangle around the corners.
    Rect WorldRect() const;
    // The rectangle in local space (pivot applied).
    Rect LocalRect() const;
    // The panel that draws this widget: the nearest above it.
    GuiPanel* Panel() const;

    // Anchors.
    GuiAnchor& LeftAnchor() { return m_Anchors[0]; }
    GuiAnchor& RightAnchor() { return m_Anchors[1]; }
    GuiAnchor& BottomAnchor() { return m_Anchors[2]; }
    GuiAnchor& TopAnchor() { return m_Anchors[3]; }
    bool IsAnchored() const;
    // Anchors all four sides to the target with the given insets.
    void SetAnchor(SceneObject* target, float left, float bottom, float right, float top);
    void ClearAnchors();
    // Places the widget by its anchors (on start, on enable, and when asked by name "UpdateAnchors").
    void UpdateAnchors();

    // Called when the size changes.
    std::vector<std::function<void()>> onChange;

    const char* DumpKind() const override { return "widget"; }
    void DumpFields(std::string& out) const override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Placement in the hit table (kept by the table).
    int m_HitIndex = -1;

    // Lays out every widget whose layout is still pending (the frame's GUI pass runs it after the late
    // update).
    static void LayOutPending();

protected:
    // The anchor step; subclasses may add to it (and call the base).
    virtual void OnAnchor();
    virtual void OnDimensionsChanged() {}
    // A widget whose size follows its content asks for its layout here rather than laying out at once: the
    // layout runs when its geometry is first read, or in the frame's GUI pass, once however often the
    // content changed before.
    void RequestLayout();
    virtual void LayOut() {}
    void LayOutIfPending() const {
        if (m_LayoutPending) {
            const_cast<GuiWidget*>(this)->RunPendingLayout();
        }
    }

private:
    void RunPendingLayout();

    bool m_LayoutPending = false;
    int m_Width = 100;
    int m_Height = 100;
    GuiPivot m_Pivot = GuiPivot::Center;
    int m_Depth = 0;
    Color m_Color = Color::White();
    bool m_Collider = false;
    std::array<GuiAnchor, 4> m_Anchors;
};

ENG_OPERATIONS(GuiWidget, ENG_OP(UpdateAnchors))

}  // namespace eng
