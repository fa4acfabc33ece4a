#pragma once

#include "client/gui/NGuiAttachment.h"

namespace eng {
class GuiSprite;
class GuiTweenAlpha;
}  // namespace eng
class NPlayer;

// The tappable ring over a unit that the tactical mode offers for a choice, coloured by team.
class NTacticalSelectGui : public NGuiAttachment {
    ENG_CLASS(NTacticalSelectGui, NGuiAttachment)
public:
    eng::Ref<eng::GuiTweenAlpha> m_TwAlpha;
    eng::Ref<eng::GuiTweenAlpha> m_TaIndicate;
    eng::Ref<eng::GuiSprite> m_Guid;
    eng::Ref<NPlayer> m_Player;

    // How far above the unit's head the marker stands, in world units.
    static constexpr float kAboveHead = 0.2f;

    NPlayer* Player() const { return m_Player.Get(); }
    void InitTacticalSelectGui(eng::SceneObject* obj);
    void OnClick_Select();
    // Fades the marker out; it is gone once the fade ends (at once without a fade).
    void CloseTacticalSelect();
    void ShowIndicate(bool show);
    void DestroySelf() override;
};

ENG_OPERATIONS(NTacticalSelectGui, ENG_OP(OnClick_Select), ENG_OP(DestroySelf))
