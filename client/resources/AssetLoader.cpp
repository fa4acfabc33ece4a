/*
 * Loads assets and scenes by key, from built-in resources or from bundles, and keeps static caches
 * of loaded objects and pooled model instances. A load looks in the cache, then creates an
 * operation, takes its asset and unloads it; the per-frame update drives the bundle source first
 * and the listed operations after it. Keys in flight are kept in m_Loads, so a second load of the
 * same key waits in the task version and comes back empty in the immediate one. Loading tasks wait
 * until Start has run. Resource preloading has to come before pooling, because it sets the
 * progress total that both count towards.
 */
#include "client/resources/AssetLoader.h"

#include "client/base/NUtil.h"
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

namespace {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool ContainsIgnoreCase(const std::vector<std::string>& list, std::string_view key) {
    return std::any_of(list.begin(), list.end(),
                       [key](const std::string& item) { return eng::EqualsIgnoreAsciiCase(item, key); });
}

// Keeps the order of first appearance and compares exactly, so two spellings that differ in case
// both stay.
void AppendAbsent(std::vector<std::string>& list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(std::move(item));
    }
}

}  // namespace

// ---- lifecycle ----

void AssetLoader::Awake() {
    sm_Instance = eng::Ref<AssetLoader>(this);
    // A source set before this point is kept; the registry is only the default.
    if (!sm_BundleSource) {
        sm_BundleSource = &NBundleRegistry::Instance();
    }
    m_PreloadObject.clear();
    m_PoolingList.clear();
}

void AssetLoader::Start() {
    // Opens the gate that Load_AssetAny and Load_LevelCo poll each frame; until then they neither
    // read the cache nor create operations.
    m_Prepare = true;
    if (m_TotalPackage) {
        m_UseBundleSystem = false;
    }
}

void AssetLoader::Update() {
    UpdateLoadOperations();
}

void AssetLoader::OnDestroy() {
    UnloadAll(true, true);
    // Another loader may have taken the static slot in its own Awake; that one must stay
    // registered when this one goes.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool AssetLoader::UseBundleSystem() {
    AssetLoader* loader = sm_Instance.Get();
    if (loader && loader->m_TotalPackage) {
        return false;
    }
    // The Windows editor build is this client's development editor.
    bool editor = eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::WindowsEditor;
    // The loader's switch counts only in the editor. Elsewhere bundles are in use unless the
    // loader is a total package, and with no loader at all the answer is true.
    return !editor || !loader || loader->m_UseBundleSystem;
}

bool AssetLoader::DownloadMessageBox() {
    AssetLoader* loader = sm_Instance.Get();
    return !loader || loader->m_DownloadMessageBox;
}

bool AssetLoader::ShowLogBundlePath() {
    AssetLoader* loader = sm_Instance.Get();
    bool editor = eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::WindowsEditor;
    return editor && loader && loader->m_ShowLogBundlePath;
}

void AssetLoader::InitBundleSystem() {
    if (!UseBundleSystem()) {
        return;
    }
    // Comes before the source is reset, because the release takes its bundle names from the
    // manifest.
    UnloadAll(true, true);
    InitManifest = false;
    InitBundleInfomations = false;
    if (sm_BundleSource) {
        sm_BundleSource->Reset();
    }
}

void AssetLoader::UnloadAll(bool unload_caching_all, bool /*unloadAll*/) {
    ClearCaching(unload_caching_all);
    // Loaded objects live as long as something holds them, so closing a bundle never destroys one.
    if (sm_BundleSource && sm_BundleSource->HasManifest()) {
        sm_BundleSource->ReleaseByName(sm_BundleSource->AllBundleNames());
    }
}

// ---- cache ----

const GameCachingObject* AssetLoader::FindCaching(std::string_view key) {
    if (key.empty()) {
        return nullptr;
    }
    // Walks the whole cache because the comparison ignores ASCII case: "UI/Icon" finds an entry
    // stored as "ui/icon". The result points into the cache and must not be used after that entry
    // is removed.
    for (const auto& [cachedKey, cached] : sm_Cachings) {
        if (eng::EqualsIgnoreAsciiCase(cachedKey, key)) {
            return &cached;
        }
    }
    return nullptr;
}

