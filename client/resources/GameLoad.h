#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>
#include <string>

// The kinds shared by the resource loader's steps.
struct GameLoad {
    // How long a cached object stays: Mortality_LoadStep entries go at every clean-up, UseKeep entries when
    // the next screen does not use them, Immortality entries only when the whole cache is emptied.
    ENG_ENUM_IN_CLASS(CachingType, std::int32_t, (Mortality_LoadStep)(UseKeep)(Immortality))
    // The loader's current load-and-download step, shown by the loading screen; None while no load runs.
    ENG_ENUM_IN_CLASS(
        LoadAndDownloadStep, std::int32_t,
        (None)(SLV)(RegistLoad)(AssetBundleManifest)(AssetBundleInfo)(AssetBundleDownload)(AssetBundleCollect)(LoadCoroutines)(PreloadObject)(PreloadSkill))
    // How a preload entry loads: in one go, or spread over frames.
    ENG_ENUM_IN_CLASS(LoadingType, std::int32_t, (Block)(Async))
    // The kind of object a load by key asks for; Any takes whatever is stored under the key.
    ENG_ENUM_IN_CLASS(AssetType, std::int32_t, (Any)(ObjectTemplate)(TextAsset)(AudioClip))

    // One resource a loading scene wants loaded before the next scene shows.
    struct PreloadObject {
        std::string load_key;
        bool use_caching = true;
        bool use_preLoadTexture = false;
        CachingType destroyType = CachingType::Mortality_LoadStep;
        LoadingType loadingType = LoadingType::Block;

        PreloadObject(std::string key, bool preLoadTexture, bool caching, CachingType destroy_type,
                      LoadingType loading_type)
            : load_key(std::move(key)),
              use_caching(caching),
              use_preLoadTexture(preLoadTexture),
              destroyType(destroy_type),
              loadingType(loading_type) {}
    };

    // One bundle's entry of the bundle information file, and that file's reader with the platform folder
    // (BundleInfomation.h).
    struct BundleInfomation;
    struct GameLoadTools;
};
