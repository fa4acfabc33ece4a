#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetPvpHistoryInfo.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The player's recent league matches, asked for again each time the page is shown; rows of an earlier
// drawing are reused; a mark shows when there are none.
class NChallengeHistoryListGui : public NGuiBase {
    ENG_CLASS(NChallengeHistoryListGui, NGuiBase)
public:
    static inline eng::Ref<NChallengeHistoryListGui> sm_Instance;

    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiGrid> m_Grid;
    // One row (an NChallengeHistoryObjGui).
    std::optional<NObjectTemplate> m_Child;
    eng::Ref<eng::SceneObject> m_NoneRankObj;
    // Set when the page is shown: the next frame asks for the history.
    bool m_Update = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Asks for the history; the answer draws it.
    void UpdateGuiByPvpHistoryList();
    // One row per match, in the answer's order, empty entries skipped.
    void UpdateGuiByPvpHistoryList(const std::vector<std::optional<NetPvpHistoryInfo>>& rows);
};

ENG_OPERATIONS(NChallengeHistoryListGui)
