#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeInfoGui.h"
#include "engine/core/Task.h"

#include <string>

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

    // The standing panel; its record is redrawn with the screen.
    eng::Ref<NChallengeInfoGui> m_NChallengeInfoGui;
    // The running season-end countdown; kept once ended, so that one countdown runs while the screen lives.
    eng::TaskHandle m_RemainderCoroutine;
    bool m_CountdownEnded = false;
    // The delay before the day's tier presentation.
    float m_WaitTierEffectTime = 0.5f;

    // The league record part: points, overall rank, and wins and losses; a new season's notice once per
    // season; the standing panel; the season-end countdown.
    void UpdateGuiByPvpInfo();
    // The tier presentation, once per calendar day ("N_PVP_ENTER_TIME" holds the day it last played; a day
    // that does not read is replaced by today's without a presentation).
    void PlayDailyTierEffect();
    // The season is being settled: when it ended and when the settlement ends; empty while it runs.
    std::string CalculateMessage() const;
    // Waits, in real seconds, for the season's end (and the server's sync time), then asks for the record.
    eng::Task UpdateNextPvpInfoCo();
    // The ranking page of the selected kind, lowest rank first (the hall of fame by season).
    void UpdateGuiByPvpRankingLists();
};

ENG_OPERATIONS(NSceneChallengeRootGui)
