/*
 * Passes the bundle source interface on to AssetLoader and keeps no state of its own. Questions
 * about the manifest and loaded bundles, and releases, go to AssetLoader's static members;
 * retaining, collecting and the per-frame update need the live loader and do nothing without one.
 */
#include "client/resources/NBundleRegistry.h"

#include "client/resources/AssetLoader.h"

#include <algorithm>

NBundleRegistry& NBundleRegistry::Instance() {
    static NBundleRegistry registry;
    return registry;
}

bool NBundleRegistry::HasManifest() const {
    return AssetLoader::m_Manifest.has_value();
}

std::vector<std::string> NBundleRegistry::AllBundleNames() const {
    // No manifest and a manifest without bundles both give an empty list; HasManifest tells them
    // apart.
    return AssetLoader::m_Manifest ? AssetLoader::m_Manifest->GetAllAssetBundles()
                                   : std::vector<std::string>{};
}

std::vector<std::string> NBundleRegistry::AllDependencies(std::string_view bundleName) const {
    return AssetLoader::m_Manifest ? AssetLoader::m_Manifest->GetAllDependencies(bundleName)
                                   : std::vector<std::string>{};
}

bool NBundleRegistry::IsLoaded(std::string_view bundleName) const {
    return AssetLoader::GetLoadedAssetBundle(bundleName) != nullptr;
}

void NBundleRegistry::Retain(std::string_view bundleName) {
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        loader->DownloadAndLoadDependenciesAll(bundleName, false);
    }
}

void NBundleRegistry::Release(std::string_view bundleName) {
    AssetLoader::UnloadBundleDependenciesAll(bundleName);
}

void NBundleRegistry::ReleaseByName(const std::vector<std::string>& bundleNames) {
    AssetLoader::UnloadBundlesByName(bundleNames, false);
}

NBundleSource::State NBundleRegistry::Query(std::string_view bundleName, std::string& error) const {
    // The bundle is tested before the text, because a loaded bundle may come with a failed
    // dependency's error and still counts as ready.
    if (AssetLoader::GetLoadedAssetBundle(bundleName, error)) {
        return State::Ready;
    }
    return error.empty() ? State::Waiting : State::Failed;
}

bool NBundleRegistry::Provides(std::string_view bundleName, std::string_view assetPath) const {
    const LoadedAssetBundle* loaded = AssetLoader::GetLoadedAssetBundle(bundleName);
    // A registered bundle may have no opened archive; it then provides nothing.
    if (!loaded || !loaded->m_AssetBundle) {
        return false;
    }
    const auto& templates = loaded->m_AssetBundle->Templates();
    // An exact, case-sensitive comparison along the whole list.
    return std::find(templates.begin(), templates.end(), assetPath) != templates.end();
}

std::optional<std::string> NBundleRegistry::ReadData(std::string_view bundleName,
                                                     std::string_view assetPath) const {
    const LoadedAssetBundle* loaded = AssetLoader::GetLoadedAssetBundle(bundleName);
    if (!loaded || !loaded->m_AssetBundle) {
        return std::nullopt;
    }
    return loaded->m_AssetBundle->ReadFile(assetPath);
}

// The name is taken by value so that the coroutine owns it across its suspensions. Without a
// loader the task ends at once, so its end alone does not mean that the bundle is loaded.
eng::Task NBundleRegistry::Collect(std::string bundleName) {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!loader) {
        co_return;
    }
    std::vector<std::string> names{std::move(bundleName)};
    co_await loader->DownloadOrCollectBundles(std::move(names), false, false);
}

void NBundleRegistry::Reset() {
    AssetLoader::ResetBundleSystem();
}

void NBundleRegistry::Update() {
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        loader->UpdateBundleRequests();
    }
}
