#pragma once

#include "client/gui/NManagerBase.h"
#include "client/resources/GameLoad.h"

#include <string>

// A screen manager that registers what its scene needs (RegistLoad, run at its start) into the loader's
// preload and pooling lists.
class NPreloadManager : public NManagerBase {
    ENG_CLASS(NPreloadManager, NManagerBase)
public:
    void Awake() override;
    void Start() override;

    virtual void RegistLoad() {}
    // The bundles are ready.
    virtual void OnNotify_OnDownLoadBundle() {}

    // Appends the path to the loader's pooling list once.
    void AddPooling(const std::string& path);
    // Appends a preload entry; the first registration of a key wins and keeps its flags.
    void AddPreload(const std::string& key, bool textureLoad, bool use_caching,
                    GameLoad::CachingType destroy_type, GameLoad::LoadingType loading_type);
    // The same for a string-table id: its text, when the table manager exists and the id has one.
    void AddPreload(int key, bool textureLoad, bool use_caching, GameLoad::CachingType destroy_type,
                    GameLoad::LoadingType loading_type);
};

ENG_OPERATIONS(NPreloadManager)
