#pragma once

#include "client/base/NSceneStage.h"
#include "client/resources/BundleInfomation.h"
#include "client/resources/GameCachingObject.h"
#include "client/resources/GameLoad.h"
#include "client/resources/LoadAssetOperation.h"
#include "client/resources/LoadedAssetBundle.h"
#include "client/resources/NAssetRegistry.h"
#include "client/resources/NBundleManifest.h"
#include "client/resources/NBundleRequest.h"
#include "client/resources/NBundleSource.h"
#include "client/resources/NObjectTemplate.h"
#include "client/resources/NTextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Object.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {
class SceneObject;
}

// The resource loader: loads object templates, clips, text resources and scenes by key, from the built-in
// resources or from loaded resource bundles; keeps what it loaded in a cache by caching type, pools ready
// instances of model templates, and runs the preload hand-over before a scene change. Its component lives on
// a persistent object of the first scene; the cache, the pool, the load step and the progress are
// class-wide and outlive it.
class AssetLoader : public eng::Component {
    ENG_CLASS(AssetLoader, eng::Component)
public:
    // The live loader; tasks that load by key run on it.
    static inline eng::Ref<AssetLoader> sm_Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- switches (scene settings of the loader) ----
    // Every resource is built in: keys never go to bundles and the bundle system is off. The client ships as
    // one full package until its bundles are packed; the patch road's loader turns this off.
    bool m_TotalPackage = true;
    // The bundle system switch of the development editor (ignored elsewhere).
    bool m_UseBundleSystem = false;
    bool m_ShowLogBundlePath = false;
    bool m_DownloadMessageBox = true;
    bool m_DownloadAllAtOnce = false;
    // Extra logging of the bundle requests and load operations.
    bool m_BundleDebugLog = true;
    // The bundle cache's size limit in MiB.
    std::int64_t m_ChchingSize = 2048;
    static constexpr int m_Max_Download_Count = 2;

    // Where "bundle/" keys come from; the loaded-bundle registry installs itself here. Not owned.
    static void SetBundleSource(NBundleSource* source) { sm_BundleSource = source; }
    static NBundleSource* BundleSource() { return sm_BundleSource; }

