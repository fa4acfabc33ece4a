#pragma once

#include "client/resources/GameLoad.h"

#include <any>
#include <memory>
#include <string_view>

// The client's built-in stores behind a load by key: object templates (NObjectTemplate), clips (the engine's
// clip registry) and text resources (NBuiltinText). A loaded asset travels as std::any holding a
// std::shared_ptr<const T> of its kind.
class NAssetRegistry {
public:
    // What is stored under the key for the kind; Any tries templates, then clips, then text resources. Empty
    // when nothing is.
    static std::any Find(std::string_view key, GameLoad::AssetType type);
    // The text resource is read from the built-in text store under this path (the key without a leading
    // "Resources/" and without extension).
    static std::any FindText(std::string_view key);
    // The asset's kind, Any for an empty or foreign value.
    static GameLoad::AssetType TypeOf(const std::any& asset);
};

// The asset as T, or null when it holds another kind.
template <class T>
std::shared_ptr<const T> AssetAs(const std::any& asset) {
    const auto* typed = std::any_cast<std::shared_ptr<const T>>(&asset);
    return typed ? *typed : nullptr;
}