void AssetLoader::AddCaching(std::string_view key, std::any loaded, GameLoad::CachingType cachingType) {
    // The first object cached under a key stays; a later one is ignored, not swapped in. Empty
    // assets are refused too, so a failed load leaves no entry and the next call tries again.
    if (key.empty() || !loaded.has_value() || GetCaching<NObjectTemplate>(key) || sm_Cachings.contains(key)) {
        return;
    }
    sm_Cachings.emplace(std::string(key), GameCachingObject(std::move(loaded), cachingType));
}

void AssetLoader::RemoveCaching(std::string_view key) {
    if (auto it = sm_Cachings.find(key); it != sm_Cachings.end()) {
        sm_Cachings.erase(it);
    }
}

void AssetLoader::ClearCaching(bool unloadAll) {
    // Pooled instances go even when only part of the cache is cleared, so a pool never outlasts a
    // clean-up of the load step.
    ClearModelInst();
    if (unloadAll) {
        sm_Cachings.clear();
        return;
    }
    // A partial clear drops only what was cached for the load step; entries with another caching
    // type stay.
    std::erase_if(sm_Cachings, [](const auto& entry) {
        return entry.second.destroyType == GameLoad::CachingType::Mortality_LoadStep;
    });
}

// ---- model-instance pool ----

void AssetLoader::CreateModelInst(const std::shared_ptr<const NObjectTemplate>& objectTemplate, int count) {
    if (!objectTemplate) {
        return;
    }
    // Pools are keyed by the template's path, so two template objects with the same path share one
    // pool.
    auto& pool = sm_ModelInstCachings[objectTemplate->path];
    for (int i = 0; i < count; ++i) {
        eng::SceneObject* instance = objectTemplate->Instantiate();
        if (!instance) {
            continue;
        }
        // Pooled instances must survive the scene change between preloading and use, and they stay
        // inactive until GetModelInst hands them out.
        instance->DontDestroyOnLoad();
        instance->SetActive(false);
        pool.emplace_back(instance);
    }
}

eng::SceneObject* AssetLoader::GetModelInst(const std::shared_ptr<const NObjectTemplate>& objectTemplate) {
    if (!objectTemplate) {
        return nullptr;
    }
    if (auto it = sm_ModelInstCachings.find(objectTemplate->path); it != sm_ModelInstCachings.end()) {
        auto& pool = it->second;
        // Takes the oldest instance first and discards references whose object is gone or being
        // destroyed. With a dead first entry and a live second one, both leave the pool and the
        // second is returned.
        while (!pool.empty()) {
            eng::SceneObject* instance = pool.front().Get();
            pool.erase(pool.begin());
            if (instance && !instance->IsDestroying()) {
                // The instance has already left the pool, so ClearModelInst no longer reaches it
                // and its lifetime is up to the caller.
                instance->SetActive(true);
                return instance;
            }
        }
    }
    // An empty or missing pool is no failure: the caller gets a fresh instance, which is not
    // marked to survive scene changes here.
    return objectTemplate->Instantiate();
}

void AssetLoader::ClearModelInst() {
    for (auto& [path, pool] : sm_ModelInstCachings) {
        for (const eng::Ref<eng::SceneObject>& instance : pool) {
            if (eng::SceneObject* object = instance.Get(); object && !object->IsDestroying()) {
                eng::World::Destroy(object);
            }
        }
        pool.clear();
    }
    sm_ModelInstCachings.clear();
}

// Counts references, including those whose object has been destroyed since, so the number can be
// higher than what GetModelInst can still take from the pool.
int AssetLoader::PooledCount(std::string_view templatePath) {
    auto it = sm_ModelInstCachings.find(templatePath);
    return it == sm_ModelInstCachings.end() ? 0 : static_cast<int>(it->second.size());
}

// ---- typed loads ----

std::any AssetLoader::LoadAssetAny(std::string_view key, GameLoad::AssetType type, bool use_caching,
                                   GameLoad::CachingType cachingType) {
    AssetLoader* loader = sm_Instance.Get();
    // An immediate load cannot wait, so a key already in flight gives an empty result at once.
    // This also ends a recursion in which loading an asset asks for the same key again.
    if (!loader || std::find(loader->m_Loads.begin(), loader->m_Loads.end(), key) != loader->m_Loads.end() ||
        key.empty()) {
        return {};
    }
    // A cached object of another type does not count as a hit, and the asset is then loaded as the
    // type asked for.
    if (const GameCachingObject* cached = FindCaching(key);
        cached &&
        (type == GameLoad::AssetType::Any || NAssetRegistry::TypeOf(cached->loadedObject) == type)) {
        return cached->loadedObject;
    }
    loader->m_Loads.emplace_back(key);
    std::any asset;
    // Not enlisted, so the per-frame walk never sees this operation; the single update below is
    // the only one it gets before its asset is taken.
    if (std::shared_ptr<LoadAssetOperation> operation =
            loader->CreateLoadAssetOperation(key, type, false, false)) {
        operation->UpdateLoadOperation();
        asset = operation->GetAsset();
        operation->Unload();
    }
    std::erase(loader->m_Loads, std::string(key));
    if (use_caching && asset.has_value()) {
        AddCaching(key, asset, cachingType);
    }
    return asset;
}

