#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class SceneObject;

// A loaded scene: its name, registry index and root objects.
class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex);
    ~Scene();

    const std::string& Name() const { return m_Name; }
    const std::string& Path() const { return m_Path; }
    // The scene's index in the registry; -1 for the untitled start scene and the persistent scene.
    int BuildIndex() const { return m_BuildIndex; }
    bool IsPersistent() const { return m_Persistent; }
    std::vector<SceneObject*> RootObjects() const;
    std::size_t RootCount() const { return m_Roots.size(); }

private:
    friend class SceneObject;
    friend class World;

    std::string m_Name;
    std::string m_Path;
    int m_BuildIndex;
    bool m_Persistent = false;
    std::vector<std::unique_ptr<SceneObject>> m_Roots;
};

}  // namespace eng
