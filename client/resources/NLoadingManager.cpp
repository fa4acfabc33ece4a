/*
 * Gathers what the battle scene needs and hands over to it. RegistLoad reads the stage attempt
 * held by NStageInstance, turns its heroes, the player's deck and the battle scene into bundle
 * tags, preloads and pool entries, and starts the download last. OnNotify_OnDownLoadBundle is the
 * hand-over: it points the session at the game stage and starts the asset loader's pre-load task.
 * When the attempt has no stage row, RegistLoad calls that hand-over itself and starts no
 * download.
 */
#include "client/resources/NLoadingManager.h"

#include "client/battle/NStageInstance.h"
#include "client/data/NCardData.h"
#include "client/data/NStageData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"

#include <filesystem>

namespace {

constexpr GameLoad::LoadingType kBlock = GameLoad::LoadingType::Block;

}  // namespace

void NLoadingManager::Awake() {
    NLoadingBase::Awake();
    sm_Instance = this;
}

void NLoadingManager::Start() {
    NLoadingBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_GameLoading);
    }
}

void NLoadingManager::OnDestroy() {
    // Clears the reference only while it still names this object, so a manager that woke later
    // keeps its own registration.
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    NLoadingBase::OnDestroy();
}

void NLoadingManager::RegistLoad() {
    NLoadingBase::RegistLoad();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Either pointer may be null from here on. A non-null stageData implies a non-null attempt,
    // which the scene path below relies on.
    NTryGameData* attempt = stage ? &stage->TryGameData() : nullptr;
    const NStageData* stageData = attempt ? attempt->TryStageData().get() : nullptr;
    if (attempt) {
        if (attempt->m_RewardCardIndexList) {
            for (std::uint32_t cardIndex : *attempt->m_RewardCardIndexList) {
                if (std::shared_ptr<const NCardData> row = FindCardData(cardIndex)) {
                    AddLoadBundleTagOfPath(row->GetModelPath(false, false));
                }
            }
            // The reward list is used up here, so a second pass over the same attempt tags no
            // reward heroes; the drop info stays in place.
            attempt->m_RewardCardIndexList.reset();
        }
        if (attempt->m_DropInfo) {
            for (int cardIndex : attempt->m_DropInfo->m_DropCardList) {
                // Drop entries are signed. Zero and negative ones are skipped before the cast,
                // which would turn -1 into card index 4294967295.
                std::shared_ptr<const NCardData> row =
                    cardIndex > 0 ? FindCardData(static_cast<std::uint32_t>(cardIndex)) : nullptr;
                if (row) {
                    std::string path = row->GetModelPath(false, false);
                    AddLoadBundleTagOfPath(path);
                    AddPreload(path, true, true, GameLoad::CachingType::Mortality_LoadStep, kBlock);
                }
            }
        }
    }
    // Runs before the stage check, so the deck is registered even when no stage row exists.
    MyDeckRegist(stageData);
    if (!stageData) {
        // Nothing to download for no stage: the hand-over finds no battle scene and goes back to the lobby
        // with its error, rather than leaving the loading scene waiting.
        eng::Log::Error("NLoadingManager::RegistLoad - no stage attempt or stage row");
        OnNotify_OnDownLoadBundle();
        return;
    }
    // The tag is the scene's file name without folders or extension: "a/b/sceneX.unity" gives
    // "sceneX".
    std::string sceneTag =
        std::filesystem::path(stageData->GetStageScenePath(attempt->m_RandStageIdx)).stem().string();
    if (!sceneTag.empty()) {
        AddTagOnce(m_DownLoadBundleTag, sceneTag);
        AddTagOnce(m_LoadBundleTag, sceneTag);
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && user->IsForceTutorial()) {
        AddTagOnce(m_LoadBundleTag, "Tutorial");
    }
    StartDownloadAndLoad();
}

void NLoadingManager::MyDeckRegist(const NStageData*) {
    // The stage's own deck type needs its game mode, which its row does not carry yet: the base troop.
    for (const auto& card : NCardTroopInven::TroopDic().GetDeckCardArray(
             TroopType::Troop_Base, NCardTroopInven::SelectedTroopsNo())) {
        std::shared_ptr<const NCardData> row = FindCardData(card->CardIndex());
        if (!row) {
            continue;
        }
        // This path depends on the card as well as its row, while RegistCardSkill derives its own
        // from the row alone. This one is tagged and pooled, that one tagged and preloaded.
        std::string path = HeroModelPath(*card, *row);
        AddLoadBundleTagOfPath(path);
        RegistCardSkill(row.get(), true, true, false);
        RegistCardTranscend(*card);
        AddPooling(path);
    }
}

void NLoadingManager::RegistCardSkill(const NCardData* cardData, bool, bool isGameModel, bool isSuccessor) {
    if (!cardData) {
        return;
    }
    std::string path = cardData->GetModelPath(isGameModel, isSuccessor);
    AddLoadBundleTagOfPath(path);
    AddPreload(path, true, true, GameLoad::CachingType::UseKeep, kBlock);
}

void NLoadingManager::RegistCardTranscend(const NCardInstance& cardInst) {
    // Zero means not transcended. The effect path is shared, so three transcended heroes ask for
    // the same preload three times.
    if (cardInst.m_NetCardInfo.card_transcendence != 0) {
        AddPreload(kTranscendEffectPath, true, true, GameLoad::CachingType::UseKeep, kBlock);
    }
}

void NLoadingManager::OnNotify_OnDownLoadBundle() {
    NSession* session = NSession::sm_Session();
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    // Checked before the session is touched: with no loader to carry out the move, its target
    // stages stay as they were.
    if (!loader) {
        return;
    }
    if (session) {
        session->SetToSceneStage(NSceneStage::SceneStage_Game);
        session->SetToSubSceneStage(NSceneStage::SceneStage_Game);
    }
    loader->StartTask(loader->OnPre_Load(NSceneStage::SceneStage_Game, ""), "OnPre_Load");
}
