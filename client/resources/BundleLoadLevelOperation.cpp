#include "client/resources/BundleLoadLevelOperation.h"

#include "client/resources/AssetLoader.h"
#include "client/resources/LoadLevelOperation.h"
#include "engine/core/SceneManager.h"

BundleLoadLevelOperation::BundleLoadLevelOperation(std::string bundleName, std::string levelName, bool async,
                                                   bool isAdditive)
    : m_AssetBundleName(std::move(bundleName)),
      m_LevelName(std::move(levelName)),
      m_IsAsync(async),
      m_IsAdditive(isAdditive) {}

bool BundleLoadLevelOperation::UpdateLoadOperation() {
    if (m_IsLoadCall) {
        return false;
    }
    NBundleSource* source = AssetLoader::BundleSource();
    if (!source) {
        return true;
    }
    NBundleSource::State state = source->Query(m_AssetBundleName, m_Error);
    if (state == NBundleSource::State::Waiting) {
        return true;
    }
    m_IsLoadCall = true;
    if (state == NBundleSource::State::Ready &&
        !LoadLevelOperation::IssueSceneLoad(m_LevelName, m_IsAsync, m_AsyncOperation) && m_Error.empty()) {
        // A bundle that names a scene the client does not know must not keep the wait going for ever.
        m_Error = "scene " + m_LevelName + " is not in bundle " + m_AssetBundleName;
    }
    return false;
}

bool BundleLoadLevelOperation::IsDone() const {
    if (!m_Error.empty()) {
        return true;
    }
    if (!m_IsAsync) {
        return m_IsLoadCall;
    }
    return m_AsyncOperation && m_AsyncOperation->IsDone();
}

void BundleLoadLevelOperation::Unload() {
    if (m_Released) {
        return;
    }
    m_Released = true;
    if (NBundleSource* source = AssetLoader::BundleSource()) {
        source->Release(m_AssetBundleName);
    }
}
