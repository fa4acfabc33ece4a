/*
 * Computes a panel's effective alpha, clip rectangle and view size, and tells which panel in a
 * chain hides a world point. Inherited results come from walking ParentPanel() upwards at query
 * time, so nothing is cached here and a change on an upper panel counts at the next call. Depth,
 * clipping, region and offset changes, and enabling or disabling, mark the shared GuiHitTable
 * stale; an alpha change does not.
 */
#include "engine/gui/GuiPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiHitTable.h"
#include "engine/gui/GuiRoot.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <limits>

namespace eng {

void GuiPanel::SetDepth(int depth) {
    m_Depth = depth;
    GuiHitTable::MarkStale();
}

void GuiPanel::SetAlpha(float alpha) {
    m_Alpha = Mathf::Clamp01(alpha);
}

float GuiPanel::FinalAlpha() const {
    float alpha = m_Alpha;
    for (GuiPanel* parent = ParentPanel(); parent; parent = parent->ParentPanel()) {
        alpha *= parent->m_Alpha;
    }
    return alpha;
}

void GuiPanel::SetClipping(Clipping clipping) {
    m_Clipping = clipping;
    GuiHitTable::MarkStale();
}

void GuiPanel::SetBaseClipRegion(const Vector4& region) {
    m_BaseClipRegion = region;
    GuiHitTable::MarkStale();
}

Vector4 GuiPanel::FinalClipRegion() const {
    return {m_BaseClipRegion.x + m_ClipOffset.x, m_BaseClipRegion.y + m_ClipOffset.y, m_BaseClipRegion.z,
            m_BaseClipRegion.w};
}

void GuiPanel::SetClipOffset(const Vector2& offset) {
    m_ClipOffset = offset;
    GuiHitTable::MarkStale();
}

// Without clipping the rectangle runs from minus to plus half the largest float, so its far edges
// stay finite when position and size are added.
Rect GuiPanel::WorldClipRect() const {
    if (!HasClipping()) {
        constexpr float big = std::numeric_limits<float>::max();
        return {-big * 0.5f, -big * 0.5f, big, big};
    }
    Vector4 region = FinalClipRegion();
    // Region x, y is the centre, so opposite corners lie half a size away: centre 10 and width 300
    // give -140 to 160. Min and max below keep the rectangle ordered when a negative scale swaps
    // the corners.
    Vector3 a = Owner().TransformPoint({region.x - region.z * 0.5f, region.y - region.w * 0.5f, 0.0f});
    Vector3 b = Owner().TransformPoint({region.x + region.z * 0.5f, region.y + region.w * 0.5f, 0.0f});
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool GuiPanel::IsVisible(const Vector3& worldPoint) const {
    return ClipperOf(worldPoint) == nullptr;
}

const GuiPanel* GuiPanel::ClipperOf(const Vector3& worldPoint) const {
    for (const GuiPanel* panel = this; panel; panel = panel->ParentPanel()) {
        // Clips() is true for SoftClip only, so a ConstrainButDontClip panel has a region but
        // hides no point. Points exactly on an edge count as inside.
        if (panel->Clips()) {
            Rect clip = panel->WorldClipRect();
            if (worldPoint.x < clip.XMin() || worldPoint.x > clip.XMax() || worldPoint.y < clip.YMin() ||
                worldPoint.y > clip.YMax()) {
                return panel;
            }
        }
    }
    return nullptr;
}

Vector2 GuiPanel::ViewSize() const {
    if (HasClipping()) {
        return {m_BaseClipRegion.z, m_BaseClipRegion.w};
    }
    GuiRoot* root = GuiRoot::FindFor(Owner());
    float adjustment = root ? root->PixelSizeAdjustment() : 1.0f;
    return {Screen::Width() * adjustment, Screen::Height() * adjustment};
}

GuiPanel* GuiPanel::Find(const SceneObject& object) {
    return object.GetComponentInParent<GuiPanel>(true);
}

// The search starts at the owner's parent because Find() also looks at the object it is given;
// starting at the owner would return this panel and the upward walks would never end.
GuiPanel* GuiPanel::ParentPanel() const {
    SceneObject* parent = Owner().Parent();
    return parent ? Find(*parent) : nullptr;
}

void GuiPanel::OnEnable() {
    GuiHitTable::MarkStale();
}

void GuiPanel::OnDisable() {
    GuiHitTable::MarkStale();
}

}  // namespace eng
