/*
 * Each overload narrows its input and hands on to the next: a string-table id becomes a key, the
 * key a loaded template, and the template's path is written to the widgets. Start runs this chain
 * from the component's own fields when m_StartApply is set.
 */
#include "client/data/NApplyAtlasPath.h"

#include "client/data/NDataManager.h"
#include "client/resources/AssetLoader.h"

void NApplyAtlasPath::Start() {
    if (m_StartApply) {
        SetAtlas(m_AtlasStringIndex, m_SpriteName);
    }
}

void NApplyAtlasPath::SetAtlas(int atlasStringIndex, std::string_view spriteName) {
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        SetAtlas(std::string_view(data->FindStringDataMap(atlasStringIndex)), spriteName);
    }
}

void NApplyAtlasPath::SetAtlas(std::string_view atlasKey, std::string_view spriteName) {
    // An empty key ends the chain before the loader is asked.
    if (atlasKey.empty()) {
        return;
    }
    std::shared_ptr<const NObjectTemplate> atlas =
        AssetLoader::LoadAsset<NObjectTemplate>(atlasKey, true, GameLoad::CachingType::Mortality_LoadStep);
    if (atlas) {
        SetAtlas(atlas.get(), spriteName);
    }
}

void NApplyAtlasPath::SetAtlas(const NObjectTemplate* atlas, std::string_view spriteName) {
    if (!atlas) {
        return;
    }
    for (const eng::Ref<eng::GuiSprite>& sprite : m_Sprites) {
        // An unset reference is skipped, so the remaining widgets are still bound.
        if (eng::GuiSprite* widget = sprite.Get()) {
            // The atlas template's path names the atlas to the toolkit.
            widget->SetAtlasName(atlas->path);
            widget->SetSpriteName(std::string(spriteName));
        }
    }
}
