#pragma once

#include "client/resources/NAssetBundle.h"

#include <memory>

// A registered bundle and the number of references on it; the last release unloads it.
struct LoadedAssetBundle {
    std::shared_ptr<NAssetBundle> m_AssetBundle;
    int m_ReferencedCount = 1;
};
