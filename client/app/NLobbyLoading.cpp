/*
 * Runs the loading step before the lobby in two phases. Registration gathers bundle tags and a
 * list of assets to preload, drawing on the user, the session, the troop inventory and the saved
 * configuration, and then starts the download. Once the download notification arrives, the
 * session's sub-stage becomes its target stage and the asset loader starts a task for it. The
 * session is checked for null in each phase, so without one the steps that need it are skipped.
 */
#include "client/app/NLobbyLoading.h"

#include "client/base/NConfigManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr GameLoad::LoadingType kLobbyLoadingBlock = GameLoad::LoadingType::Block;

}  // namespace

void NLobbyLoading::Start() {
    sm_Instance = this;
    NLoadingBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_LobbyLoading);
    }
}

void NLobbyLoading::OnDestroy() {
    NLoadingBase::OnDestroy();
    // Start of another instance may already have replaced the pointer, so it is reset only while
    // it still refers to this object.
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    SetIsCleanUpUnUsedResource(false);
}

void NLobbyLoading::RegistLoad() {
    NLoadingBase::RegistLoad();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (NSession* session = NSession::sm_Session()) {
        if (user) {
            // The lobby scene follows the guild level of zero guild points, which is level 1 on every
            // guild level curve (its level-2 threshold is above 0).
            std::string lobbyScene = eng::TextFormat::Format("sceneLobbyLv{0}", 1);
            AddTagOnce(m_DownLoadBundleTag, lobbyScene);
            AddTagOnce(m_LoadBundleTag, lobbyScene);
            AddTagOnce(m_LoadBundleTag, "Tutorial");
        }
        // The heroes of the deck the player comes from: their bundles are collected.
        TroopType troopType = session->GetPreStageTroopType(0);
        // These heroes only contribute bundle tags and get no preload here; a card without a data
        // row is passed over silently.
        for (const auto& card :
             NCardTroopInven::TroopDic().GetDeckCardArray(troopType, NCardTroopInven::SelectedTroopsNo())) {
            if (std::shared_ptr<const NCardData> row = FindCardData(card->CardIndex())) {
                AddLoadBundleTagOfPath(HeroModelPath(*card, *row));
            }
        }
    }
    RegistAttendanceLoad();
    // The base troop of the saved last deck is what the lobby shows: its models are loaded and kept.
    int lastDeck = NConfigManager::LastDeck();
    // A saved deck number of 0 is read as deck 1, while a saved 3 stays 3.
    for (const auto& card :
         NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base, lastDeck == 0 ? 1 : lastDeck)) {
        std::shared_ptr<const NCardData> row = FindCardData(card->CardIndex());
        if (!row) {
            eng::Log::Error("NLobbyLoading::OnPre_Load index: " + std::to_string(card->CardIndex()) +
                            "find failed.");
            // One unknown card costs only its own model and mount images; the rest of the deck
            // still loads.
            continue;
        }
        AddPreload(HeroModelPath(*card, *row), true, true, GameLoad::CachingType::UseKeep,
                   kLobbyLoadingBlock);
        AddMountImagePreloads(*card, GameLoad::CachingType::UseKeep, kLobbyLoadingBlock);
    }
    PreloadAttendanceHeroes();
    for (const char* screen : kLobbyScreens) {
        AddPreload(screen, false, true, GameLoad::CachingType::Immortality, kLobbyLoadingBlock);
    }
    if (user && user->m_Invade_history) {
        AddPreload(kInvadeNotifyPath, false, true, GameLoad::CachingType::Mortality_LoadStep,
                   kLobbyLoadingBlock);
        AddPreload(kLobbyInvadeEffectPath, true, true, GameLoad::CachingType::Mortality_LoadStep,
                   kLobbyLoadingBlock);
    }
    // Comes last so that the tags and preloads registered above are in place when the download
    // starts.
    StartDownloadAndLoad();
}

void NLobbyLoading::OnNotify_OnDownLoadBundle() {
    NSession* session = NSession::sm_Session();
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!session || !loader) {
        return;
    }
    // The target stage must be set first, because the next line reads it back as the argument for
    // the load task.
    session->SetToSceneStage(session->ToSubSceneStage());
    loader->StartTask(loader->OnPre_Load(session->ToSceneStage(), ""), "OnPre_Load");
}
