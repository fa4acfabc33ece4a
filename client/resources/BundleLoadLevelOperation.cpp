/*
 * Loads a scene out of a bundle by polling: UpdateLoadOperation waits for the bundle and issues
 * the scene load once, and IsDone then follows the error, the call flag or the engine's async
 * operation.
 */
#include "client/resources/BundleLoadLevelOperation.h"

#include "client/resources/AssetLoader.h"
#include "client/resources/LoadLevelOperation.h"
#include "engine/core/SceneManager.h"

BundleLoadLevelOperation::BundleLoadLevelOperation(std::string bundleName, std::string levelName, bool async,
                                                   bool isAdditive)
    : m_Bundle(std::move(bundleName)),
      m_LevelName(std::move(levelName)),
      m_IsAsync(async),
      m_IsAdditive(isAdditive) {}

bool BundleLoadLevelOperation::UpdateLoadOperation() {
    if (m_IsLoadCall) {
        return false;
    }
    NBundleSource::State state = m_Bundle.Query(m_Error);
    if (state == NBundleSource::State::Waiting) {
        return true;
    }
    m_IsLoadCall = true;
    // The scene load is issued even if a dependency has already left an error. Testing m_Error
    // last only keeps that first error from being overwritten.
    if (state == NBundleSource::State::Ready &&
        !LoadLevelOperation::IssueSceneLoad(m_LevelName, m_IsAsync, m_AsyncOperation) && m_Error.empty()) {
        // A bundle that names a scene the client does not know must not keep the wait going for ever.
        m_Error = "scene " + m_LevelName + " is not in bundle " + m_Bundle.Name();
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
    // The pointer is null until the scene load has been issued, which counts as not done.
    return m_AsyncOperation && m_AsyncOperation->IsDone();
}

void BundleLoadLevelOperation::Unload() {
    m_Bundle.Release();
}
