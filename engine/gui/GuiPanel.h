#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <vector>

namespace eng {

// A group of widgets drawn together: depth among panels, alpha, an optional clipping region with
// softness and offset (what scroll views move), and the render queue its draw calls would start at.
class GuiPanel : public Component {
public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };

    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    // Own alpha times the alpha of the panels above.
    float FinalAlpha() const;
    Clipping GetClipping() const { return m_Clipping; }
    void SetClipping(Clipping clipping);
    bool Clips() const { return m_Clipping == Clipping::SoftClip; }
    bool HasClipping() const { return m_Clipping != Clipping::None; }
    // Centre (x, y) and size (z, w) in the panel's local space, before the clip offset.
    const Vector4& BaseClipRegion() const { return m_BaseClipRegion; }
    void SetBaseClipRegion(const Vector4& region);
    // The region with the clip offset applied.
    Vector4 FinalClipRegion() const;
    const Vector2& ClipOffset() const { return m_ClipOffset; }
    void SetClipOffset(const Vector2& offset);
    const Vector2& ClipSoftness() const { return m_ClipSoftness; }
    void SetClipSoftness(const Vector2& softness) { m_ClipSoftness = softness; }
    int StartingRenderQueue() const { return m_StartingRenderQueue; }
    void SetStartingRenderQueue(int queue) { m_StartingRenderQueue = queue; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // The clip region (or the whole screen area seen by the panel's camera when it does not clip) as a
    // world-space axis-aligned rectangle.
    Rect WorldClipRect() const;
    // Whether a world point is inside this panel's clipping and every clipping panel above it.
    bool IsVisible(const Vector3& worldPoint) const;
    // The nearest clipping panel, this one or one above it, whose clip leaves the world point out; null when
    // the point is visible.
    const GuiPanel* ClipperOf(const Vector3& worldPoint) const;
    // The size of the view: the clip region's size, or the screen in GUI units.
    Vector2 ViewSize() const;

    // The nearest panel at or above an object.
    static GuiPanel* Find(const SceneObject& object);
    GuiPanel* ParentPanel() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Depth = 0;
    float m_Alpha = 1.0f;
    Clipping m_Clipping = Clipping::None;
    Vector4 m_BaseClipRegion{0.0f, 0.0f, 300.0f, 200.0f};
    Vector2 m_ClipOffset{0.0f};
    Vector2 m_ClipSoftness{4.0f, 4.0f};
    int m_StartingRenderQueue = 3000;
    int m_SortingOrder = 0;
};

}  // namespace eng