eng::Task AssetLoader::Load_AssetAny(std::string key, GameLoad::AssetType type,
                                     std::function<void(const std::any&)> result, bool async,
                                     bool use_caching, GameLoad::CachingType destroy_type) {
    while (!m_Prepare) {
        co_await eng::EndOfFrame{};
    }
    if (key.empty()) {
        co_return;
    }
    // Waits for another load of the same key to end, so that the cache check below can pick up
    // what that load stored.
    while (std::find(m_Loads.begin(), m_Loads.end(), key) != m_Loads.end()) {
        co_await eng::EndOfFrame{};
    }
    if (const GameCachingObject* cached = FindCaching(key);
        cached &&
        (type == GameLoad::AssetType::Any || NAssetRegistry::TypeOf(cached->loadedObject) == type)) {
        result(cached->loadedObject);
        co_return;
    }
    if (UseBundleSystem()) {
        // Ends without calling the result handler, as an empty key does; a caller has to allow for
        // a handler that never runs.
        if (!sm_BundleSource || !sm_BundleSource->HasManifest()) {
            eng::Log::Error("Loader::Load_Asset - m_Manifest is null");
            co_return;
        }
        // "UI/Icon.png" becomes "assets/UI/Icon.png". The capital letters do no harm, as
        // FindBundle lowers the path before it compares.
        std::string searchPath = key;
        if (key.find("Assets/") == std::string::npos && key.find("assets/") == std::string::npos) {
            searchPath = "assets/" + key;
        }
        std::string bundle = FindBundle(searchPath);
        // An empty name is not an error here, since a key under "Resources/" needs no bundle. A
        // bundle that is known but not loaded is collected first, and the task waits for it.
        if (!bundle.empty() && !sm_BundleSource->IsLoaded(bundle)) {
            co_await sm_BundleSource->Collect(ToLower(bundle));
        }
    }
    m_Loads.push_back(key);
    // The key is this load's until it ends, however it ends: a load stopped on its way (its caller rebuilt,
    // a figure dressed again before its model came) that kept the key would hold every later load of it.
    // The loader is held weakly: a load stopped as the run ends may outlive it.
    struct KeyHeld {
        eng::Ref<AssetLoader> owner;
        const std::string& key;
        bool held = true;
        void Release() {
            AssetLoader* loader = owner.Get();
            // The flag makes a second call do nothing. Without it, the destructor could remove the
            // mark of a later load that has taken the same key since the explicit release.
            if (held && loader) {
                auto found = std::find(loader->m_Loads.begin(), loader->m_Loads.end(), key);
                if (found != loader->m_Loads.end()) {
                    loader->m_Loads.erase(found);
                }
            }
            held = false;
        }
        ~KeyHeld() { Release(); }
    } held{eng::Ref<AssetLoader>(this), key};
    std::any asset;
    // Enlisted, so UpdateLoadOperations drives it frame by frame while this task waits.
    if (std::shared_ptr<LoadAssetOperation> operation = CreateLoadAssetOperation(key, type, async, true)) {
        co_await operation->WaitForLoadingCo();
        asset = operation->GetAsset();
        operation->Unload();
    }
    // Freed before the handler runs, so the handler can load the same key again without finding it
    // in flight.
    held.Release();
    if (use_caching && asset.has_value()) {
        AddCaching(key, asset, destroy_type);
    }
    // Also called when no operation could be created or nothing was loaded; the handler then
    // receives an empty value.
    result(asset);
}

// ---- routing ----

std::string AssetLoader::BundleSearchPath(std::string_view key) {
    std::string path(key);
    return path.find("Assets/") == std::string::npos ? "Assets/" + path : path;
}

