#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
}

// A loaded object template: the resource path it is registered under and the name of the layer its
// objects are made on ("GuiPopup" dialogs go under the popup GUI camera). The builder itself lives in the
// engine's template registry under the same path.
struct NObjectTemplate {
    std::string path;
    std::string layer;

    // Registers the builder with the engine and remembers the layer; every client template goes through here.
    static void Register(std::string path, std::string layer, std::function<void(eng::SceneObject&)> builder);
    // The template registered under the path, or nothing.
    static std::optional<NObjectTemplate> Find(std::string_view path);
    // Every path registered, in order: the templates a bundle must list for the loader to find them.
    static std::vector<std::string> Paths();

    // A copy under the parent (a root of the active scene without one), made on the template's layer (a
    // template with no layer keeps the layers its builder set).
    eng::SceneObject* Instantiate(eng::SceneObject* parent = nullptr) const;
};
