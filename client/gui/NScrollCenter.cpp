/*
 * Centres an entry by moving the scroll view's panel and shifting its clip region by the opposite
 * amount, then restricting the result to the content.
 */
#include "client/gui/NScrollCenter.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"

void NScrollCenterOn(eng::GuiScrollView& scroll, const eng::SceneObject& entry) {
    eng::GuiPanel* panel = scroll.Panel();
    if (!panel) {
        return;
    }
    eng::SceneObject& panelObject = panel->Owner();
    const eng::Vector3 inPanel = panelObject.InverseTransformPoint(entry.Position());
    const eng::Vector3 before = panelObject.LocalPosition();
    eng::Vector3 after = before;
    if (scroll.CanMoveHorizontally()) {
        after.x = -inPanel.x;
    }
    if (scroll.CanMoveVertically()) {
        after.y = -inPanel.y;
    }
    panelObject.SetLocalPosition(after);
    const eng::Vector2 clip = panel->ClipOffset();
    // If x goes from -100 to -300, the clip offset grows by 200, so the visible window stays put
    // while the content slides. An axis that cannot move has no difference and keeps its offset.
    panel->SetClipOffset({clip.x - (after.x - before.x), clip.y - (after.y - before.y)});
    // Comes last because it may pull the panel back, so an entry near either end can finish off
    // centre.
    scroll.RestrictWithinBounds(true);
}
