// The operations of AssetLoader that ask or read the session: the class is below the session (client/resources),
// so they are defined here, where the session is known.
#include "client/resources/AssetLoader.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/BundleLoadAssetOperation.h"
#include "client/resources/BundleLoadLevelOperation.h"
#include "client/resources/LoadLevelOperation.h"
#include "client/resources/NBundleRegistry.h"
#include "client/resources/ResourcesLoadAssetOperation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/AsciiCase.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cctype>

// A scene that cannot be found must not leave the fade covering the screen: once the fade-out has
// finished it fades back in on the screen that asked, and the session forgets the target.
eng::Task AssetLoader::RecoverFromMissingSceneCo() {
    co_await eng::Until([] {
        NScreenFadeGui* fade = NScreenFadeGui::sm_Instance.Get();
        return !(fade && fade->FadeType() == NScreenFadeGui::NFadeType::NFadeType_Out && !fade->IsDone());
    });
    NScreenFadeGui::StartScreenFadeGuiIn();
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->CurrentStage());
    }
}

eng::Task AssetLoader::OnPre_Load(NSceneStage nextStage, std::string scenePath) {
    m_IsPreLoading = true;
    bool async = NConstantsCS::USE_ASYNC_SCENE_LOAD;
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetAsyncLoad(async);
    }
    std::string battlePath;
    if (nextStage == NSceneStage::SceneStage_Game) {
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        if (stage) {
            battlePath = stage->TryGameData().StageScenePath();
        }
        if (battlePath.empty()) {
            // Without an attempt, its stage row or a battle scene that row names there is no battle to enter:
            // the loading scene must not wait for one, so the player goes back to the lobby, told so.
            const std::shared_ptr<const NStageData> row = stage ? stage->TryGameData().TryStageData() : nullptr;
            if (row) {
                eng::Log::Error("Stage row {}: stagePathList names no battle scene the string table holds; back "
                                "to the lobby",
                                row->m_StageIndex);
            } else {
                eng::Log::Error("AssetLoader::OnPre_Load - no stage row for the battle, back to the lobby");
            }
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("ERROR_STAGE_DATA_ERROR"), nullptr, "");
            m_PreloadObject.clear();
            m_PoolingList.clear();
            m_IsPreLoading = false;
            if (NSession* session = NSession::sm_Session()) {
                session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
            }
            NManagerBase::ChangeStage(NSceneStage::SceneStage_Lobby);
            co_return;
        }
    }
    if (async) {
        if (nextStage == NSceneStage::SceneStage_None) {
            LoadLevel(scenePath, false, true);
        } else if (nextStage == NSceneStage::SceneStage_Game) {
            LoadLevel(battlePath, false, true);
        } else {
            NManagerBase::ChangeStage(nextStage);
        }
    }
    co_await PreLoad_ResCo(GameLoad::LoadAndDownloadStep::PreloadObject);
    co_await PreLoad_PoolingCo();
    NScreenFadeGui::StartScreenFadeGuiOut(scenePath);
    m_IsPreLoading = false;
    co_await eng::NextFrame{};
}
