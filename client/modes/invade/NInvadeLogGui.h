#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiSprite;
class GuiToggle;
}  // namespace eng

// The invasion battle log: one row per entry of the store's battle-log list, rebuilt on each redraw. Nothing
// fills that list yet, so it shows no rows.
class NInvadeLogGui : public eng::Component {
    ENG_CLASS(NInvadeLogGui, eng::Component)
public:
    eng::Ref<eng::GuiScrollView> mScrollView;
    eng::Ref<eng::GuiGrid> mGrid;
    // The row template, carrying NInvadeObjectBaseGui.
    std::optional<NObjectTemplate> mChildPrefab;

    // The log is marked fresh without a request, then drawn.
    void Start() override;
    // Only while active with its grid, view and template.
    void UpdateGui();
};

ENG_OPERATIONS(NInvadeLogGui, ENG_OP(UpdateGui))

// The invasion ranking: cleared and laid out, never filled.
class NInvadeRankGui : public eng::Component {
    ENG_CLASS(NInvadeRankGui, eng::Component)
public:
    eng::Ref<eng::GuiSprite> mRankingIcon;
    eng::Ref<eng::GuiLabel> mRakingLabel;
    eng::Ref<eng::GuiToggle> mLastSelectToggle;
    eng::Ref<eng::GuiScrollView> mScrollView;
    eng::Ref<eng::GuiGrid> mGrid;
    std::optional<NObjectTemplate> mChildPrefab;

    void UpdateGui();
};

ENG_OPERATIONS(NInvadeRankGui, ENG_OP(UpdateGui))

// A ranking row and the ranker list: no fields or behaviour of their own.
class NInvadeRankObjGui : public eng::Component {
    ENG_CLASS(NInvadeRankObjGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/invade/NInvadeRankObjGui.prefab";
    static void RegisterTemplate();
};
ENG_OPERATIONS(NInvadeRankObjGui)

class NInvadeRankerListGui : public eng::Component {
    ENG_CLASS(NInvadeRankerListGui, eng::Component)
};
ENG_OPERATIONS(NInvadeRankerListGui)
