/*
 * Loads one asset out of a bundle by polling. UpdateLoadOperation returns true while the bundle is
 * still awaited, then makes its single load attempt and returns false from then on. IsDone and
 * GetAsset read the state it leaves behind, and Unload gives the bundle reference back.
 */
#include "client/resources/BundleLoadAssetOperation.h"

#include "client/resources/AssetLoader.h"
#include "client/resources/NAssetRegistry.h"
#include "client/resources/NTextAsset.h"
#include "engine/core/Time.h"

namespace {

// "ui/icons/a.png" gives "a.png"; a key without a slash is returned whole.
std::string FileNameOf(std::string_view key) {
    std::size_t slash = key.rfind('/');
    return std::string(slash == std::string_view::npos ? key : key.substr(slash + 1));
}

}  // namespace

BundleLoadAssetOperation::BundleLoadAssetOperation(std::string bundleName, std::string key,
                                                   GameLoad::AssetType type, bool async)
    : m_Bundle(std::move(bundleName)),
      m_AssetName(FileNameOf(key)),
      m_Key(std::move(key)),
      m_Type(type),
      m_IsAsync(async) {}

bool BundleLoadAssetOperation::UpdateLoadOperation() {
    if (m_IsLoadCall) {
        return false;
    }
    NBundleSource::State state = m_Bundle.Query(m_Error);
    if (state == NBundleSource::State::Waiting) {
        return true;
    }
    NBundleSource* source = AssetLoader::BundleSource();
    const std::string& bundle = m_Bundle.Name();
    if (state == NBundleSource::State::Ready) {
        // A failed dependency still lets the bundle's own load be issued; its error makes the operation done.
        if (m_Type == GameLoad::AssetType::TextAsset ||
            (m_Type == GameLoad::AssetType::Any && !source->Provides(bundle, m_Key))) {
            // Raw bytes serve text requests, and Any requests whose key the source does not
            // provide as an object. The shared pointer is to a const NTextAsset, and an any_cast
            // has to name exactly that type.
            if (std::optional<std::string> bytes = source->ReadData(bundle, m_Key)) {
                m_LoadObject = std::make_shared<const NTextAsset>(NTextAsset{m_Key, std::move(*bytes)});
            }
        } else if (source->Provides(bundle, m_Key)) {
            m_LoadObject = NAssetRegistry::Find(m_Key, m_Type);
        }
    }
    // Set even when nothing was found or the bundle failed, so the polling ends and GetAsset
    // returns an empty value.
    m_IsLoadCall = true;
    m_LoadFrame = eng::Time::FrameCount();
    return false;
}

bool BundleLoadAssetOperation::IsDone() const {
    if (!m_Error.empty()) {
        return true;
    }
    // An async load issued in frame 100 is done from frame 101 on, a blocking one already in frame
    // 100.
    return m_IsLoadCall && (!m_IsAsync || eng::Time::FrameCount() > m_LoadFrame);
}

std::any BundleLoadAssetOperation::GetAsset() {
    if (!m_IsLoadCall || (m_IsAsync && eng::Time::FrameCount() <= m_LoadFrame)) {
        return {};
    }
    return m_LoadObject;
}

void BundleLoadAssetOperation::Unload() {
    m_Bundle.Release();
}
