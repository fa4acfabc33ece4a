#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The names of an atlas's sprites, sorted, each once. A name matches exactly (ordinal, case counts), as the
// drawing looks a sprite up.
class SpriteNameList {
public:
    SpriteNameList() = default;
    explicit SpriteNameList(std::vector<std::string> names);
    const std::vector<std::string>& Names() const { return m_Names; }
    bool Has(std::string_view name) const;

private:
    std::vector<std::string> m_Names;
};

// An atlas: the object a sprite widget names as its atlas, with the list of the sprites it holds.
class GuiAtlas : public Component {
public:
    const SpriteNameList& Sprites() const { return m_Sprites; }
    void SetSprites(SpriteNameList sprites) { m_Sprites = std::move(sprites); }

private:
    SpriteNameList m_Sprites;
};

}  // namespace eng
