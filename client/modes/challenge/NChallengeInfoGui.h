#pragma once

#include "client/model/NTroopSlots.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string>

namespace eng {
class GuiLabel;
class GuiProgressBar;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The league screen's standing panel: tier emblem and name, points, ranks, win rate, record and streak, the
// mark of a season reward waiting, the league troop, and the season's time left while it runs.
class NChallengeInfoGui : public eng::Component {
    ENG_CLASS(NChallengeInfoGui, eng::Component)
public:
    static inline eng::Ref<NChallengeInfoGui> sm_Instance;

    NTroopSlots m_Troop;
    eng::Ref<eng::GuiLabel> m_txOverallRankings;
    eng::Ref<eng::GuiLabel> m_txTierRankings;
    eng::Ref<eng::GuiLabel> m_txWinningRate;
    eng::Ref<eng::GuiLabel> m_txWinLose;
    eng::Ref<eng::GuiLabel> m_txWinningStreak;
    eng::Ref<eng::GuiLabel> m_txEndSeasonTime;
    eng::Ref<eng::GuiLabel> m_txTier;
    eng::Ref<eng::GuiLabel> m_txTierPoint;
    eng::Ref<eng::GuiLabel> m_TireNum;
    eng::Ref<eng::SceneObject> m_SeasonTimerGroup;
    eng::Ref<eng::SceneObject> m_NoneSeasonGroup;
    eng::Ref<eng::GuiProgressBar> m_SliderTime;
    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<eng::GuiSprite> m_TierEmblem;
    eng::Ref<eng::SceneObject> m_NewRewardMark;
    // The season timer while it runs.
    eng::TaskHandle m_UpdateTimer;

    void Awake() override;
    void OnDestroy() override;

    // Everything from the league record; the troop from the collection, asked for first when stale.
    void UpdateGui();
    // Shows the heroes of the league troop.
    void UpdateGuiByTroopsInfo();
    // The season's time left, once a second while the season runs.
    eng::Task UpdateTimer();

    // "66.7%" for 2 wins in 3; "0%" without a win.
    static std::string WinningRateText(std::uint32_t wins, std::uint32_t total);
    // The share of the season still to run, 1 at its start and 0 at its end; 0 for a season without length.
    static float RemainingShare(eng::DateTime start, eng::DateTime end, eng::DateTime now);
};

ENG_OPERATIONS(NChallengeInfoGui)
