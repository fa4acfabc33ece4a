/*
 * Keeps one child of the owner as the centre and reads it back, falling back on the first child
 * when the stored one is no longer under this owner.
 */
#include "engine/gui/GuiCenterOnChild.h"

#include "engine/core/SceneObject.h"

namespace eng {

bool GuiCenterOnChild::CenterOn(SceneObject* child) {
    if (!child || child->Parent() != &Owner()) {
        return false;
    }
    m_Centered = Ref<SceneObject>(child);
    return true;
}

bool GuiCenterOnChild::CenterOn(std::string_view childName) {
    // With duplicate names the lowest index wins.
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (Owner().GetChild(i)->Name() == childName) {
            return CenterOn(Owner().GetChild(i));
        }
    }
    return false;
}

// The parent is checked again on each read, because a child accepted by CenterOn may have been
// moved elsewhere since.
SceneObject* GuiCenterOnChild::CenteredObject() const {
    if (SceneObject* centered = m_Centered.Get(); centered && centered->Parent() == &Owner()) {
        return centered;
    }
    return Owner().ChildCount() > 0 ? Owner().GetChild(0) : nullptr;
}

void GuiCenterOnChild::DumpFields(std::string& out) const {
    const SceneObject* centered = CenteredObject();
    out += " centered=";
    out += centered ? centered->Name() : std::string();
}

}  // namespace eng
