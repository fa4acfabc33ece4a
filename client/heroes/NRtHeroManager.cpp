#include "client/heroes/NRtHeroManager.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/model/NCardTroopInven.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <utility>

void NRtHeroManager::Awake() {
    NHeroManager::Awake();
    sm_RtInstance = eng::Ref<NRtHeroManager>(this);
}

void NRtHeroManager::OnDestroy() {
    NHeroManager::OnDestroy();
    if (sm_RtInstance.Get() == this) {
        sm_RtInstance.Reset();
    }
}

NPlayerSelectGui* NRtHeroManager::CreatePlayerSelectGui(int deckSlot, std::shared_ptr<NCardInstance> hero,
                                                        eng::SceneObject* followed) {
    auto* target = eng::SceneObject::Create("PlayerSelectGui", &Owner())->AddComponent<NPlayerSelectGui>();
    target->SetDeckSlot(deckSlot);
    target->SetSendCardInst(std::move(hero));
    target->m_AttachObj = eng::Ref<eng::SceneObject>(followed);
    m_PlayerSelectGuiList.emplace_back(target);
    return target;
}

void NRtHeroManager::SetActivePlayerSelectGui(bool active) {
    for (const eng::Ref<NPlayerSelectGui>& target : m_PlayerSelectGuiList) {
        if (NPlayerSelectGui* gui = target.Get()) {
            gui->Owner().SetActive(active);
        }
    }
}

void NRtHeroManager::SetDeckEditMode(bool editMode) {
    m_DeckEditMode = editMode;
    if (NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live()) {
        root->ShowDeckEdit(editMode);
    }
    if (!editMode) {
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            deck->ClearTroopInGuiList();
        }
    }
}

void NRtHeroManager::UpdateDeckAbility() {
    for (const eng::Ref<NPlayer>& figure : m_PlayerList) {
        NPlayer* player = figure.Get();
        if (player && player->Owner().ActiveInHierarchy()) {
            player->BuildPlayerAbility();
        }
    }
    if (NPlayer* detail = PlayerDetail()) {
        detail->BuildPlayerAbility();
    }
}

void NRtHeroManager::UpdateDetailPlayer() {
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->BuildDetailGui();
    }
    if (m_DetailMode) {
        SetCameraForDirectDetail();
    }
}

void NRtHeroManager::RebuildWearer(const NCardInstance& hero, const NItemInstance* removed) {
    NPlayer* detail = PlayerDetail();
    if (!detail || !detail->m_Ability) {
        return;
    }
    for (NPlayer* figure : {detail, FindPlayer(hero.Card_Seq())}) {
        NAbilityBase* ability = figure ? figure->m_Ability.Get() : nullptr;
        if (!ability) {
            continue;
        }
        if (removed) {
            ability->UnEquipBuff(removed);
            ability->FlushBuffInst();
        }
        ability->BuildAbility(&hero);
    }
}

void NRtHeroManager::RebuildSelectedHero() {
    if (const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst()) {
        RebuildWearer(*hero, nullptr);
    }
}

eng::Task NRtHeroManager::RandomLevelPresent(std::shared_ptr<NCardInstance> cardInst, int afterExp) {
    if (!cardInst) {
        co_return;
    }
    NPopupNoTouchBox::OpenPopupNoTouchBox(false);
    // The random-level cut-scene belongs to the detail figure's model, which carries none here.
    co_await eng::Seconds(1.0f);
    // The result dialog that shows the values before and after is the grade screens'; the experience it
    // sets is set here, so that the hero does not keep its old level until the next full read.
    cardInst->SetCardExp(afterExp);
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->UpdateGui();
    }
    if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
        list->UpdateCharCardGui(std::to_string(cardInst->Card_Seq()));
    }
    if (NHeroDetailInfoGui* pane = NHeroDetailInfoGui::sm_Instance.Get()) {
        pane->UpdateDetailAbility();
    }
    NPopupNoTouchBox::ClosePopupNoTouchBox();
}

void NRtHeroManager::FadeDeckModel(bool fade, float /*fadeTime*/) {
    SetActivePlayerSelectGui(!fade);
}

void NRtHeroManager::SpawnPlayerDetail(std::shared_ptr<NCardInstance> /*cardInst*/) {}

void NRtHeroManager::SetHeroDeckCollision(bool /*collision*/) {}
