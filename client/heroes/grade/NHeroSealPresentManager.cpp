/*
 * Presents one hero, the one whose guid the session holds, with an optional effect at its
 * position. Start builds the hero first and then starts SealPresentBegin, which waits out the
 * frame before it poses the hero and places the effect. SealPresentEnd hides the hero, and
 * ChangeToHero leaves for the hero stage.
 */
#include "client/heroes/grade/NHeroSealPresentManager.h"

#include "client/base/NSceneStage.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void NHeroSealPresentManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroSealPresentManager>(this);
}

void NHeroSealPresentManager::Start() {
    NManagerBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        // The way on is fixed to the hero stage, whichever stage led here.
        session->SetToSceneStage(NSceneStage::SceneStage_Hero);
        session->SetCurrentStage(NSceneStage::SceneStage_SealPresent);
        session->PushSceneStage(NSceneStage::SceneStage_SealPresent);
    }
    UpdatePlayerList();
    StartTask(SealPresentBegin(), "SealPresentBegin");
}

void NHeroSealPresentManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroSealPresentManager::UpdatePlayerList() {
    NPlayer* player = m_Player.Get();
    const NSession* session = NSession::sm_Session();
    if (!player || !session) {
        return;
    }
    // The hero is looked up in the player's collection. If the guid is not found there, the figure
    // stays as it was and the scene still runs.
    const NTroopDic::CardPtr hero =
        NCardTroopInven::TroopDic().FindCardInst(std::string_view(session->SelectCardGuid()));
    if (!hero) {
        return;
    }
    player->BuildPlayer(hero, false, nullptr, false);
    if (NAbilityBase* ability = player->m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (NAiBase* ai = player->m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
}

eng::Task NHeroSealPresentManager::SealPresentBegin() {
    // The player is fetched after this wait, not before, so that a pointer taken earlier is not
    // carried across the suspension.
    co_await eng::EndOfFrame{};
    NPlayer* player = m_Player.Get();
    if (NAiBase* ai = player ? player->m_Ai.Get() : nullptr) {
        ai->AniState_Stand(1);
    }
    // An empty path skips the loader and takes the same way out as a failed load. The empty
    // pointer is typed so that both branches of the choice agree.
    const auto effect = m_SealPreFabEffPath.empty()
                            ? std::shared_ptr<const NObjectTemplate>()
                            : AssetLoader::LoadAsset<NObjectTemplate>(
                                  m_SealPreFabEffPath, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!effect) {
        // The scene goes on without its effect.
        eng::Log::Info("NHeroSealPresentManager::SealPresentBegin find {}", m_SealPreFabEffPath);
        co_return;
    }
    if (eng::SceneObject* made = effect->Instantiate()) {
        // Without a player the effect appears at the origin.
        made->SetPosition(player ? player->Owner().Position() : eng::Vector3(0.0f));
    }
}

void NHeroSealPresentManager::SealPresentEnd() {
    if (NPlayer* player = m_Player.Get()) {
        // Hides the figure but keeps it, so m_Player still refers to it.
        player->Owner().SetActive(false);
    }
}

void NHeroSealPresentManager::ChangeToHero() {
    if (NSession* session = NSession::sm_Session()) {
        // Start has set the same target; setting it again makes the load independent of any change
        // to it in between.
        session->SetToSceneStage(NSceneStage::SceneStage_Hero);
    }
    LoadToSceneStage();
}
