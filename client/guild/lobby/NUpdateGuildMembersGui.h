#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"

#include <optional>

// An older member list's parts on the guild screens: its view, grid and entry template. It draws nothing;
// the guild's member lists are NGuildMemberFrameGui's.
class NUpdateGuildMembersGui : public eng::Component {
    ENG_CLASS(NUpdateGuildMembersGui, eng::Component)
public:
    eng::Ref<eng::GuiScrollView> mScrollView;
    eng::Ref<eng::GuiGrid> mGrid;
    std::optional<NObjectTemplate> mChildPrefab;

    void Start() override {}
    void OnEnable() override {}
    void UpdateGui() {}
};

ENG_OPERATIONS(NUpdateGuildMembersGui, ENG_OP(UpdateGui))
