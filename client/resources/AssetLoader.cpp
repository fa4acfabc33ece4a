#include "client/resources/AssetLoader.h"

#include "client/gui/NScreenFadeGui.h"
#include "client/net/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

void AssetLoader::Awake() {
    sm_Instance = eng::Ref<AssetLoader>(this);
}

void AssetLoader::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

template <>
std::shared_ptr<const NObjectTemplate> AssetLoader::LoadUncached<NObjectTemplate>(std::string_view key) {
    std::optional<NObjectTemplate> found = NObjectTemplate::Find(key);
    return found ? std::make_shared<const NObjectTemplate>(std::move(*found)) : nullptr;
}

template <>
std::shared_ptr<const eng::AudioClip> AssetLoader::LoadUncached<eng::AudioClip>(std::string_view key) {
    return eng::AudioClip::Find(key);
}

const GameCachingObject* AssetLoader::FindCaching(std::string_view key) {
    AssetLoader* loader = sm_Instance.Get();
    if (!loader) {
        return nullptr;
    }
    auto it = loader->m_Caching.find(key);
    return it == loader->m_Caching.end() ? nullptr : &it->second;
}

void AssetLoader::AddCaching(std::string_view key, std::any loaded, GameLoad::CachingType cachingType) {
    if (AssetLoader* loader = sm_Instance.Get()) {
        loader->m_Caching.insert_or_assign(std::string(key),
                                           GameCachingObject(std::move(loaded), cachingType));
    }
}

void AssetLoader::InitBundleSystem() {
    AssetLoader* loader = sm_Instance.Get();
    if (!loader) {
        return;
    }
    // Bundle objects are keyed by their "bundle/" paths; built-in resources stay.
    std::erase_if(loader->m_Caching, [](const auto& entry) { return entry.first.starts_with("bundle/"); });
}

std::string AssetLoader::SceneNameOf(std::string_view key) {
    std::size_t slash = key.rfind('/');
    std::string_view name = slash == std::string_view::npos ? key : key.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

void AssetLoader::LoadLevel(std::string key, bool /*isAdditive*/, bool async) {
    // Every scene change of the client is a full load; additive loads have no caller.
    if (AssetLoader* loader = sm_Instance.Get()) {
        loader->StartTask(loader->LoadLevelCo(std::move(key), async), "LoadLevel");
    }
}

bool AssetLoader::IsScreenFadeOutRunning() {
    NScreenFadeGui* fade = NScreenFadeGui::sm_Instance.Get();
    return fade && fade->FadeType() == NScreenFadeGui::NFadeType::NFadeType_Out && !fade->IsDone();
}

eng::Task AssetLoader::LoadLevelCo(std::string key, bool async) {
    if (key.empty()) {
        eng::Log::Error("GameLoader::CreateLoadLevelOperation - key is null");
        co_return;
    }
    std::string name = SceneNameOf(key);
    if (!eng::SceneManager::Has(name)) {
        // Bundled scenes are looked up once the bundle system is in; until then the path is unknown.
        eng::Log::Error("GameLoader::CreateLoadLevelOperation - scene not found " + key);
        co_await RecoverFromMissingSceneCo();
        co_return;
    }
    if (!async) {
        eng::SceneManager::LoadScene(name);
        co_await eng::Until([] { return !IsScreenFadeOutRunning(); });
        NScreenFadeGui::StartScreenFadeGuiIn();
        co_return;
    }
    std::shared_ptr<eng::SceneLoad> load = eng::SceneManager::LoadSceneAsync(name);
    if (!load) {
        co_return;
    }
    load->SetAllowSceneActivation(false);
    eng::SceneLoad* operation = load.get();
    // The load's progress holds at 0.9 until activation; compared with a margin, as it is computed in floats.
    co_await eng::Until([this, operation] {
        return !m_PreloadRunning && !IsScreenFadeOutRunning() && operation->Progress() >= 0.9f - 1e-4f;
    });
    operation->SetAllowSceneActivation(true);
    co_await eng::Until([operation] { return operation->IsDone(); });
    NScreenFadeGui::StartScreenFadeGuiIn();
}

// A scene that cannot be found must not leave the fade covering the screen: once the fade-out has
// finished it fades back in on the screen that asked, and the session forgets the target.
eng::Task AssetLoader::RecoverFromMissingSceneCo() {
    co_await eng::Until([] { return !IsScreenFadeOutRunning(); });
    NScreenFadeGui::StartScreenFadeGuiIn();
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(session->CurrentStage());
    }
}
