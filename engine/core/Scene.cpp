/*
 * Stores a scene's identity and lists its roots as plain pointers, which the scene still owns.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace eng {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : m_Name(std::move(name)), m_Path(std::move(path)), m_BuildIndex(buildIndex) {}

// Defined here because destroying the roots needs SceneObject's full type.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(m_Roots.size());
    for (const auto& root : m_Roots) {
        out.push_back(root.get());
    }
    return out;
}

}  // namespace eng