    // ---- typed loads and the cache ----
    // Loads the asset stored under the key within this frame, from the cache first (whatever use_caching
    // says). Null without a loader, for an empty key, while the key is loading elsewhere, when its bundle is
    // not loaded yet, or when nothing of kind T is stored under it.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(std::string_view key, bool use_caching,
                                              GameLoad::CachingType cachingType) {
        return AssetAs<T>(LoadAssetAny(key, AssetTypeOf<T>(), use_caching, cachingType));
    }
    static std::any LoadAssetAny(std::string_view key, GameLoad::AssetType type, bool use_caching,
                                 GameLoad::CachingType cachingType);
    // The resumable load: waits for the loader and for another load of the same key, collects the key's
    // bundle when needed, and calls back with the asset (null when nothing was loaded). Ends without calling
    // back for an empty key or, with the bundle system on, without a manifest. Run it on the loader.
    template <class T>
    eng::Task Load_Asset(std::string key, std::function<void(std::shared_ptr<const T>)> result, bool async,
                         bool use_caching, GameLoad::CachingType destroy_type) {
        std::function<void(const std::any&)> forward = [result = std::move(result)](const std::any& asset) {
            result(AssetAs<T>(asset));
        };
        return Load_AssetAny(std::move(key), AssetTypeOf<T>(), std::move(forward), async, use_caching,
                             destroy_type);
    }
    eng::Task Load_AssetAny(std::string key, GameLoad::AssetType type,
                            std::function<void(const std::any&)> result, bool async, bool use_caching,
                            GameLoad::CachingType destroy_type);

    // The cached asset under the key (ignoring letter case) as T; null when the first match is another kind.
    template <class T>
    static std::shared_ptr<const T> GetCaching(std::string_view key) {
        const GameCachingObject* cached = FindCaching(key);
        return cached ? AssetAs<T>(cached->loadedObject) : nullptr;
    }
    // Keeps the first entry of a key: nothing when the key is cached already exactly, or holds a template
    // in any letter case.
    static void AddCaching(std::string_view key, std::any loaded, GameLoad::CachingType cachingType);
    static void RemoveCaching(std::string_view key);
    // Empties the model-instance pool, then the whole cache (unloadAll) or its Mortality_LoadStep entries.
    static void ClearCaching(bool unloadAll);
    static const std::map<std::string, GameCachingObject, std::less<>>& Cachings() { return sm_Cachings; }

    // ---- model-instance pool ----
    // Pools count inactive instances of the template, kept across scene changes.
    static void CreateModelInst(const std::shared_ptr<const NObjectTemplate>& objectTemplate, int count);
    // A pooled instance (the oldest first), activated; a fresh one when the pool has none.
    static eng::SceneObject* GetModelInst(const std::shared_ptr<const NObjectTemplate>& objectTemplate);
    static void ClearModelInst();
    static int PooledCount(std::string_view templatePath);

    // ---- load operations and key routing ----
    std::shared_ptr<LoadAssetOperation> CreateLoadAssetOperation(std::string_view key,
                                                                 GameLoad::AssetType type, bool async,
                                                                 bool enlist);
    std::shared_ptr<LoadOperation> CreateLoadLevelOperation(std::string_view key, bool isAdditive,
                                                            bool async);
    // The bundle named after the most specific folder of the key that has one ("….abdf"), or empty.
    std::string FindBundle(std::string_view key) const;
    // The bundle that holds the key (searched below "Assets/") after all its dependencies; empty for none.
    static std::vector<std::string> FindBundleAllDependencies(std::string_view key);
    void UpdateLoadOperations();
    const std::vector<std::shared_ptr<LoadOperation>>& InLoadOperations() const { return m_InLoadOperations; }

    // ---- scene loads and clean-ups ----
    // Loads a scene on the loader (see Load_LevelCo); nothing without a loader.
    static void LoadLevel(std::string key, bool isAdditive, bool async);
    eng::Task Load_LevelCo(std::string key, bool isAdditive, bool async);
    // The scene manager keeps one scene open at a time: there is never another to close.
    static void UnloadScenes() {}
    // Drops cache entries by caching type, sparing the used keys, and releases the bundles behind the
    // dropped ones that no kept entry needs. Without a list: ClearCaching(false).
    static void ClearUnUsedResource(const std::vector<std::string>* usedKeys);
    static void UnloadUnUsed(const std::vector<std::string>* usedKeys = nullptr);
    // The cache (whole, or its Mortality_LoadStep entries), then one reference of every bundle carrying one
    // of the tags; nothing of the bundles for an empty tag list.
    static void Unload(const std::vector<std::string>& tags, bool unload_caching_all, bool unloadAll);
    // The cache as in Unload, then one reference of every registered bundle whose information carries none of
    // the tags; a bundle without information is spared.
    static void UnloadExceptTag(const std::vector<std::string>& tags, bool unload_caching_all,
                                bool unloadAll);
    // One reference of each bundle that holds one of the keys (each bundle once); keys without a bundle are
    // skipped. Nothing without a loader or keys.
    static void UnloadUnUsedBundles(const std::vector<std::string>& keys);
    // With the bundle log on, "!@!@!@!@!@!@!@!@-------------TAG" and each value on a line of its own.
    void DebugLogCat(std::string_view tag, const std::vector<std::string>& values) const;
    // The keys of the preload list in order; nothing when it is empty.
    std::optional<std::vector<std::string>> GetUsageList() const;

    // ---- preload hand-over ----
    std::vector<GameLoad::PreloadObject>& PreloadObject() { return m_PreloadObject; }
    std::vector<std::string>& PoolingList() { return m_PoolingList; }
    bool IsPreLoading() const { return m_IsPreLoading; }
    virtual eng::Task PreLoad_ResCo(GameLoad::LoadAndDownloadStep step);
    virtual eng::Task PreLoad_PoolingCo();
    // Starts the next scene loading, works through both lists with progress, then starts the fade-out.
    virtual eng::Task OnPre_Load(NSceneStage nextStage, std::string scenePath);

    // The patch scene's intro video: a download pass with bundles to fetch starts it, any other pass stops it
    // (the patch scene's manager fills these; they run only while it stands).
    static inline eng::Hooks<> sm_OnDownloadPassStarts;
    static inline eng::Hooks<> sm_OnEmptyPassStarts;

    // ---- lifecycle, load step, progress and address ----
    static GameLoad::LoadAndDownloadStep CurrentStep() { return sm_CurrentStep; }
    static void SetCurrentStep(GameLoad::LoadAndDownloadStep step) { sm_CurrentStep = step; }
    static inline int Current = 0;
    static inline int Max = 0;
    static inline std::string LastPreloadObject;
    static inline bool InitManifest = false;
    static inline bool InitBundleInfomations = false;
    static bool UseBundleSystem();
    static bool DownloadMessageBox();
    static bool ShowLogBundlePath();
    // The reset before the start-up chain runs again (bundle system only): empties the cache, gives back
    // every bundle reference and resets the bundle system (ResetBundleSystem).
    static void InitBundleSystem();
    static void UnloadAll(bool unload_caching_all, bool unloadAll);
    bool Prepare() const { return m_Prepare; }

    // A scene path's scene name: its file name without extension.
    static std::string SceneNameOf(std::string_view key);

    template <class T>
    static constexpr GameLoad::AssetType AssetTypeOf() {
        if constexpr (std::is_same_v<T, NObjectTemplate>) {
            return GameLoad::AssetType::ObjectTemplate;
        } else if constexpr (std::is_same_v<T, NTextAsset>) {
            return GameLoad::AssetType::TextAsset;
        } else {
            static_assert(std::is_same_v<T, eng::AudioClip>, "no load by key for this kind");
            return GameLoad::AssetType::AudioClip;
        }
    }

    // ---- Resource bundles (AssetLoaderBundles.cpp) ----
    // Registered bundles with their reference counts, dependency records and the last error of each name.
    static inline std::map<std::string, LoadedAssetBundle, std::less<>> m_LoadedAssetBundles;
    static inline std::map<std::string, std::vector<std::string>, std::less<>> m_Dependencies;
    static inline std::map<std::string, std::string, std::less<>> m_DownloadErrors;
    static inline std::optional<NBundleManifest> m_Manifest;
    // The bundle information file's entries, in file order.
    static inline std::vector<GameLoad::BundleInfomation> m_BundleInfomations;
    std::map<std::string, std::shared_ptr<NBundleRequest>, std::less<>> m_WWWs;
    // The names the download step has asked for (a set: the step may list the whole manifest).
    std::optional<std::set<std::string, std::less<>>> m_WWW_DownLoadList;

    // Requests the bundle and everything it depends on; each call takes one reference on each of them.
    void DownloadAndLoadDependenciesAll(std::string_view name, bool download);
    // True when nothing new was started; false for a new request, or for a name that has none (its error is
    // then recorded at once).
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
    // A "bundle/" file read from its bundle's cached copy (checked against the manifest) while the bundle is
    // not open: for the synchronous first read of a table, whatever loading scene released the bundle since.
    static std::optional<std::string> ReadCachedBundleFile(std::string_view path);
    static bool IsBundleTemplateAvailable(std::string_view path);

    // The resource host named by the service-info answer: https, or http on loopback and in developer
    // builds; any other address is refused and leaves the download address empty.
    void SLV_CDN_PATH(std::string_view url);
    const std::string& DownloadURL() const { return m_DownloadURL; }
    static float DownloadValue();
    // Current / Max, 0 while Max is below 1, never above 1.
    static float DownloadAndLoadListValue();
    static std::vector<std::string> DownLoadAndLoadURLs();
    void Create_WWW_DownLoadList() { m_WWW_DownLoadList.emplace(); }
    void Clear_WWW_DownLoadList() { m_WWW_DownLoadList.reset(); }
    std::optional<std::set<std::string, std::less<>>>& WWW_DownLoadList() { return m_WWW_DownLoadList; }

    eng::Task StartDownloadManifest();
    eng::Task StartDownloadBundleInfo();
    // The names with all their dependencies, each once at its first place.
    static std::vector<std::string> CollectDependencies(const std::vector<std::string>& names);
    // The names whose manifest version is not in the bundle cache, each once.
    static std::vector<std::string> CheckVersionCached(const std::vector<std::string>& names);
    std::int64_t CheckPreloadSize(const std::vector<std::string>& tags) const;
    eng::Task DownloadOrCollectBundles(std::vector<std::string> bundleNames, bool isDownload,
                                       bool RegistStep);
    // The bundle steps of a loading scene: manifest, bundle information, free storage (twice the download),
    // download of the download tags' bundles, then collect of the collect tags' bundles and of every used
    // key's bundle with its dependencies (CollectList). Every failure asks to retry or quit; the task ends
    // only when the bundles are in, with sm_BundleStepsDone set.
    eng::Task DownloadAndLoadBundles(std::vector<std::string> downloadTags, std::vector<std::string> collectTags,
                                     std::vector<std::string> usedKeys = {});
    // The collect tags' bundles, then each used key's bundle after its dependencies, each name once. A used
    // key counts whether or not it is cached: the download step gave back every bundle's reference, and a
    // preload that finds its object cached for good collects nothing, so its bundle comes back only here.
    static std::vector<std::string> CollectList(const std::vector<std::string>& collectTags,
                                                const std::vector<std::string>& usedKeys);
    static inline bool sm_BundleStepsDone = false;
    // The loading scene's hand-over (AssetLoaderLoading.cpp): unloads its unload tags, releases what the next
    // scene does not use when it asks so, downloads and collects its tags' bundles (at once without the
    // bundle system) and tells the loading scene, while it is alive, that the bundles are ready.
    eng::Task StartDownloadAndLoad();
    // Unloads every registered bundle and forgets manifest and bundle information (a restart).
    static void ResetBundleSystem();

