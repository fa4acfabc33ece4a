#pragma once

#include "client/resources/BundleInfomation.h"
#include "client/resources/GameCachingObject.h"
#include "client/resources/GameLoad.h"
#include "client/resources/LoadedAssetBundle.h"
#include "client/resources/NBundleManifest.h"
#include "client/resources/NBundleRequest.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <functional>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The resource loader: loads object templates (and later bundle assets) by resource path, keeps what it
// loaded in its cache, and loads scenes with the hand-over that keeps a new scene hidden until the screen
// fade-out has covered the old one. Its component lives on a persistent object of the first scene.
class AssetLoader : public eng::Component {
    ENG_CLASS(AssetLoader, eng::Component)
public:
    // The loader's own component: managers start their loading tasks on it.
    static inline eng::Ref<AssetLoader> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Loads the asset stored under the resource path now, from the cache first. Nothing when the loader does
    // not exist, the key is empty, the same key is being loaded at this moment, or nothing is stored under
    // it.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(std::string_view key, bool use_caching,
                                              GameLoad::CachingType cachingType);
    // The loading task: loads the asset under the key and hands it (or nothing) to the callback. Assets load
    // at once here, asynchronous or not, until resource bundles are read from files.
    template <class T>
    static eng::Task Load_Asset(std::string key, std::function<void(std::shared_ptr<const T>)> callback,
                                bool async, bool use_caching, GameLoad::CachingType cachingType);
    // What the cache holds for the key, or nothing.
    template <class T>
    static std::shared_ptr<const T> GetCaching(std::string_view key);
    static void AddCaching(std::string_view key, std::any loaded, GameLoad::CachingType cachingType);

    // Loads a scene in full on the loader's own component (see LoadLevelCo). Nothing without the loader.
    static void LoadLevel(std::string key, bool isAdditive, bool async);

    // Forgets everything loaded from resource bundles so that the next load starts from the bundle lists.
    // Built-in resources stay cached.
    static void InitBundleSystem();

    static GameLoad::LoadAndDownloadStep CurrentStep() { return sm_CurrentStep; }
    static void SetCurrentStep(GameLoad::LoadAndDownloadStep step) { sm_CurrentStep = step; }

    // A scene path's scene name: its file name without extension.
    static std::string SceneNameOf(std::string_view key);

    // The preload of the loading scenes; the level-load wait holds a scene while it runs.
    bool m_PreloadRunning = false;

    // ---- Resource bundles (AssetLoaderBundles.cpp) ----
    static constexpr int m_Max_Download_Count = 2;
    // Registered bundles with their reference counts, dependency records and the last error of each name.
    static inline std::map<std::string, LoadedAssetBundle, std::less<>> m_LoadedAssetBundles;
    static inline std::map<std::string, std::vector<std::string>, std::less<>> m_Dependencies;
    static inline std::map<std::string, std::string, std::less<>> m_DownloadErrors;
    static inline std::optional<NBundleManifest> m_Manifest;
    // The bundle information file's entries, in file order.
    static inline std::vector<GameLoad::BundleInfomation> m_BundleInfomations;
    static inline bool InitManifest = false;
    static inline bool InitBundleInfomations = false;
    static inline int m_Current = 0;
    static inline int m_Max = 0;
    std::map<std::string, std::shared_ptr<NBundleRequest>, std::less<>> m_WWWs;
    std::optional<std::vector<std::string>> m_WWW_DownLoadList;

    // Requests the bundle and everything it depends on; each call takes one reference on each of them.
    void DownloadAndLoadDependenciesAll(std::string_view name, bool download);
    // True when nothing new was started.
    bool DownloadAndLoadInternal(std::string_view name, bool download);
    static LoadedAssetBundle* GetLoadedAssetBundle(std::string_view name);
    // Null while the bundle or a dependency is still on its way; the error of a failed one in error.
    static LoadedAssetBundle* GetLoadedAssetBundle(std::string_view name, std::string& error);
    static void UnloadBundleInternal(std::string_view name, bool unloadObjects);
    static void UnloadBundleDependenciesAll(std::string_view name);
    static void UnloadBundles(const std::vector<std::string>& tags, bool unloadAll);
    static void UnloadBundles(bool unloadAll);
    static void UnloadBundlesByName(const std::vector<std::string>& names, bool unloadAll);
    static void UnloadBundlesExceptTag(const std::vector<std::string>& tags, bool unloadAll);
    static std::vector<std::string> GetBundleNames(const std::vector<std::string>& tags);
    static std::vector<std::string> GetLoadedBundleNamesExceptTag(const std::vector<std::string>& tags);
    static const GameLoad::BundleInfomation* FindBundleInfomation(std::string_view name);
    // Finishes the bundle requests in flight; at most once a frame, so the loader's update and the bundle
    // tasks may both call it.
    void UpdateBundleRequests();

    // The bundle source the loads read "bundle/" paths from: the registered bundle that holds the path
    // (empty when none), a data file's bytes, and whether a template may be made (always while no manifest
    // is loaded: every template is then built in).
    static std::string FindLoadedBundleOf(std::string_view path);
    static std::optional<std::string> ReadBundleFile(std::string_view path);
    static bool IsBundleTemplateAvailable(std::string_view path);

    // The resource host named by the service-info answer: https, or http on loopback and in developer
    // builds; any other address is refused and leaves the download address empty.
    void SLV_CDN_PATH(std::string_view url);
    const std::string& DownloadURL() const { return m_DownloadURL; }
    static float DownloadValue();
    static float DownloadAndLoadListValue();
    static std::vector<std::string> DownLoadAndLoadURLs();
    void Create_WWW_DownLoadList() { m_WWW_DownLoadList.emplace(); }
    void Clear_WWW_DownLoadList() { m_WWW_DownLoadList.reset(); }

    eng::Task StartDownloadManifest();
    eng::Task StartDownloadBundleInfo();
    // The names with all their dependencies, each once at its first place.
    std::vector<std::string> CollectDependencies(const std::vector<std::string>& names) const;
    std::vector<std::string> FindBundleAllDependencies(std::string_view bundleName) const;
    std::vector<std::string> CheckVersionCached(const std::vector<std::string>& names) const;
    std::int64_t CheckPreloadSize(const std::vector<std::string>& tags) const;
    eng::Task DownloadOrCollectBundles(std::vector<std::string> bundleNames, bool isDownload,
                                       bool RegistStep);
    // The bundle steps of a loading scene: manifest, bundle information, free storage (twice the download),
    // download of the download tags' bundles, then collect of the collect tags' bundles. Every failure
    // asks to retry or quit; the task ends only when the bundles are in, with sm_BundleStepsDone set.
    eng::Task DownloadAndLoadBundles(std::vector<std::string> downloadTags,
                                     std::vector<std::string> collectTags);
    static inline bool sm_BundleStepsDone = false;
    // Unloads every registered bundle and forgets manifest and bundle information (a restart).
    static void ResetBundleSystem();

