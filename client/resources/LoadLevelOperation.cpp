/*
 * Issues one scene load on the first update and then reports its end. A synchronous load counts as
 * done once it has been issued, an asynchronous one when its scene load says so.
 */
#include "client/resources/LoadLevelOperation.h"

#include "engine/core/SceneManager.h"

LoadLevelOperation::LoadLevelOperation(std::string levelName, bool isAdditive, bool async)
    : m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive), m_IsAsync(async) {}

bool LoadLevelOperation::IssueSceneLoad(const std::string& levelName, bool async,
                                        std::shared_ptr<eng::SceneLoad>& asyncOperation) {
    // The scene manager keeps one open scene: an additive load replaces it as a single one does.
    if (!async) {
        return eng::SceneManager::LoadScene(levelName);
    }
    asyncOperation = eng::SceneManager::LoadSceneAsync(levelName);
    if (!asyncOperation) {
        return false;
    }
    // Held back before the caller gets the handle, so that the waiting task decides when the new
    // scene shows.
    asyncOperation->SetAllowSceneActivation(false);
    return true;
}

bool LoadLevelOperation::UpdateLoadOperation() {
    // The flag goes up before the call, so a later update does not issue the load twice.
    if (!m_IsLoadCall) {
        m_IsLoadCall = true;
        IssueSceneLoad(m_LevelName, m_IsAsync, m_AsyncOperation);
    }
    // One call does all the work; progress is read through IsDone.
    return false;
}

bool LoadLevelOperation::IsDone() const {
    if (!m_IsAsync) {
        return m_IsLoadCall;
    }
    return m_AsyncOperation && m_AsyncOperation->IsDone();
}
