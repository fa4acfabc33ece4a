/*
 * Resolves a key by asking the built-in stores in a fixed order and wraps the hit as a shared
 * pointer to const inside std::any. TypeOf and AssetAs recover the kind from that exact pointer
 * type, so a store's result must be wrapped as precisely that type.
 */
#include "client/resources/NAssetRegistry.h"

#include "client/resources/NBuiltinText.h"
#include "client/resources/NObjectTemplate.h"
#include "client/resources/NTextAsset.h"
#include "engine/audio/AudioClip.h"

namespace {

// "Resources/Language/Terms.xml" becomes "Language/Terms". A dot counts as an extension only after
// the last slash: "a.b/c" has its dot at 1 and its slash at 3, and stays whole.
std::string_view BuiltinTextPath(std::string_view key) {
    constexpr std::string_view kResources = "Resources/";
    if (key.starts_with(kResources)) {
        key.remove_prefix(kResources.size());
    }
    std::size_t slash = key.rfind('/');
    std::size_t dot = key.rfind('.');
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
        key = key.substr(0, dot);
    }
    return key;
}

}  // namespace

std::any NAssetRegistry::FindText(std::string_view key) {
    // "bundle/" files keep their extension: a table's ".xml" and its ".bytes" snapshot are two files.
    std::optional<std::string> text = key.starts_with("bundle/") ? NBuiltinText::LoadBundleFile(key)
                                                                 : NBuiltinText::Load(BuiltinTextPath(key));
    if (!text) {
        return {};
    }
    // The asset carries the key as the caller wrote it, not the shortened path the file was read
    // from.
    return std::make_shared<const NTextAsset>(NTextAsset{std::string(key), std::move(*text)});
}

std::any NAssetRegistry::Find(std::string_view key, GameLoad::AssetType type) {
    using Type = GameLoad::AssetType;
    if (key.empty()) {
        return {};
    }
    if (type == Type::ObjectTemplate || type == Type::Any) {
        if (std::optional<NObjectTemplate> found = NObjectTemplate::Find(key)) {
            return std::make_shared<const NObjectTemplate>(std::move(*found));
        }
    }
    if (type == Type::AudioClip || type == Type::Any) {
        if (std::shared_ptr<const eng::AudioClip> clip = eng::AudioClip::Find(key)) {
            return clip;
        }
    }
    // Last in the order, so for Any a miss here is a miss everywhere.
    if (type == Type::TextAsset || type == Type::Any) {
        return FindText(key);
    }
    return {};
}

// The casts match the exact held type; an empty value fails all three and falls through to Any.
GameLoad::AssetType NAssetRegistry::TypeOf(const std::any& asset) {
    if (AssetAs<NObjectTemplate>(asset)) {
        return GameLoad::AssetType::ObjectTemplate;
    }
    if (AssetAs<eng::AudioClip>(asset)) {
        return GameLoad::AssetType::AudioClip;
    }
    if (AssetAs<NTextAsset>(asset)) {
        return GameLoad::AssetType::TextAsset;
    }
    return GameLoad::AssetType::Any;
}
