/*
 * Fills a row of card slots, and the arrows between them, from the heroes the chain's manager
 * holds. Start has the manager build the scene, and SpawnCardEnd reads the manager's card list, so
 * it shows what has been built by the time it is called.
 */
#include "client/items/books/NSceneEvolutionDetailRootGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/items/books/NSceneEvolutionDetailManager.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"

void NSceneEvolutionDetailRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneEvolutionDetailRootGui>(this);
}

void NSceneEvolutionDetailRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (NSceneEvolutionDetailManager* manager = NSceneEvolutionDetailManager::sm_Instance.Get()) {
        manager->BuildScene();
    }
}

void NSceneEvolutionDetailRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Clears the shared pointer only while it still names this screen, so a newer one that has
    // taken it over stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneEvolutionDetailRootGui::SpawnCardEnd() {
    const NSceneEvolutionDetailManager* manager = NSceneEvolutionDetailManager::sm_Instance.Get();
    if (!manager) {
        return;
    }
    int shown = 0;
    for (std::size_t j = 0; j < m_UpdateCardInfos.size(); ++j) {
        NUpdateCardInstInfo* card = m_UpdateCardInfos[j].Get();
        if (!card) {
            continue;
        }
        // The manager's list has three entries, so a fourth slot gets no hero and is hidden like
        // an empty one.
        const std::shared_ptr<NCardInstance> hero = j < 3 ? manager->CardInstList()[j] : nullptr;
        if (hero) {
            card->SetCard_Inst(hero);
            card->Owner().SetActive(true);
            ++shown;
        } else {
            card->Owner().SetActive(false);
        }
    }
    // Arrows go by count: three heroes switch on arrows 0 and 1. With no hero the limit is -1,
    // which is why the index is compared as a signed int.
    for (std::size_t j = 0; j < m_SpNext.size(); ++j) {
        if (eng::SceneObject* arrow = m_SpNext[j].Get()) {
            arrow->SetActive(static_cast<int>(j) < shown - 1);
        }
    }
}

void NSceneEvolutionDetailRootGui::ChangePrepScene() {
    if (NSceneEvolutionDetailManager* manager = NSceneEvolutionDetailManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}
