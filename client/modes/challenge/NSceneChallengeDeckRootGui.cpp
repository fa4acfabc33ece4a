/*
 * Connects the league deck screen's buttons to the deck manager, which changes the scene and
 * stacks the sale and seal dialogs. The sale result goes through the hero manager instead. A
 * missing manager or unset prefab makes a click do nothing.
 */
#include "client/modes/challenge/NSceneChallengeDeckRootGui.h"

#include "client/heroes/NHeroManager.h"
#include "client/items/dialogs/NSellRewardGui.h"
#include "client/modes/challenge/NChallengeDeckManager.h"
#include "engine/core/SceneObject.h"

void NSceneChallengeDeckRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneChallengeDeckRootGui>(this);
}

void NSceneChallengeDeckRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Leaves the reference alone if another screen has taken it over since.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneChallengeDeckRootGui::OnClick_PreStage() {
    if (NChallengeDeckManager* deck = NChallengeDeckManager::sm_ChallengeDeckInst.Get()) {
        deck->ChangeToPreStage();
    }
}

void NSceneChallengeDeckRootGui::OnClick_OpenHeroSellDlg() {
    NChallengeDeckManager* deck = NChallengeDeckManager::sm_ChallengeDeckInst.Get();
    if (deck && m_HeroSellPrefab) {
        deck->PushDialog(m_HeroSellPrefab);
    }
}

void NSceneChallengeDeckRootGui::OnClick_OpenHeroSealDlg() {
    NChallengeDeckManager* deck = NChallengeDeckManager::sm_ChallengeDeckInst.Get();
    if (deck && m_HeroSealPrefab) {
        deck->PushDialog(m_HeroSealPrefab);
    }
}

void NSceneChallengeDeckRootGui::OpenSellRewardGui(std::int64_t oldGold, std::int64_t newGold) {
    NHeroManager* heroes = NHeroManager::sm_Instance.Get();
    if (!heroes || !m_HeroSellRewardGui) {
        return;
    }
    // The amounts can be handed over only after the push, since the result component sits on the
    // panel that the push creates.
    if (eng::SceneObject* panel = heroes->PushDialog(m_HeroSellRewardGui)) {
        if (NSellRewardGui* result = panel->GetComponent<NSellRewardGui>()) {
            result->UpdateSellItemResult(oldGold, newGold);
        }
    }
}
