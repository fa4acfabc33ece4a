#include "client/battle/NSceneGameRootGui.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NPlayer.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "engine/core/SceneObject.h"

void NSceneGameRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneGameRootGui>(this);
}

void NSceneGameRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneGameRootGui::EnableSkillGui(NPlayer* /*nPlayer*/, bool /*enableFalg*/) {}

eng::Task NSceneGameRootGui::SpawnDropGuiCo(float waitTime, eng::SceneObject* /*spawnObj*/,
                                            NPlayerStateInfo::NDeathSpawnType /*deathSpawnType*/) {
    co_await eng::Seconds(waitTime);
}

void NSceneGameRootGui::InitDeckInfoGuiAllPlayer() {
    for (const eng::Ref<NDeckInfoGui>& card : m_DeckInfoGuiList) {
        if (card) {
            card->Owner().SetActive(false);
        }
    }
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return;
    }
    for (std::size_t at = 0; at < m_DeckInfoGuiList.size(); ++at) {
        NDeckInfoGui* card = m_DeckInfoGuiList[at].Get();
        if (!card) {
            continue;
        }
        for (const NCardManager::RecordPtr& record : deck->m_PlayerList) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            if (unit && !unit->m_OwnerPlayer && record->m_DeckSlot == static_cast<int>(at) + 1) {
                card->SetAttachPlayer(unit);
                card->Owner().SetActive(true);
                break;
            }
        }
    }
}
