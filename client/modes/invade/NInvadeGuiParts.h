#pragma once

#include "engine/core/Object.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/math/Color.h"

#include <memory>
#include <optional>

#include <string>

class NCardInstance;
class NPlayer;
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
// Replaces the hero card widget under the parent by a new one (from the template when there is one, else a
// bare card widget) showing the card; nothing without the parent.
void ShowCardIn(const eng::Ref<eng::SceneObject>& parent, eng::Ref<eng::SceneObject>& shown,
                const std::optional<NObjectTemplate>& prefab, const std::shared_ptr<NCardInstance>& card);
// A unit under the parent that only works a tool's stats out: no model, no touch.
NPlayer* AddStatsUnit(eng::SceneObject& parent);

}  // namespace NInvadeGuiParts
