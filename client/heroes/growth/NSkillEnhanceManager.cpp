/*
 * Runs the skill enhance stage: it records the stage in the session, resolves the selected hero's
 * stone, and fills the root screen a frame later. The stone fields are set in Start before the
 * UpdateScene task begins, because the slots read them through sm_Instance when they redraw.
 * Leaving goes through the session as well, which is told the target stage before LoadToSceneStage
 * is called.
 */
#include "client/heroes/growth/NSkillEnhanceManager.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/heroes/growth/NSceneSkillEnhanceRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

void NSkillEnhanceManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NSkillEnhanceManager>(this);
}

void NSkillEnhanceManager::Start() {
    NManagerBase::Start();
    NSession* session = NSession::sm_Session();
    m_SkillStoneType = NItemType::None;
    if (session) {
        SetCurrentStage(NSceneStage::SceneStage_SkillEnhance);
        const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
        const int skillIdx = session->m_SelectSkillIndex;
        if (hero && hero->CardData()) {
            // The stone follows the hero's attribute. Without a hero or its card data the type
            // stays None, and UpdateSkillStoneCount then answers 0 without asking the inventory.
            m_SkillStoneType = NDataManager::GetAttributeToItemType(hero->CardData()->m_Attribute);
            const NDataManager* data = NDataManager::sm_Instance.Get();
            m_SkillStoneData = data ? data->FindItemDataByType(m_SkillStoneType) : nullptr;
        }
        StartTask(UpdateScene(hero, skillIdx), "UpdateScene");
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NSkillEnhanceManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // Clears the reference only if it still points here, so a manager that woke later and took it
    // over stays registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSkillEnhanceManager::SetCurrentStage(NSceneStage /*curStage*/) {
    if (NSession* session = NSession::sm_Session()) {
        // The argument is ignored and this stage is recorded whatever is passed. The former stage
        // has to be read first, because the next call overwrites it.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_SkillEnhance);
        session->PushSceneStage(NSceneStage::SceneStage_SkillEnhance);
    }
}

std::int64_t NSkillEnhanceManager::UpdateSkillStoneCount() const {
    if (m_SkillStoneType == NItemType::None) {
        return 0;
    }
    return NItemInven::Instance().GetItemInstCountByType(m_SkillStoneType, 0);
}

int NSkillEnhanceManager::WornDevilCrystalGrade(const NCardInstance* card) {
    if (!card) {
        return 0;
    }
    const NItemInven::ItemPtr crystal =
        NItemInven::FindItemByEquipType(card->CardGuid(), NItemType::DevilCrystal);
    return crystal ? crystal->GetItemGrade() : 0;
}

eng::Task NSkillEnhanceManager::UpdateScene(std::shared_ptr<NCardInstance> cardInst, int skillIdx) {
    if (!cardInst) {
        eng::Log::Info("UpdateScene::cardInst is null");
        co_return;
    }
    // The wait gives the root screen time to register itself; if it has no instance after that
    // frame, nothing is filled.
    co_await eng::EndOfFrame();
    if (NSceneSkillEnhanceRootGui* root = NSceneSkillEnhanceRootGui::sm_Instance.Get()) {
        root->InitSkillEnhance(cardInst, skillIdx);
    }
}

void NSkillEnhanceManager::ChangeToPreSceneStage() {
    // Checked before the session is touched: a second tap during the fade would otherwise pop
    // another stage.
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->PopSceneStage());
        session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    }
    LoadToSceneStage();
}

void NSkillEnhanceManager::ChangeToLobby() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
    }
    LoadToSceneStage();
}
