#pragma once

#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "testing/player/BattleWatch.h"
#include "testing/player/CommandPlayer.h"
#include "testing/player/HeroWalk.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/MapWalk.h"
#include "testing/player/QuietTime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testing_player {

// Plays chapter 1 at Easy from the start-up: the login walk to the lobby, the hero walk that fills troop 1's
// slots 4 and 5 with spare heroes through the detail view's troop-in markers, the map walk onto the adventure
// map and the next stage's start dialog; then stage after stage the dialog's start (its start checks answered
// yes), auto battle switched on if it is off, and after a win the reward panel's Next and the result
// buttons' next stage, which comes back to the map and opens the next stage's dialog. Each star reward of the
// chapter shown as takeable on the map is taken first. Where the result buttons offer no next stage (the
// forced tutorial hides it), and after a defeat, the walk goes back by the world button to the map, else by
// the lobby button and the map walk again; a lost stage is tried again, at most kMaxTries times in all. The
// chapter is cleared when its last stage (the highest slot the stage table has for chapter 1 at Easy) is won.
// Every action is a command of the player's language; the walk only looks. The battle lines come from the
// run's BattleWatch.
class PlayWalk {
public:
    static constexpr double kStepBound = 90.0;
    static constexpr int kMaxTries = 3;
    static constexpr int kChapter = 1;
    // Frames a screen stands before the walk acts on it, so that its openers have played.
    static constexpr int kSettle = 30;

    PlayWalk(std::string nickname, const BattleWatch& watch, std::function<void(const std::string&)> report);
    ~PlayWalk();
    PlayWalk(const PlayWalk&) = delete;
    PlayWalk& operator=(const PlayWalk&) = delete;

    // A request whose failure stopped the play at once: a battle's start (refused, or lost after its
    // retries), or a battle's result or any reply that could not be read, which leaves the player behind a
    // box.
    enum class FailedRequest { None, Start, Result };
    FailedRequest Failed() const { return m_Failed; }

    // Called once a frame, after the frame's updates and the BattleWatch's.
    void OnFrame();

    bool Done() const { return m_Leg == Leg::Cleared; }
    bool Stuck() const;
    std::string StuckAt() const;
    std::string LastStep() const;

    // The last stage of chapter 1 at Easy in the stage table (its highest slot); 0 without one.
    static int LastStage();

private:
    enum class Leg {
        Login,
        Heroes,
        Map,
        Dialog,
        StarTaken,
        Battle,
        RewardPanel,
        Presentation,
        Defeat,
        ToMap,
        FinalRewards,
        Lobby,
        Cleared
    };

    // The answer of the walk that plays the current leg, or the play's own once its own legs run.
    template <class Ask, class Own>
    auto OfLeg(Ask ask, Own own) const {
        switch (m_Leg) {
            case Leg::Login:
                return ask(m_Login);
            case Leg::Heroes:
                return ask(m_Heroes);
            case Leg::Map:
                return ask(m_Map);
            default:
                return own();
        }
    }
    void Step(const std::string& text);
    void Play(const std::string& command);
    void Fail(const std::string& why);
    void StartFromDialog();
    bool TakeStarReward();
    void AfterStarReward();
    void LeaveByResultButtons(const NGameResultButtonContainer& buttons);
    bool StarRewardWaits() const;
    void TakeFinalRewards();
    void Clear();
    void WatchBattle();
    void AfterBattle(const std::string& line);

    std::function<void(const std::string&)> m_Report;
    const BattleWatch& m_Watch;
    LoginWalk m_Login;
    HeroWalk m_Heroes;
    MapWalk m_Map;
    CommandPlayer m_Player;
    Leg m_Leg = Leg::Login;
    int m_Lines = 0;
    int m_Settle = 0;
    int m_LastStage = 0;
    int m_Stage = 0;
    int m_Tries = 0;
    std::size_t m_BattlesSeen = 0;
    bool m_AutoAsked = false;
    std::string m_Answered;
    // The star rewards already tapped: one that stays takeable is not tapped again.
    std::set<int> m_StarsTried;
    int m_StarTaking = 1;
    // The chapter's last stage is won and star rewards wait: they are taken on the map before the end.
    bool m_ClearPending = false;
    QuietTime m_Quiet{kStepBound};
    BattleClock m_Clock;
    FailedRequest m_Failed = FailedRequest::None;
    int m_RequestListener = -1;
    std::string m_LastStep = "the start";
    std::string m_StuckAt;
};

}  // namespace testing_player
