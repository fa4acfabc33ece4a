#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeInfoGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NChallengeRankerListGui;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The league screen: the player's standing panel, the ranking pages, and the league's actions (a matched
// match, a paid choice of opponent, the troop, the season reward, the reward table and the endless run).
// The page chosen, the player last visited and the panel to reopen survive a trip to another scene.
class NSceneChallengeRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneChallengeRootGui, NSceneRootGuiBase)
public:
    ENG_ENUM_IN_CLASS(RestoreGui, std::int32_t, (None, 0)(SelectMatch, 1)(SelectMatchDetail, 2)(HofDetail, 3))
    static constexpr const char* N_PVP_ENTER_TIME = "N_PVP_ENTER_TIME";

    static inline eng::Ref<NSceneChallengeRootGui> sm_Instance;
    // The ranking page last chosen (an index into m_RankToggles).
    static inline std::int32_t m_SelectRankIndex = 0;
    // The player last visited from the league; the next drawing of a ranking list scrolls to that player.
    static inline std::uint64_t m_SelectUserSeq = 0;
    // The panel to reopen when the screen starts again; consumed by that start.
    static RestoreGui Restore() { return sm_Restore; }
    static void SetRestore(RestoreGui restore) { sm_Restore = restore; }

    std::optional<NObjectTemplate> m_PanelChallengeReward;
    eng::Ref<NChallengeInfoGui> m_NChallengeInfoGui;
    std::vector<eng::Ref<eng::GuiToggle>> m_RankToggles;
    std::vector<eng::Ref<NChallengeRankerListGui>> m_RankerListGuis;
    std::optional<NObjectTemplate> m_StartChallengeDlgPrefab;
    eng::Ref<eng::GuiButton> m_btnSelectMatch;
    eng::Ref<eng::GuiLabel> m_SelectMathPrice;
    // A season reward was asked for from this screen: a second press is refused while it lives.
    bool m_ReqChallengeReward = false;
    // The running season-end countdown; kept once ended, so that one countdown runs while the screen lives.
    eng::TaskHandle m_RemainderCoroutine;
    bool m_CountdownEnded = false;
    // The delay before the day's tier presentation.
    float m_WaitTierEffectTime = 0.5f;

    eng::Ref<eng::GuiLabel> m_TxPvpPoint;
    eng::Ref<eng::GuiLabel> m_TxRank;
    eng::Ref<eng::GuiLabel> m_TxRecord;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The league record: a new season's notice once per season, the standing panel, the chosen page, the
    // season-end countdown, the day's tier presentation and the paid choice's button (for a joined player).
    void UpdateGuiByPvpInfo();
    // The tier presentation, once per calendar day ("N_PVP_ENTER_TIME" holds the day it last played; a day
    // that does not read is replaced by today's without a presentation).
    void PlayDailyTierEffect();
    // The season is being settled: when it ended and when the settlement ends; empty while it runs.
    std::string CalculateMessage() const;
    // Waits, in real seconds, for the season's end (and the server's sync time), then asks for the record.
    eng::Task UpdateNextPvpInfoCo();
    // Every shown ranking list redraws from the store.
    void UpdateGuiByPvpRankingLists();
    // Page toggle menuNo (from 1) turned: the page kept for the next visit.
    void OnToggle_RankPage(int menuNo);

    void OnClick_StartChallenge();
    void OnClick_SelectMatch();
    void OnClick_ChangeChallengeDeck();
    void OnClick_PreStage();
    void OnClick_OpenChallengeReward();
    void OnClick_PvpSeasonReward();
    void OnClick_ContinueDlg();
    void OnClick_PvpSeasonJoin() {}
    // The paid choice's price, confirmed in rubies.
    void AskSelectMatch();
    void OpenSelectMatchGui();
    // No league troop: to the deck scene.
    void OnNotifyNoDeckPvpGame();
    // The start dialog, with the ready panel's titles.
    void StartChallengeDlg();
    // A matched match at once (a dagger needed).
    void StartChallengeGame();

private:
    static inline RestoreGui sm_Restore = RestoreGui::None;
    // Switches the chosen page's toggle on when it exists.
    void SelectRankPage();
    // With the store: outside the season the settlement's notice, without a league troop the way to the deck;
    // true when one was shown.
    bool RefusedOutsideSeasonOrWithoutTroop();
    // Sets the ready panel's two titles to the league's.
    static void SetReadyTitles();
};

ENG_OPERATIONS(NSceneChallengeRootGui, ENG_OP(OnClick_StartChallenge), ENG_OP(OnClick_SelectMatch),
               ENG_OP(OnClick_ChangeChallengeDeck), ENG_OP(OnClick_PreStage),
               ENG_OP(OnClick_OpenChallengeReward), ENG_OP(OnClick_PvpSeasonReward),
               ENG_OP(OnClick_ContinueDlg), ENG_OP(OnClick_PvpSeasonJoin), ENG_OP(AskSelectMatch),
               ENG_OP(OpenSelectMatchGui), ENG_OP(OnNotifyNoDeckPvpGame), ENG_OP(StartChallengeDlg),
               ENG_OP(StartChallengeGame))