private:
    template <class T>
    static std::shared_ptr<const T> LoadUncached(std::string_view key);
    static const GameCachingObject* FindCaching(std::string_view key);
    eng::Task LoadLevelCo(std::string key, bool async);
    eng::Task RecoverFromMissingSceneCo();
    static bool IsScreenFadeOutRunning();

    std::map<std::string, GameCachingObject, std::less<>> m_Caching;
    std::set<std::string, std::less<>> m_Loading;
    static inline GameLoad::LoadAndDownloadStep sm_CurrentStep = GameLoad::LoadAndDownloadStep::None;
    std::string m_URL;
    std::string m_DownloadURL;
    std::int64_t m_PolledFrame = -1;
    eng::Task PassTryListCo(std::vector<std::string>& tryList, bool isDownload, int& alertCounter);
    eng::Task BundleFrameCo();
    static inline std::map<std::string, int, std::less<>> sm_PendingReferences;
};

ENG_OPERATIONS(AssetLoader)

template <>
std::shared_ptr<const NObjectTemplate> AssetLoader::LoadUncached<NObjectTemplate>(std::string_view key);
template <>
std::shared_ptr<const eng::AudioClip> AssetLoader::LoadUncached<eng::AudioClip>(std::string_view key);

template <class T>
std::shared_ptr<const T> AssetLoader::GetCaching(std::string_view key) {
    const GameCachingObject* cached = FindCaching(key);
    if (!cached) {
        return nullptr;
    }
    const auto* asset = std::any_cast<std::shared_ptr<const T>>(&cached->loadedObject);
    return asset ? *asset : nullptr;
}

template <class T>
std::shared_ptr<const T> AssetLoader::LoadAsset(std::string_view key, bool use_caching,
                                                GameLoad::CachingType cachingType) {
    AssetLoader* loader = sm_Instance.Get();
    if (!loader || key.empty() || loader->m_Loading.count(key) > 0) {
        return nullptr;
    }
    if (auto cached = GetCaching<T>(key)) {
        return cached;
    }
    auto loading = loader->m_Loading.emplace(key).first;
    std::shared_ptr<const T> asset = LoadUncached<T>(key);
    loader->m_Loading.erase(loading);
    if (asset && use_caching) {
        AddCaching(key, asset, cachingType);
    }
    return asset;
}

template <class T>
eng::Task AssetLoader::Load_Asset(std::string key, std::function<void(std::shared_ptr<const T>)> callback,
                                  bool /*async*/, bool use_caching, GameLoad::CachingType cachingType) {
    std::shared_ptr<const T> asset = LoadAsset<T>(key, use_caching, cachingType);
    if (callback) {
        callback(std::move(asset));
    }
    co_return;
}
