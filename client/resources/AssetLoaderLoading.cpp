/*
 * Runs the loading scene's bundle work as a coroutine: unload, clean up, download and load, then
 * notify the scene.
 */
#include "client/resources/AssetLoader.h"
#include "client/resources/NLoadingBase.h"

eng::Task AssetLoader::StartDownloadAndLoad() {
    NLoadingBase* scene = NLoadingBase::sm_Instance.Get();
    if (!scene) {
        co_return;
    }
    // Copied, because the scene that owns these lists may be gone before the awaited load has
    // finished with them.
    std::vector<std::string> downloadTags = scene->m_DownLoadBundleTag;
    std::vector<std::string> collectTags = scene->m_LoadBundleTag;
    if (!scene->m_UnLoadBundleTag.empty()) {
        UnloadBundles(scene->m_UnLoadBundleTag, true);
    }
    if (scene->CleanUpUnUsedResource()) {
        // A missing usage list goes on as null, which keeps it distinct from an empty list.
        std::optional<std::vector<std::string>> used = GetUsageList();
        ClearUnUsedResource(used ? &*used : nullptr);
    }
    if (UseBundleSystem()) {
        co_await DownloadAndLoadBundles(std::move(downloadTags), std::move(collectTags));
    }
    // The scene may have ended while the bundles came in.
    if (NLoadingBase* alive = NLoadingBase::sm_Instance.Get()) {
        alive->OnNotify_OnDownLoadBundle();
    }
}
