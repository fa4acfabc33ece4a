/*
 * Adds an enabled flag, per-state sprites and click callbacks to the colour tinting of
 * GuiButtonColor. State changes go through SetState, which tints first and then swaps the sprite.
 * The flag gates clicks here and, through IsInteractive, hover and press in the base.
 */
#include "engine/gui/GuiButton.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"

namespace eng {

void GuiButton::SetIsEnabled(bool enabled) {
    m_IsEnabled = enabled;
    SetState(enabled ? State::Normal : State::Disabled);
}

void GuiButton::SetStateSprites(std::string normal, std::string hover, std::string pressed,
                                std::string disabled) {
    m_Sprites[0] = std::move(normal);
    m_Sprites[1] = std::move(hover);
    m_Sprites[2] = std::move(pressed);
    m_Sprites[3] = std::move(disabled);
}

void GuiButton::SetState(State state) {
    GuiButtonColor::SetState(state);
    // The State order is the index into m_Sprites: Pressed is 2, the third name given to
    // SetStateSprites.
    const std::string& sprite = m_Sprites[static_cast<int>(state)];
    if (!sprite.empty()) {
        if (auto* target = dynamic_cast<GuiSprite*>(TweenTarget())) {
            target->SetSpriteName(sprite);
        }
    }
}

void GuiButton::Start() {
    if (!m_IsEnabled) {
        SetState(State::Disabled);
    }
}

void GuiButton::OnClick() {
    if (!m_IsEnabled) {
        return;
    }
    // A callback may click another button; restoring the previous one keeps Current() right for
    // the outer callbacks.
    GuiButton* previous = sm_Current;
    sm_Current = this;
    GuiCallback::ExecuteAll(onClick);
    sm_Current = previous;
}

void GuiButton::DumpFields(std::string& out) const {
    out += m_IsEnabled ? " enabled=true" : " enabled=false";
}

}  // namespace eng
