#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiGrid.h"

#include <optional>

// An older frame of guild options: a grid of option rows and the note shown to a guild without a master.
// Only its clearing works; nothing fills it.
class NGuildOptFrameGui : public eng::Component {
    ENG_CLASS(NGuildOptFrameGui, eng::Component)
public:
    eng::Ref<eng::GuiGrid> m_GuildOptGrid;
    std::optional<NObjectTemplate> m_GuildOptPrefab;
    eng::Ref<eng::SceneObject> m_NoneGuildMasterNotify;

    void Start() override {}
    void UpdateGuildOptFrameGui() {}
    // Destroys every row of the grid and detaches it at once, so that the grid counts none.
    void ClearGuildOptGrid();
};

ENG_OPERATIONS(NGuildOptFrameGui, ENG_OP(UpdateGuildOptFrameGui), ENG_OP(ClearGuildOptGrid))
