#pragma once

#include "client/resources/LoadOperation.h"

#include <string>

// A load of a built-in scene by name, single or additive; an asynchronous one starts with its activation
// held back (the wait task lets it go).
class LoadLevelOperation : public LoadOperation {
public:
    LoadLevelOperation(std::string levelName, bool isAdditive, bool async);

    bool UpdateLoadOperation() override;
    bool IsDone() const override;
    bool IsSceneLoading() const override { return true; }
    bool IsAsync() const override { return m_IsAsync; }
    std::shared_ptr<eng::SceneLoad> GetAsyncOperation() const override { return m_AsyncOperation; }

    // Issues the scene load; false when the scene manager does not know the scene.
    static bool IssueSceneLoad(const std::string& levelName, bool async,
                               std::shared_ptr<eng::SceneLoad>& asyncOperation);

private:
    std::string m_LevelName;
    bool m_IsAdditive;
    bool m_IsAsync;
    std::shared_ptr<eng::SceneLoad> m_AsyncOperation;
    bool m_IsLoadCall = false;
};
