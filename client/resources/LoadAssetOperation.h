#pragma once

#include "client/resources/LoadOperation.h"

#include <any>

// A load of one asset; the asset travels as std::any (see NAssetRegistry).
class LoadAssetOperation : public LoadOperation {
public:
    // The loaded asset, empty while there is none yet.
    virtual std::any GetAsset() = 0;
};
