/*
 * Ties a ring to one unit and reports taps on it. Initialisation stores the unit and derives the
 * ring's height and colour from it, a tap hands the unit to the tactical system, and closing fades
 * the ring before its object is destroyed.
 */
#include "client/battle/screen/tactical/NTacticalSelectGui.h"

#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"

void NTacticalSelectGui::InitTacticalSelectGui(eng::SceneObject* obj) {
    m_AttachObj = eng::Ref<eng::SceneObject>(obj);
    // An object without a unit still gets attached, but height, colour and taps are then skipped.
    NPlayer* unit = obj ? obj->GetComponent<NPlayer>() : nullptr;
    m_Player = eng::Ref<NPlayer>(unit);
    // Over the unit's head.
    if (unit) {
        m_Offset = eng::Vector3{0.0f, unit->GetHeight() + kAboveHead, 0.0f};
    }
    if (unit && m_Guid) {
        m_Guid->SetColor(unit->GetTeamFlag() == NTeamFlag::User ? eng::Color{0.0f, 1.0f, 0.6f, 1.0f}
                                                                : eng::Color{1.0f, 0.6f, 0.0f, 1.0f});
    }
}

void NTacticalSelectGui::OnClick_Select() {
    NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    if (m_Player && tactical) {
        tactical->OpenTacticalModeForPlayer(m_Player.Get());
    }
}

void NTacticalSelectGui::CloseTacticalSelect() {
    NGuiBase::FadeOutThenDestroy(m_TwAlpha.Get(), &Owner());
}

void NTacticalSelectGui::ShowIndicate(bool show) {
    eng::GuiTweenAlpha* indicate = m_TaIndicate.Get();
    if (!indicate) {
        return;
    }
    // Showing and hiding both play forward. The end values are swapped instead, and the reset
    // makes the tween start from the new first value.
    indicate->SetFrom(show ? 0.0f : 1.0f);
    indicate->SetTo(show ? 1.0f : 0.0f);
    indicate->ResetToBeginning();
    indicate->PlayForward();
}

void NTacticalSelectGui::DestroySelf() {
    eng::World::Destroy(&Owner());
}
