#pragma once

#include "client/resources/GameLoad.h"
#include "client/resources/LoadAssetOperation.h"

#include <cstdint>
#include <string>

// A load from the built-in resources. The name is the key as the built-in stores know it: a "Resources/"
// key lower-cased without that prefix and without extension marks the resource; the key itself finds it in
// the client's registries, which are keyed as the callers write them.
class ResourcesLoadAssetOperation : public LoadAssetOperation {
public:
    ResourcesLoadAssetOperation(std::string name, std::string key, GameLoad::AssetType type, bool async);

    bool UpdateLoadOperation() override;
    bool IsDone() const override;
    std::any GetAsset() override;

    const std::string& AssetName() const { return m_AssetName; }

private:
    std::string m_AssetName;
    std::string m_Key;
    GameLoad::AssetType m_Type;
    bool m_IsAsync;
    // The asynchronous load: started on the first update, finished on the next frame.
    bool m_Request = false;
    std::int64_t m_RequestFrame = 0;
};
