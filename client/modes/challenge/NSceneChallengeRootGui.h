#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/modes/NChallengeInven.h"

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The league screen: the player's league record and the ranking page being looked at, both drawn from the
// league store.
class NSceneChallengeRootGui : public NGuiBase {
    ENG_CLASS(NSceneChallengeRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneChallengeRootGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxPvpPoint;
    eng::Ref<eng::GuiLabel> m_TxRank;
    eng::Ref<eng::GuiLabel> m_TxRecord;
    // The rows of the ranking page shown (NChallengeRankObjGui each).
    eng::Ref<eng::SceneObject> m_RankList;
    RankingsType m_RankingType = RankingsType::High;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The league record part: points, overall rank, and wins and losses.
    void UpdateGuiByPvpInfo();
    // The ranking page of the selected kind, lowest rank first (the hall of fame by season).
    void UpdateGuiByPvpRankingLists();
};

ENG_OPERATIONS(NSceneChallengeRootGui)
