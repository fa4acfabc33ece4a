#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kinds shared by the resource loader's steps.
struct GameLoad {
    // How long a cached object stays: Mortality_LoadStep entries go when the loader clears its cache
    // without unloading everything.
    ENG_ENUM_IN_CLASS(CachingType, std::int32_t, (Mortality_LoadStep)(UseKeep)(Immortality))
    // The loader's current load-and-download step; None while no load runs.
    ENG_ENUM_IN_CLASS(
        LoadAndDownloadStep, std::int32_t,
        (None)(SLV)(RegistLoad)(AssetBundleManifest)(AssetBundleInfo)(AssetBundleDownload)(AssetBundleCollect)(LoadCoroutines)(PreloadObject)(PreloadSkill))
    // One bundle's entry of the bundle information file, and that file's reader (BundleInfomation.h).
    struct BundleInfomation;
    struct GameLoadTools;
};