private:
    // The loading screen's advert for a pass that downloads nothing, placed once.
    static constexpr const char* kDownloadAdvertPath = "Resources/Prefabs/UI/Adv/NAdv001.prefab";
    static void PlaceDownloadAdvert();

    static const GameCachingObject* FindCaching(std::string_view key);
    static std::string BundleSearchPath(std::string_view key);
    static bool IsBuiltinScene(const std::string& name, bool totalPackage);
    eng::Task RecoverFromMissingSceneCo();

    static inline std::map<std::string, GameCachingObject, std::less<>> sm_Cachings;
    static inline std::map<std::string, std::vector<eng::Ref<eng::SceneObject>>, std::less<>>
        sm_ModelInstCachings;
    static inline GameLoad::LoadAndDownloadStep sm_CurrentStep = GameLoad::LoadAndDownloadStep::None;
    static inline NBundleSource* sm_BundleSource = nullptr;

    std::vector<std::string> m_Loads;
    bool m_Prepare = false;
    std::vector<std::shared_ptr<LoadOperation>> m_InLoadOperations;
    std::vector<GameLoad::PreloadObject> m_PreloadObject;
    std::vector<std::string> m_PoolingList;
    bool m_IsPreLoading = false;
    std::string m_URL;
    std::string m_DownloadURL;
    std::int64_t m_PolledFrame = -1;
    eng::Task PassTryListCo(std::vector<std::string>& tryList, bool isDownload, int& alertCounter);
    eng::Task BundleFrameCo();
    static inline std::map<std::string, int, std::less<>> sm_PendingReferences;
};

ENG_OPERATIONS(AssetLoader)
