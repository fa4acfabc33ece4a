#pragma once

#include "engine/core/Task.h"

#include <memory>

namespace eng {
class SceneLoad;
}

// One load by key in flight: it knows where its resource lives, issues the load once what it needs is
// there, and says when it is done. The loader advances the ones in its in-flight list every frame.
class LoadOperation {
public:
    virtual ~LoadOperation() = default;

    // Advances the operation; true while it still waits for something and wants another call next frame.
    virtual bool UpdateLoadOperation() = 0;
    // The load has finished or failed.
    virtual bool IsDone() const = 0;
    virtual void Reset() {}
    // Gives back what the operation held (its bundle references).
    virtual void Unload() {}
    virtual bool IsSceneLoading() const { return false; }
    virtual bool IsAsync() const { return false; }
    virtual std::shared_ptr<eng::SceneLoad> GetAsyncOperation() const { return nullptr; }

    // Ends when the operation is done. A scene load also waits for the screen fade-out and, when
    // asynchronous, holds the new scene back until the loader's preload lists are empty and no preload runs;
    // it then fades the new scene in.
    eng::Task WaitForLoadingCo();
};
