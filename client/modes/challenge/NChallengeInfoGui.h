#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class GuiProgressBar;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The league screen's standing panel: tier emblem and name, points, ranks, win rate, record and streak, the
// mark of a season reward waiting, the league troop, and the season's time left while it runs.
class NChallengeInfoGui : public NGuiBase {
    ENG_CLASS(NChallengeInfoGui, NGuiBase)
public:
    static inline eng::Ref<NChallengeInfoGui> sm_Instance;

    // The league troop's heroes by slot, as the card widgets show them.
    NTroopSlots m_Troop;
    // One hero icon, made once under each slot's anchor; widget n - 1 shows the hero of slot n.
    std::optional<NObjectTemplate> m_objIcon;
    std::vector<eng::Ref<eng::SceneObject>> m_wgtIcon;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_ChallengeCardInfo;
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