std::shared_ptr<LoadAssetOperation> AssetLoader::CreateLoadAssetOperation(std::string_view key,
                                                                          GameLoad::AssetType type,
                                                                          bool async, bool enlist) {
    if (key.empty()) {
        eng::Log::Error("GameLoader::CreateLoadAssetOperation - key is null");
        return nullptr;
    }
    std::shared_ptr<LoadAssetOperation> operation;
    constexpr std::string_view kResources = "Resources/";
    // In a total package every key takes this path, with or without the prefix.
    if (key.starts_with(kResources) || m_TotalPackage) {
        // "Resources/UI/Icon.png" turns into "ui/icon": lower case, without prefix and extension.
        // The untouched key goes to the operation alongside it.
        std::string name = ToLower(key);
        if (key.starts_with(kResources)) {
            name.erase(0, kResources.size());
        }
        if (std::size_t dot = name.rfind('.'); dot != std::string::npos) {
            name.erase(dot);
        }
        operation =
            std::make_shared<ResourcesLoadAssetOperation>(std::move(name), std::string(key), type, async);
    } else {
        std::string bundle = FindBundle(BundleSearchPath(key));
        if (bundle.empty()) {
            return nullptr;
        }
        // The source is not null here, because FindBundle returns an empty name without one. The
        // reference is taken before the operation exists, so the bundle is already held when
        // loading begins.
        sm_BundleSource->Retain(bundle);
        operation =
            std::make_shared<BundleLoadAssetOperation>(std::move(bundle), std::string(key), type, async);
    }
    if (enlist) {
        m_InLoadOperations.push_back(operation);
    }
    return operation;
}

