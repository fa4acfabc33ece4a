/*
 * Fetches card models and object templates through the asset loader and forwards a few screen
 * events to static hooks. A model request either finds its template cached and reports the end at
 * once, or becomes a task on the loader that reports the end later. Both roads finish in
 * OnEndInstanceAssetLoad, so a caller must be ready for that call before
 * StartInstanceAssetModelLoading has returned. Loaded templates arrive through callbacks that
 * write into locals of the waiting coroutine.
 */
#include "client/app/NApplication.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

// Resource paths are ASCII; the loader's keys are compared in lower case.
std::string LowerAscii(std::string text) {
    // Taking each byte as unsigned keeps values above 127 out of the letter range, so they pass
    // unchanged; 'A' (65) becomes 'a' (97).
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return text;
}

// Cuts at the last separator of either kind, then at the last dot: "a/b\c.d.e" gives "c.d". A name
// without a dot comes back whole.
std::string FileNameWithoutExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void AddOnce(std::vector<std::string>& list, const std::string& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

}  // namespace

void NManagerBase::OnProcess_ItemListAll() {
    sm_OnItemListAll.Run();
}

void NManagerBase::OnProcess_PvpDeckIn() {
    sm_OnPvpDeckIn.Run();
}

void NManagerBase::OnNotifyItemEquip() {
    sm_OnItemEquipAsked.Run();
}

void NManagerBase::StartInstanceAssetModelLoading(const NCardData& cardData, int costumeIdx,
                                                  bool isSuccessor) {
    // An unset query counts as false, since the && stops before calling it.
    std::string path =
        LowerAscii(cardData.GetModelPath(sm_IsGameModelQuery && sm_IsGameModelQuery(), isSuccessor));
    if (costumeIdx > 0) {
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            if (auto costume = data->FindCostumeData(costumeIdx)) {
                path = costume->GetModelPath();
            }
        }
    }
    // With the template cached no task starts and neither list grows.
    if (AssetLoader::GetCaching<NObjectTemplate>(path)) {
        OnEndInstanceAssetLoad();
        return;
    }
    const std::string tag = FileNameWithoutExtension(path);
    // The member lists collect each path and tag once over all requests, while the task below
    // receives just this one pair.
    AddOnce(m_LoadPathList, path);
    AddOnce(m_LoadTagList, tag);
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        loader->StartTask(StartInstanceAssetLoading({tag}, {path}), "StartInstanceAssetLoading");
    }
}

eng::Task NManagerBase::StartInstanceAssetLoading(std::vector<std::string> tagList,
                                                  std::vector<std::string> loadPathList) {
    // The task runs on the loader, which outlives this screen: ask after each load whether it still exists.
    eng::Ref<NManagerBase> self(this);
    std::shared_ptr<const NObjectTemplate> kept;
    for (const std::string& path : loadPathList) {
        // The callback writes into a local of this coroutine, which stays alive across the
        // co_await because it sits in the coroutine's frame.
        std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
            [&kept](std::shared_ptr<const NObjectTemplate> loaded) { kept = std::move(loaded); };
        // Looked up again for each path, since the loader may have gone while the last load was
        // awaited. Leaving the loop still reaches the end report below.
        AssetLoader* loader = AssetLoader::sm_Instance.Get();
        if (!loader) {
            break;
        }
        co_await loader->Load_Asset<NObjectTemplate>(path, keep, false, true,
                                                     GameLoad::CachingType::Mortality_LoadStep);
    }
    (void)tagList;
    if (NManagerBase* manager = self.Get()) {
        manager->OnEndInstanceAssetLoad();
    }
    AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::None);
}

void NManagerBase::QuitApp() {
    NApplication::AppQuit();
}

// The path is taken by value: the coroutine still reads it after suspending, when a caller's
// string could be gone.
eng::Task NManagerBase::SpawnObjectCo(std::string spawnPath) {
    std::shared_ptr<const NObjectTemplate> found;
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
            [&found](std::shared_ptr<const NObjectTemplate> loaded) { found = std::move(loaded); };
        co_await loader->Load_Asset<NObjectTemplate>(spawnPath, keep, false, true,
                                                     GameLoad::CachingType::Mortality_LoadStep);
    }
    // A missing loader and a load that delivered nothing both leave this null and end in the
    // warning.
    if (found) {
        found->Instantiate();
    } else {
        eng::Log::Warning("SpawnObjectCo:: cant find " + spawnPath);
    }
    co_await eng::NextFrame{};
}
