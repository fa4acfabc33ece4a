#include "client/heroes/NHeroManager.h"

#include "client/battle/units/NPlayer.h"
#include "client/heroes/NHeroDeckAbilityGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/NSession.h"
#include "engine/core/Time.h"

#include <algorithm>

void NHeroManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroManager>(this);
}

void NHeroManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroManager::SetSpawnDeckList(NTroopsNo troopsNo, std::uint8_t /*deck_slot_pos*/) {
    // The troop that stands in the scene is the one a troop-in marker places into.
    m_SpawnTroopsNo = troopsNo;
}

void NHeroManager::SetEmotionSignal() {
    m_EmotionSignal = true;
    m_EmotionSignalFrame = eng::Time::FrameCount();
}

void NHeroManager::Update() {
    NManagerBase::Update();
    if (m_EmotionSignal && eng::Time::FrameCount() > m_EmotionSignalFrame) {
        m_EmotionSignal = false;
        NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
        if (NHeroDeckAbilityGui* ability = root ? root->m_HeroDeckAbilityGui.Get() : nullptr) {
            ability->UpdateHeroDeckAbilityGui(GetTroopType(), true);
        }
    }
}

NPlayer* NHeroManager::FindPlayer(std::uint64_t seq) const {
    for (const eng::Ref<NPlayer>& figure : m_PlayerList) {
        NPlayer* player = figure.Get();
        if (player && player->CardInst() && player->CardInst()->Card_Seq() == seq) {
            return player;
        }
    }
    return nullptr;
}

const std::vector<eng::Ref<eng::SceneObject>>* NHeroManager::GetCampObjList(NFormationType formation) const {
    const int index = std::max(static_cast<int>(formation) - 1, 0);
    if (index >= static_cast<int>(m_CampObjList.size())) {
        return nullptr;
    }
    return &m_CampObjList[static_cast<std::size_t>(index)];
}

void NHeroManager::SetHeroDetailCamera(bool /*detailCam*/, bool /*backUpCam*/) {}

void NHeroManager::Start() {
    NManagerBase::Start();
    StartTask(OpenHeroDetailMode(), "OpenHeroDetailMode");
}

eng::Task NHeroManager::OpenHeroDetailMode() {
    co_await eng::EndOfFrame();
    NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    if (!root) {
        co_return;
    }
    const NSession* session = NSession::Existing();
    if (session && session->SessionAction() == NSessionAction::SessionAction_HeroDetail) {
        root->SetHeroDetailMode(NHeroDetailMode::Detail, true, false);
    } else {
        root->SetHeroDetailMode(NHeroDetailMode::Deck, false, false);
    }
}

void NHeroManager::OnEndInstanceAssetLoad() {
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->BuildDetailGui();
    }
}