bool AssetLoader::IsBuiltinScene(const std::string& name, bool totalPackage) {
    for (int i = 0; i < eng::SceneManager::SceneCount(); ++i) {
        std::string path = eng::SceneManager::PathAt(i);
        // Only the bare name is compared, so the folder does not matter. Outside a total package
        // the scene must also lie under "Resources/"; otherwise it is looked for in a bundle.
        if (SceneNameOf(path) == name && (totalPackage || path.starts_with("Resources/"))) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<LoadOperation> AssetLoader::CreateLoadLevelOperation(std::string_view key, bool isAdditive,
                                                                     bool async) {
    if (key.empty()) {
        eng::Log::Error("GameLoader::CreateLoadLevelOperation - key is null");
        return nullptr;
    }
    std::string name = SceneNameOf(key);
    std::shared_ptr<LoadOperation> operation;
    if (IsBuiltinScene(name, m_TotalPackage)) {
        operation = std::make_shared<LoadLevelOperation>(name, isAdditive, async);
    } else {
        std::string bundle = FindBundle(BundleSearchPath(key));
        if (bundle.empty()) {
            eng::Log::Error("GameLoader::CreateLoadLevelOperation - scene not found " + std::string(key));
            return nullptr;
        }
        sm_BundleSource->Retain(bundle);
        operation = std::make_shared<BundleLoadLevelOperation>(std::move(bundle), name, async, isAdditive);
    }
    // Scene operations are enlisted even when they are not async, so their progress depends on the
    // per-frame update.
    m_InLoadOperations.push_back(operation);
    return operation;
}

std::string AssetLoader::FindBundle(std::string_view key) const {
    if (key.empty() || !sm_BundleSource || !sm_BundleSource->HasManifest()) {
        return {};
    }
    std::vector<std::string> names = sm_BundleSource->AllBundleNames();
    std::string path = ToLower(key);
    if (std::size_t dot = path.rfind('.'); dot != std::string::npos) {
        path.erase(dot);
    }
    // Tries the path itself and then each parent folder, so the deepest bundle wins.
    // "Assets/UI/Icon.png" tries "assets/ui/icon.abdf", "assets/ui.abdf" and "assets.abdf", then
    // gives up with an empty name. The comparison is exact, so a bundle has to be listed in lower
    // case to be found.
    while (true) {
        std::string candidate = path + ".abdf";
        if (std::find(names.begin(), names.end(), candidate) != names.end()) {
            return candidate;
        }
        std::size_t slash = path.rfind('/');
        if (slash == std::string::npos) {
            return {};
        }
        path.erase(slash);
    }
}

std::vector<std::string> AssetLoader::FindBundleAllDependencies(std::string_view key) {
    AssetLoader* loader = sm_Instance.Get();
    if (!loader) {
        return {};
    }
    std::string searchPath(key);
    if (ToLower(searchPath).find("assets/") == std::string::npos) {
        searchPath = "Assets/" + searchPath;
    }
    std::string bundle = loader->FindBundle(searchPath);
    if (bundle.empty()) {
        return {};
    }
    std::vector<std::string> names = sm_BundleSource->AllDependencies(bundle);
    // The bundle that holds the key is always last. ClearUnUsedResource and UnloadUnUsedBundles
    // read it with back(), so this order must not change.
    names.push_back(std::move(bundle));
    return names;
}

void AssetLoader::UpdateLoadOperations() {
    if (sm_BundleSource) {
        // The source moves first, so operations updated below see the bundle state of this frame.
        sm_BundleSource->Update();
    }
    if (m_InLoadOperations.empty()) {
        return;
    }
    if (m_BundleDebugLog) {
        eng::Log::Debug("------------------UpdateLoadOperations - m_InLoadOperations Count - {0}",
                        m_InLoadOperations.size());
    }
    // The walk works on a copy: an operation's update may start another load.
    std::vector<std::shared_ptr<LoadOperation>> finished;
    std::vector<std::shared_ptr<LoadOperation>> operations = m_InLoadOperations;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        // False means the operation is finished. One started during the walk is missing from the
        // copy, so it stays in the member list and gets its first update on a later pass.
        if (operations[i] && !operations[i]->UpdateLoadOperation()) {
            finished.push_back(operations[i]);
            if (m_BundleDebugLog) {
                eng::Log::Debug("------------------UpdateLoadOperations - m_InLoadOperations RemoveAt - {0}",
                                i);
            }
        }
    }
    std::erase_if(m_InLoadOperations, [&finished](const std::shared_ptr<LoadOperation>& operation) {
        return !operation || std::find(finished.begin(), finished.end(), operation) != finished.end();
    });
}

// ---- scenes and clean-ups ----

std::string AssetLoader::SceneNameOf(std::string_view key) {
    // "Assets/Scenes/Lobby.unity" gives "Lobby"; a key without slash or dot comes back whole.
    std::size_t slash = key.rfind('/');
    std::string_view name = slash == std::string_view::npos ? key : key.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

void AssetLoader::LoadLevel(std::string key, bool isAdditive, bool async) {
    if (AssetLoader* loader = sm_Instance.Get()) {
        loader->StartTask(loader->Load_LevelCo(std::move(key), isAdditive, async), "LoadLevel");
    }
}

eng::Task AssetLoader::Load_LevelCo(std::string key, bool isAdditive, bool async) {
    while (!m_Prepare) {
        co_await eng::EndOfFrame{};
    }
    std::shared_ptr<LoadOperation> operation = CreateLoadLevelOperation(key, isAdditive, async);
    // No operation means an empty key or a scene found neither among the built-in ones nor in a
    // bundle; the recovery task then takes over.
    if (!operation) {
        co_await RecoverFromMissingSceneCo();
        co_return;
    }
    co_await operation->WaitForLoadingCo();
    operation->Unload();
}

void AssetLoader::ClearUnUsedResource(const std::vector<std::string>* usedKeys) {
    // Null and an empty list differ: null clears the load-step entries and the instance pools,
    // while an empty list drops every cached key that is not Immortality and leaves the pools
    // alone.
    if (!usedKeys) {
        ClearCaching(false);
        return;
    }
    std::vector<std::string> keep = *usedKeys;
    std::vector<std::string> drop;
    for (const auto& [key, cached] : sm_Cachings) {
        switch (cached.destroyType) {
            case GameLoad::CachingType::Immortality:
                AppendAbsent(keep, key);
                break;
            case GameLoad::CachingType::UseKeep:
                // An entry of this type survives only when the caller lists its key, compared
                // without regard to case.
                AppendAbsent(ContainsIgnoreCase(*usedKeys, key) ? keep : drop, key);
                break;
            default:
                // Dropped even if the caller lists it. Such a key is then in both lists: its cache
                // entry goes, but its bundles still count as needed.
                AppendAbsent(drop, key);
                break;
        }
    }
    // Covers dependencies as well as holders. If a kept key lives in bundle B, which depends on A,
    // a dropped key held by A does not release A.
    std::vector<std::string> needed;
    for (const std::string& key : keep) {
        if (!key.empty()) {
            for (std::string& bundle : FindBundleAllDependencies(key)) {
                AppendAbsent(needed, std::move(bundle));
            }
        }
    }
    if (drop.empty()) {
        return;
    }
    std::vector<std::string> release;
    // Entries are removed in this separate pass because erasing them while the cache was being
    // walked above would invalidate that walk.
    for (const std::string& key : drop) {
        if (key.empty()) {
            continue;
        }
        RemoveCaching(key);
        std::vector<std::string> bundles = FindBundleAllDependencies(key);
        if (!bundles.empty() && std::find(needed.begin(), needed.end(), bundles.back()) == needed.end()) {
            AppendAbsent(release, bundles.back());
        }
    }
    if (!release.empty() && sm_BundleSource) {
        sm_BundleSource->ReleaseByName(release);
    }
}

void AssetLoader::UnloadUnUsed(const std::vector<std::string>* usedKeys) {
    // Assets free themselves once nothing holds them; dropping the cache's hold is the whole release.
    ClearUnUsedResource(usedKeys);
}

void AssetLoader::Unload(const std::vector<std::string>& tags, bool unload_caching_all, bool unloadAll) {
    ClearCaching(unload_caching_all);
    UnloadBundles(tags, unloadAll);
}

void AssetLoader::UnloadExceptTag(const std::vector<std::string>& tags, bool unload_caching_all,
                                  bool unloadAll) {
    ClearCaching(unload_caching_all);
    UnloadBundlesExceptTag(tags, unloadAll);
}

void AssetLoader::UnloadUnUsedBundles(const std::vector<std::string>& keys) {
    AssetLoader* loader = sm_Instance.Get();
    if (!loader || keys.empty()) {
        return;
    }
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        // The holder comes last, after its dependencies; only the holder gives a reference back.
        std::vector<std::string> bundles = FindBundleAllDependencies(key);
        if (!bundles.empty()) {
            AppendAbsent(names, std::move(bundles.back()));
        }
    }
    UnloadBundlesByName(names, false);
}

void AssetLoader::DebugLogCat(std::string_view tag, const std::vector<std::string>& values) const {
    if (!m_BundleDebugLog) {
        return;
    }
    std::string joined;
    for (const std::string& value : values) {
        joined += value;
        joined += '\n';
    }
    eng::Log::Info("!@!@!@!@!@!@!@!@-------------" + std::string(tag) + "\n" + joined);
}

std::optional<std::vector<std::string>> AssetLoader::GetUsageList() const {
    // An empty preload list gives no value instead of an empty list, a difference
    // ClearUnUsedResource also makes for its pointer. PreLoad_ResCo empties the list at its end,
    // so the keys have to be asked for before that.
    if (m_PreloadObject.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> keys;
    keys.reserve(m_PreloadObject.size());
    for (const GameLoad::PreloadObject& entry : m_PreloadObject) {
        keys.push_back(entry.load_key);
    }
    return keys;
}

// ---- preload hand-over ----

eng::Task AssetLoader::PreLoad_ResCo(GameLoad::LoadAndDownloadStep step) {
    SetCurrentStep(step);
    Current = 0;
    // Counts both lists, since PreLoad_PoolingCo goes on from the same counter. With 3 resources
    // and 2 pooled models Max is 5; this task brings Current to 3 and pooling brings it to 5.
    Max = static_cast<int>(m_PreloadObject.size() + m_PoolingList.size());
    // A copy, because the member list could change while the task is suspended between loads.
    std::vector<GameLoad::PreloadObject> entries = m_PreloadObject;
    for (const GameLoad::PreloadObject& entry : entries) {
        ++Current;
        LastPreloadObject = entry.load_key;
        // Skipped entries have been counted already, so progress still reaches its total.
        if (entry.load_key.empty() || GetCaching<NObjectTemplate>(entry.load_key)) {
            continue;
        }
        std::any loaded;
        // Writes into a local of this task, which stays valid across the wait. It is gone with the
        // next entry, so only the cache or another holder keeps the asset after that.
        std::function<void(const std::any&)> keep = [&loaded](const std::any& asset) { loaded = asset; };
        co_await Load_AssetAny(entry.load_key, GameLoad::AssetType::Any, std::move(keep),
                               entry.loadingType == GameLoad::LoadingType::Async, entry.use_caching,
                               entry.destroyType);
    }
    m_PreloadObject.clear();
}

eng::Task AssetLoader::PreLoad_PoolingCo() {
    std::vector<std::string> keys = m_PoolingList;
    for (const std::string& key : keys) {
        ++Current;
        if (auto objectTemplate =
                LoadAsset<NObjectTemplate>(key, true, GameLoad::CachingType::Mortality_LoadStep)) {
            CreateModelInst(objectTemplate, 1);
        }
        // One model per frame, so that instantiating a long list does not stall a single frame.
        co_await eng::NextFrame{};
    }
    m_PoolingList.clear();
}
