/*
 * Keeps a map from resource paths to builder functions and turns a path into an object tree. Both
 * Instantiate overloads go through Build, which runs the builder inside a World::BuildScope, so
 * activation refreshes asked for meanwhile are queued until the outermost scope closes.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <map>

namespace eng {
namespace {

// Made on first use, so registrations from other static initializers work in whatever order they
// run. std::less<> lets find take a string_view without building a string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

// "units/tank.v2.prefab" gives "tank.v2": the part after the last slash, cut at its last dot.
std::string LastPart(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace

void Templates::Register(std::string path, Builder builder) {
    // Registering a path again replaces its builder.
    Registry()[std::move(path)] = std::move(builder);
}

Templates::Builder Templates::BuilderOf(std::string target) {
    return [target = std::move(target)](SceneObject& root) {
        auto it = Registry().find(target);
        if (it == Registry().end()) {
            Log::Error("Template '{}' is not registered", target);
            return;
        }
        // Copied, because the builder may replace or remove its own entry while it runs.
        Builder builder = it->second;
        builder(root);
    };
}

void Templates::Unregister(std::string_view path) {
    auto it = Registry().find(path);
    if (it != Registry().end()) {
        Registry().erase(it);
    }
}

bool Templates::Has(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

void Templates::Clear() {
    Registry().clear();
}

namespace {

// The pose is set before the tree wakes, so that wake and enable see where the object stands.
SceneObject* Build(std::string_view path, SceneObject* parent, const Vector3* position,
                   const Quaternion* rotation) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Error("Template '{}' is not registered", path);
        return nullptr;
    }
    Templates::Builder builder = it->second;  // a builder may register templates while it runs
    World::BuildScope scope;
    SceneObject* root = SceneObject::Create(LastPart(path), parent);
    // The builder may destroy its own root; the reference then reads as null.
    Ref<SceneObject> alive(root);
    builder(*root);
    if (!alive) {
        return nullptr;
    }
    // Position and rotation come as a pair or not at all, so one test covers both.
    if (position) {
        root->SetPosition(*position);
        root->SetRotation(*rotation);
    }
    // The scope is still open, so this only queues the root; waking starts when the scope ends.
    World::Get().RefreshActivation(*root);
    return root;
}

}  // namespace

SceneObject* Templates::Instantiate(std::string_view path, SceneObject* parent) {
    return Build(path, parent, nullptr, nullptr);
}

SceneObject* Templates::Instantiate(std::string_view path, const Vector3& position,
                                    const Quaternion& rotation, SceneObject* parent) {
    return Build(path, parent, &position, &rotation);
}

}  // namespace eng
