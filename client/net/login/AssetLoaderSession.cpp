// The loader's operations that reach the loading scene and its screen, which read the session and so sit
// above the loader: the hand-over to the live loading scene and the download advert on its screen.
#include "client/resources/AssetLoader.h"
#include "client/net/login/NLoadingBase.h"
#include "client/resources/NObjectTemplate.h"
#include "client/net/login/NSceneLoadingRootGui.h"

eng::Task AssetLoader::StartDownloadAndLoad() {
    NLoadingBase* scene = NLoadingBase::sm_Instance.Get();
    if (!scene) {
        co_return;
    }
    std::vector<std::string> downloadTags = scene->m_DownLoadBundleTag;
    std::vector<std::string> collectTags = scene->m_LoadBundleTag;
    if (!scene->m_UnLoadBundleTag.empty()) {
        UnloadBundles(scene->m_UnLoadBundleTag, true);
    }
    std::optional<std::vector<std::string>> used = GetUsageList();
    if (scene->CleanUpUnUsedResource()) {
        ClearUnUsedResource(used ? &*used : nullptr);
    }
    if (UseBundleSystem()) {
        // Named, not a conditional's temporary: a temporary beside co_await is not kept safely.
        std::vector<std::string> usedKeys;
        if (used) {
            usedKeys = std::move(*used);
        }
        co_await DownloadAndLoadBundles(std::move(downloadTags), std::move(collectTags), std::move(usedKeys));
    }
    // The scene may have ended while the bundles came in.
    if (NLoadingBase* alive = NLoadingBase::sm_Instance.Get()) {
        alive->OnNotify_OnDownLoadBundle();
    }
}

void AssetLoader::PlaceDownloadAdvert() {
    NSceneLoadingRootGui* screen = NSceneLoadingRootGui::sm_Instance.Get();
    if (!screen || screen->AdvObj()) {
        return;
    }
    if (std::shared_ptr<const NObjectTemplate> advert = LoadAsset<NObjectTemplate>(
            kDownloadAdvertPath, true, GameLoad::CachingType::Mortality_LoadStep)) {
        screen->SetAd(*advert);
    }
}
