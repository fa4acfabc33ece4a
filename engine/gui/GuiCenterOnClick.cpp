/*
 * Passes a click to the GuiCenterOnChild on the direct parent; without a parent or that component
 * nothing happens.
 */
#include "engine/gui/GuiCenterOnClick.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCenterOnChild.h"

namespace eng {

void GuiCenterOnClick::OnClick() {
    SceneObject* wheel = Owner().Parent();
    if (auto* center = wheel ? wheel->GetComponent<GuiCenterOnChild>() : nullptr) {
        center->CenterOn(&Owner());
    }
}

}  // namespace eng
