#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The kinds shared by the resource loader's steps.
struct GameLoad {
    // How long a cached object stays: Mortality_LoadStep entries go when the loader clears its cache
    // without unloading everything.
    ENG_ENUM_IN_CLASS(CachingType, std::int32_t, (Mortality_LoadStep)(UseKeep)(Immortality))
    // The loader's current load-and-download step; None while no load runs.
    ENG_ENUM_IN_CLASS(LoadAndDownloadStep, std::int32_t, (None)(SLV))
};
