/*
 * Collects the assets a scene needs in the lists owned by AssetLoader. Start calls RegistLoad,
 * where a derived screen makes its AddPooling and AddPreload calls; these drop duplicates and do
 * nothing when no loader exists.
 */
#include "client/net/login/NPreloadManager.h"

#include "client/data/NDataManager.h"
#include "client/resources/AssetLoader.h"

#include <algorithm>

void NPreloadManager::Awake() {
    NManagerBase::Awake();
}

void NPreloadManager::Start() {
    NManagerBase::Start();
    // Runs after the base class's Start, so an override can rely on that having finished.
    RegistLoad();
}

void NPreloadManager::AddPooling(const std::string& path) {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (!loader) {
        return;
    }
    std::vector<std::string>& list = loader->PoolingList();
    if (std::find(list.begin(), list.end(), path) == list.end()) {
        list.push_back(path);
    }
}

void NPreloadManager::AddPreload(const std::string& key, bool textureLoad, bool use_caching,
                                 GameLoad::CachingType destroy_type, GameLoad::LoadingType loading_type) {
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    if (key.empty() || !loader) {
        return;
    }
    std::vector<GameLoad::PreloadObject>& list = loader->PreloadObject();
    // Only the key is compared: adding "a" again with other flags changes nothing.
    bool known = std::any_of(list.begin(), list.end(),
                             [&key](const GameLoad::PreloadObject& entry) { return entry.load_key == key; });
    if (!known) {
        list.emplace_back(key, textureLoad, use_caching, destroy_type, loading_type);
    }
}

void NPreloadManager::AddPreload(int key, bool textureLoad, bool use_caching,
                                 GameLoad::CachingType destroy_type, GameLoad::LoadingType loading_type) {
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        // An id whose text is empty is dropped by the empty-key check of the string overload.
        AddPreload(data->FindStringDataMap(key), textureLoad, use_caching, destroy_type, loading_type);
    }
}
