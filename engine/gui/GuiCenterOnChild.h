#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiDumpable.h"

#include <string_view>

namespace eng {

// A wheel: a scrolling list that rests on one of its children. The centred child is the wheel's value;
// a centre is kept until another child is centred, and a wheel with none rests on its first child.
class GuiCenterOnChild : public Component, public GuiDumpable {
    ENG_CLASS(GuiCenterOnChild, Component)
public:
    // Centres on a child of this object; anything else is refused (false) and the centre stays.
    bool CenterOn(SceneObject* child);
    // Centres on the child of that name; false when there is none.
    bool CenterOn(std::string_view childName);
    // The centred child, or the first child while none was centred; null for an empty wheel.
    SceneObject* CenteredObject() const;

    const char* DumpKind() const override { return "wheel"; }
    void DumpFields(std::string& out) const override;

private:
    Ref<SceneObject> m_Centered;
};

ENG_OPERATIONS(GuiCenterOnChild)

}  // namespace eng
