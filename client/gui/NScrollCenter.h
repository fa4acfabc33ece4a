#pragma once

namespace eng {
class GuiScrollView;
class SceneObject;
}  // namespace eng

// Moves a scroll view's panel so that the entry sits at the panel's origin (the centre of the view) on the
// axes the view can move: the panel's new position is the entry's negated position in the panel, wherever
// the panel was scrolled to before; the clip offset follows the other way, then keeps the view within the content
// at once (no spring). Nothing without the view's panel.
void NScrollCenterOn(eng::GuiScrollView& scroll, const eng::SceneObject& entry);
