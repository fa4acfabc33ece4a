/*
 * Keeps a layer name beside each builder in the engine's template registry, joined by the resource
 * path. Register fills both, Find pairs them into a value, and Instantiate builds the object and
 * then applies the layer.
 */
#include "client/resources/NObjectTemplate.h"

#include "client/resources/AssetLoader.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

#include <map>

namespace {

std::map<std::string, std::string, std::less<>>& LayerOf() {
    // Created on first use, so registration does not depend on static initialisation order. The
    // transparent comparison lets Find search by string_view.
    static std::map<std::string, std::string, std::less<>> layers;
    return layers;
}

}  // namespace

void NObjectTemplate::Register(std::string path, std::string layer,
                               std::function<void(eng::SceneObject&)> builder) {
    // Must precede the move of path below. Registering a path again replaces its layer.
    LayerOf()[path] = layer;
    eng::Templates::Register(std::move(path), std::move(builder));
}

std::optional<NObjectTemplate> NObjectTemplate::Find(std::string_view path) {
    // A bundled template is there only while its bundle is loaded.
    if (!eng::Templates::Has(path) || !AssetLoader::IsBundleTemplateAvailable(path)) {
        return std::nullopt;
    }
    auto it = LayerOf().find(path);
    return NObjectTemplate{std::string(path), it == LayerOf().end() ? std::string() : it->second};
}

std::vector<std::string> NObjectTemplate::Paths() {
    std::vector<std::string> paths;
    // Sorted by the map, and includes templates whose bundle is not loaded, unlike Find.
    for (const auto& [path, layer] : LayerOf()) {
        paths.push_back(path);
    }
    return paths;
}

eng::SceneObject* NObjectTemplate::Instantiate(eng::SceneObject* parent) const {
    eng::SceneObject* object = eng::Templates::Instantiate(path, parent);
    if (object) {
        int layerIndex = eng::Layers::NameToLayer(layer);
        if (layerIndex >= 0) {
            object->SetLayerRecursively(layerIndex);
        }
    }
    return object;
}
