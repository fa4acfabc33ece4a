// The display manager's refreshes of the shown heroes: their stats after a change of what they wear or of
// the title hero, and the random level step's presentation.
#include "client/battle/NPlayerHeadUpGui.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NRandomLevelResultDlg.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <string>

// Each listed figure and the detail figure go through the same test, so an empty reference, a
// figure without a card or one that is switched off is passed over and keeps the abilities it had.
void NRtHeroManager::UpdateDeckAbility() {
    const auto rebuild = [](NPlayer* player) {
        if (player && player->CardInst() && player->IsActiveAndEnabled()) {
            player->BuildPlayerAbility();
        }
    };
    for (const eng::Ref<NPlayer>& model : m_PlayerList) {
        rebuild(model.Get());
    }
    rebuild(PlayerDetail());
}

// The same hero can stand in the deck and in the detail view at once, so both figures are rebuilt
// from the one card. The detail figure is the precondition: without it, or without its ability,
// the deck figure is left alone too. A hero with no deck figure just skips that turn of the loop.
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
        // The item's buffs come off and are flushed before BuildAbility, so the rebuild does not
        // start with them still attached. A null item means there is nothing to take off and leads
        // straight to the rebuild.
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

eng::Task NRtHeroManager::RandomLevelPresent(std::shared_ptr<NCardInstance> cardInst, int afterExp,
                                             int beforeExp) {
    if (!cardInst) {
        co_return;
    }
    NPopupNoTouchBox::OpenPopupNoTouchBox(false);
    // The cover goes also when the task is stopped half way (the scene left during the wait).
    struct CoverGuard {
        ~CoverGuard() {
            eng::Log::Info("ClosePopupNoTouchBox - RandomLevelPresent");
            NPopupNoTouchBox::ClosePopupNoTouchBox();
        }
    } cover;
    NPlayer* detail = PlayerDetail();
    if (NCinemaHandle* cine = detail ? detail->m_CineHandle.Get() : nullptr;
        cine && !m_cineRandomLevelUp.empty()) {
        cine->PlayCine(m_cineRandomLevelUp, eng::Vector3{1.0f}, 1.0f, false, false);
    }
    // The hero took its new experience with the answer; the second only paces the presentation.
    co_await eng::Seconds(1.0f);
    // An empty dialog path skips just the result dialog; the refreshes below still run.
    if (eng::SceneObject* shown =
            m_RandLevelDlgPath.empty()
                ? nullptr
                : PushDialog(m_RandLevelDlgPath, GameLoad::CachingType::Mortality_LoadStep)) {
        // The order turns round here: this task receives the experience after the step first,
        // while the dialog is given the value before it first. Both are plain ints, so a swap
        // would compile unnoticed.
        if (auto* result = shown->GetComponent<NRandomLevelResultDlg>()) {
            result->UpdateRandomLevelResultDlg(cardInst, beforeExp, afterExp);
        }
    }
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->UpdateGui();
    }
    if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
        list->UpdateCharCardGui(std::to_string(cardInst->Card_Seq()));
    }
    if (NHeroDetailInfoGui* pane = NHeroDetailInfoGui::sm_Instance.Get()) {
        pane->UpdateDetailAbility();
    }
    // The list holds references that may have gone empty during the wait, hence the test on each
    // label.
    for (const eng::Ref<NPlayerHeadUpGui>& label : m_PlayerHeadUpCampGuiList) {
        if (NPlayerHeadUpGui* live = label.Get()) {
            live->UpdatePlayerInfo();
        }
    }
}
