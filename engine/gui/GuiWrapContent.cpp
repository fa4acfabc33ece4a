/*
 * Lays an object's children out as a vertical loop around the one its GuiCenterOnChild names as
 * centred. Step moves that centre by index, then WrapContent places every child around it.
 */
#include "engine/gui/GuiWrapContent.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCenterOnChild.h"

#include <fmt/format.h>

namespace eng {

GuiCenterOnChild* GuiWrapContent::Wheel() const {
    return Owner().GetComponent<GuiCenterOnChild>();
}

int GuiWrapContent::CenteredIndex() const {
    const GuiCenterOnChild* wheel = Wheel();
    const SceneObject* centered = wheel ? wheel->CenteredObject() : nullptr;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (Owner().GetChild(i) == centered) {
            return i;
        }
    }
    // No wheel, or a centred object that is not among the children, counts as the first child.
    return 0;
}

void GuiWrapContent::WrapContent() {
    const int count = Owner().ChildCount();
    if (count == 0) {
        return;
    }
    const int centre = CenteredIndex();
    for (int i = 0; i < count; ++i) {
        // The offset from the centre along the loop, in -(count-1)/2 .. count/2.
        int offset = ((i - centre) % count + count) % count;
        // With 5 children and the first centred, index 2 stays two places below, while index 3
        // becomes -2, two places above.
        if (offset > count / 2) {
            offset -= count;
        }
        SceneObject* child = Owner().GetChild(i);
        Vector3 position = child->LocalPosition();
        position.y = -static_cast<float>(offset * m_ItemSize);
        child->SetLocalPosition(position);
    }
}

bool GuiWrapContent::Step(int steps) {
    GuiCenterOnChild* wheel = Wheel();
    const int count = Owner().ChildCount();
    if (!wheel || count == 0) {
        return false;
    }
    // The remainder of a negative number is negative, hence the added count: one step back from 0
    // among 5 gives -1, then 4.
    const int next = ((CenteredIndex() + steps) % count + count) % count;
    // The centre must move first, as WrapContent reads it back through CenteredIndex.
    wheel->CenterOn(Owner().GetChild(next));
    WrapContent();
    return true;
}

void GuiWrapContent::DumpFields(std::string& out) const {
    out += fmt::format(" items={} size={}", Owner().ChildCount(), m_ItemSize);
}

}  // namespace eng
