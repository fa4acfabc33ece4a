#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Scene;

// An asynchronous scene load: progress rises to 0.9 while loading and holds there until activation is
// allowed.
class SceneLoad {
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    bool AllowSceneActivation() const { return m_AllowActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowActivation = allow; }
    const std::string& SceneName() const { return m_Name; }

private:
    friend class SceneManager;
    std::string m_Name;
    int m_Index = -1;
    int m_FramesLeft = 1;
    float m_Progress = 0.0f;
    bool m_AllowActivation = true;
    bool m_Done = false;
};

// The registered scenes and their loading. A load replaces the active scene in full: its objects are
// destroyed (persistent ones stay) and the new scene's builder fills the new one.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    // A scene under its path ("Scenes/Logo"); its name is the last path part. The index is the registration
    // order. Registering a path again replaces its builder and keeps its index.
    static void Register(std::string path, Builder builder, int loadFrames = 1);
    static bool Has(std::string_view nameOrPath);
    static int SceneCount();
    static std::string PathAt(int index);
    // Forgets the scene under the path (the later scenes move up one index); nothing for an unknown path.
    static void Unregister(std::string_view nameOrPath);
    static void ClearRegistry();

    // Loads at the end of this frame; an unknown scene is logged and nothing changes.
    static bool LoadScene(std::string_view nameOrPath);
    static bool LoadScene(int index);
    static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view nameOrPath);
    static std::shared_ptr<SceneLoad> LoadSceneAsync(int index);

    static Scene& ActiveScene();
    static int AddSceneLoadedListener(LoadedListener listener);
    static void RemoveSceneLoadedListener(int id);

    // Called by the frame loop at the end of every frame.
    static void Process();
    static void CancelPending();

private:
    static std::shared_ptr<SceneLoad> Queue(int index);
    static void Activate(int index);
};

}  // namespace eng
