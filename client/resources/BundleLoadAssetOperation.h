#pragma once

#include "client/resources/GameLoad.h"
#include "client/resources/LoadAssetOperation.h"
#include "client/resources/NBundleHold.h"

#include <cstdint>
#include <string>

// A load of one asset from a resource bundle. It holds a reference on the bundle and its dependencies from
// its creation to its Unload, and issues the load once the bundle source hands the bundle out.
class BundleLoadAssetOperation : public LoadAssetOperation {
public:
    // The asset name is the key's file name; the key finds the asset in the loaded bundle.
    BundleLoadAssetOperation(std::string bundleName, std::string key, GameLoad::AssetType type, bool async);

    bool UpdateLoadOperation() override;
    bool IsDone() const override;
    std::any GetAsset() override;
    void Unload() override;

    const std::string& AssetBundleName() const { return m_Bundle.Name(); }
    const std::string& AssetName() const { return m_AssetName; }
    const std::string& Error() const { return m_Error; }

private:
    NBundleHold m_Bundle;
    std::string m_AssetName;
    std::string m_Key;
    std::string m_Error;
    GameLoad::AssetType m_Type;
    bool m_IsAsync;
    bool m_IsLoadCall = false;
    std::int64_t m_LoadFrame = 0;
    std::any m_LoadObject;
};
