/*
 * Fills the order icon over a unit from that unit's AI. The first reserve entry supplies the skill
 * and target, and the AI's state then decides which sprite is shown.
 */
#include "client/battle/screen/tactical/NTacticalReserveGui.h"

#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"

void NTacticalReserveGui::InitTacticalReserve(NPlayer* nPlayer) {
    if (!nPlayer) {
        return;
    }
    m_Player = eng::Ref<NPlayer>(nPlayer);
    m_AttachObj = eng::Ref<eng::SceneObject>(&nPlayer->Owner());
    NAiBase* ai = nPlayer->m_Ai.Get();
    if (ai && !ai->SkillReserveInfoList().empty()) {
        const NAiBase::NSkillReserveInfo& first = ai->SkillReserveInfoList().front();
        m_SkillData = first.m_ReserveSkillData;
        m_TargetPlayer = first.m_ReserveTargetObj;
    }
    // A hold order shows as a move that ends in holding.
    if (ai && ai->AiState() == NAiState::AiState_Move) {
        // The skill and target read above stay stored on the marker even when the icon shows a
        // move or hold.
        if (m_SpSkill) {
            m_SpSkill->SetSpriteName(ai->NextAiState() == NAiState::AiState_Hold ? m_HoldSpriteName
                                                                                 : m_MoveSpriteName);
        }
        return;
    }
    if (m_SpSkill && m_SkillData) {
        if (const auto atlas = m_SkillData->GetSkillAtlas()) {
            m_SpSkill->SetAtlasName(atlas->path);
        }
        m_SpSkill->SetSpriteName(m_SkillData->GetSkillSpriteName());
    } else if (m_SkillFrame) {
        // With no reserved skill there is nothing to draw, so the frame is hidden. A missing icon
        // sprite also leads here.
        m_SkillFrame->SetActive(false);
    }
}
