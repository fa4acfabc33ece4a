#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiSprite.h"

#include <string>
#include <string_view>
#include <vector>

// Binds sprite widgets to an atlas named by the string table: the table's text under m_AtlasStringIndex is
// the atlas template's key, so a screen's atlas is chosen by the data rather than by the screen. Every
// missing piece stops the binding silently; the widgets keep what they had.
class NApplyAtlasPath : public eng::Component {
    ENG_CLASS(NApplyAtlasPath, eng::Component)
public:
    bool m_StartApply = true;
    std::vector<eng::Ref<eng::GuiSprite>> m_Sprites;
    int m_AtlasStringIndex = 0;
    std::string m_SpriteName;

    void Start() override;

    // Looks the id's text up in the string table (when the table manager exists) and binds by that key.
    void SetAtlas(int atlasStringIndex, std::string_view spriteName);
    // Loads the atlas template at once (cached until the load step's clean-up) and binds to it.
    void SetAtlas(std::string_view atlasKey, std::string_view spriteName);
    // Sets the atlas, then the sprite name, of every widget present.
    void SetAtlas(const NObjectTemplate* atlas, std::string_view spriteName);
};

ENG_OPERATIONS(NApplyAtlasPath)
