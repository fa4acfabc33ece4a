#include "client/battle/screen/NSkillPresentGui.h"

#include "client/battle/NGameManager.h"

void NSkillPresentGui::InitSkillPresentGui(NTeamFlag teamFlag, std::shared_ptr<const NCardData> cardData,
                                           const NSkillData* skillData) {
    m_TeamFlag = teamFlag;
    m_CardData = std::move(cardData);
    m_SkillData = skillData;
    if (NGameManager* manager = NGameManager::sm_GameManager.Get(); manager && !m_Counted) {
        manager->AddSkillPresent(1, teamFlag);
        m_Counted = true;
    }
}

void NSkillPresentGui::OnDestroy() {
    if (NGameManager* manager = NGameManager::sm_GameManager.Get(); manager && m_Counted) {
        manager->AddSkillPresent(-1, m_TeamFlag);
    }
    m_Counted = false;
    NGuiBase::OnDestroy();
}
