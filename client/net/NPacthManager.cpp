#include "client/net/NPacthManager.h"

#include "client/app/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/NSession.h"
#include "client/resources/AssetLoader.h"

void NPacthManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NPacthManager>(this);
}

void NPacthManager::Start() {
    NManagerBase::Start();
    SetCurrentStage(NSceneStage::SceneStage_Patch);
    // This scene downloads no bundles of its own yet: they are as ready as they will be.
    OnNotify_OnDownLoadBundle();
}

void NPacthManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPacthManager::OnNotify_OnDownLoadBundle() {
    StartTask(LoadDataAndEnterTitle(false));
}

void NPacthManager::RetryLoadData() {
    StartTask(LoadDataAndEnterTitle(true));
}

std::string NPacthManager::LoadFailureText(const std::vector<std::string>& failures) {
    // A broken bundle can fail every table: the box names a few and counts the rest.
    constexpr std::size_t kShown = 3;
    std::string text = NUtil::Localize("Message_Table_Load_Failed");
    for (std::size_t i = 0; i < failures.size() && i < kShown; ++i) {
        text += "\n" + failures[i];
    }
    if (failures.size() > kShown) {
        text += "\n(+" + std::to_string(failures.size() - kShown) + ")";
    }
    return text;
}

eng::Task NPacthManager::LoadDataAndEnterTitle(bool reload) {
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (reload || !NDataManager::sm_LoadedComplete) {
            // The load runs on the table manager, which outlives this scene.
            data->StartTask(data->LoadDataCo());
        }
    }
    while (!NDataManager::sm_LoadedComplete) {
        co_await eng::EndOfFrame{};
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data && data->HasLoadFailures()) {
        // The title would run on empty tables: the player sees what failed and loads again.
        std::string text = LoadFailureText(data->LoadFailures());
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text,
                                      NUtil::Localize("Label_Retry"), this, "RetryLoadData");
        co_return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Title);
    }
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        loader->StartTask(loader->OnPre_Load(NSceneStage::SceneStage_Title, std::string()));
    } else {
        LoadToSceneStage();
    }
}
