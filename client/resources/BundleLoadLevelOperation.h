#pragma once

#include "client/resources/LoadOperation.h"
#include "client/resources/NBundleHold.h"

#include <string>

// A load of a scene from a resource bundle: it waits for the bundle as a bundle asset load does, then loads
// the scene by name. It holds a reference on the bundle and its dependencies until its Unload.
class BundleLoadLevelOperation : public LoadOperation {
public:
    BundleLoadLevelOperation(std::string bundleName, std::string levelName, bool async, bool isAdditive);

    bool UpdateLoadOperation() override;
    bool IsDone() const override;
    void Unload() override;
    bool IsSceneLoading() const override { return true; }
    bool IsAsync() const override { return m_IsAsync; }
    std::shared_ptr<eng::SceneLoad> GetAsyncOperation() const override { return m_AsyncOperation; }

    const std::string& Error() const { return m_Error; }

private:
    NBundleHold m_Bundle;
    std::string m_LevelName;
    std::string m_Error;
    bool m_IsAsync;
    bool m_IsAdditive;
    bool m_IsLoadCall = false;
    std::shared_ptr<eng::SceneLoad> m_AsyncOperation;
};
