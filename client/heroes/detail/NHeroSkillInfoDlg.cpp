/*
 * Fills a list of skill entries from the special compose stage: the unit comes from its manager,
 * the card row from its screen. Start runs Init once, and Init can also be called by name to fill
 * the entries again.
 */
#include "client/heroes/detail/NHeroSkillInfoDlg.h"

#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/heroes/grade/NHeroSpecialComposeManager.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/model/NCardInstance.h"

void NHeroSkillInfoDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroSkillInfoDlg>(this);
}

void NHeroSkillInfoDlg::Start() {
    NGuiBase::Start();
    Init();
}

void NHeroSkillInfoDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have taken the reference in Awake; it must stay then.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroSkillInfoDlg::Init() {
    const NHeroSpecialComposeManager* manager = NHeroSpecialComposeManager::sm_Instance.Get();
    const NSceneHeroSpecialComposeGui* screen = NSceneHeroSpecialComposeGui::sm_Instance.Get();
    if (!manager || !manager->m_SelectCharacter || !screen || !screen->SelectCardData()) {
        return;
    }
    for (const eng::Ref<NSkillEnhanceInfo>& ref : m_skillList) {
        if (NSkillEnhanceInfo* entry = ref.Get()) {
            entry->m_Player = manager->m_SelectCharacter;
            // Every entry gets its own hero instance, built from the same card row.
            entry->SetCardInst(std::make_shared<NCardInstance>(screen->SelectCardData()));
        }
    }
}
