#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <string>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// What the invasion's dialogs draw alike on widgets their templates may leave out.
namespace NInvadeGuiParts {

void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text);
void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text, const eng::Color& color);
void Show(const eng::Ref<eng::SceneObject>& object, bool show);
// Switches the object's button on (normal state) or off (disabled state).
void SwitchButton(const eng::Ref<eng::SceneObject>& object, bool enabled);

}  // namespace NInvadeGuiParts
