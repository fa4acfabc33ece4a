#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {

class SceneObject;

// Object templates: builders registered under their resource path that make an object tree.
class Templates {
public:
    // The builder fills the root (named after the path's last part) with components and children,
    // and may set its local pose.
    using Builder = std::function<void(SceneObject& root)>;

    static void Register(std::string path, Builder builder);
    // A builder that fills its root as the template registered under target does when it runs (so a second
    // path can name the same template); it logs and leaves the root empty while target is unknown.
    static Builder BuilderOf(std::string target);
    static void Unregister(std::string_view path);
    static bool Has(std::string_view path);
    static void Clear();

    // Under a parent the template keeps its local pose; without one it is a root of the active scene.
    // The whole tree is built before any of it wakes. Null, and logged, for an unknown path.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    static SceneObject* Instantiate(std::string_view path, const Vector3& position,
                                    const Quaternion& rotation, SceneObject* parent = nullptr);
};

}  // namespace eng
