/*
 * Answers a load from the client's registries, giving an asynchronous request a one-frame delay.
 * UpdateLoadOperation must run at least once before such a request can finish.
 */
#include "client/resources/ResourcesLoadAssetOperation.h"

#include "client/resources/NAssetRegistry.h"
#include "engine/core/Time.h"

ResourcesLoadAssetOperation::ResourcesLoadAssetOperation(std::string name, std::string key,
                                                         GameLoad::AssetType type, bool async)
    : m_AssetName(std::move(name)), m_Key(std::move(key)), m_Type(type), m_IsAsync(async) {}

bool ResourcesLoadAssetOperation::UpdateLoadOperation() {
    // Only the first update records the frame; issued in frame 100, the load is done from frame
    // 101.
    if (m_IsAsync && !m_Request) {
        m_Request = true;
        m_RequestFrame = eng::Time::FrameCount();
    }
    return false;
}

bool ResourcesLoadAssetOperation::IsDone() const {
    // The built-in stores answer at once; an asynchronous load still takes the frame it was issued in.
    return !m_IsAsync || (m_Request && eng::Time::FrameCount() > m_RequestFrame);
}

std::any ResourcesLoadAssetOperation::GetAsset() {
    if (m_IsAsync && !IsDone()) {
        return {};
    }
    // Looked up by the caller's key, not by m_AssetName, and afresh on each call.
    return NAssetRegistry::Find(m_Key, m_Type);
}
