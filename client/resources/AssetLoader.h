#pragma once

#include "client/resources/GameCachingObject.h"
#include "client/resources/GameLoad.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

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
