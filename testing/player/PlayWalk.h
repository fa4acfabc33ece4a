#pragma once

#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "engine/core/Object.h"
#include "testing/player/BattleWatch.h"
#include "testing/player/CommandPlayer.h"
#include "testing/player/GrowthWalk.h"
#include "testing/player/HeroWalk.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/MapWalk.h"
#include "testing/player/QuietTime.h"
#include "testing/player/TutorialVisits.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace testing_player {

// Plays the campaign from the start-up, stage after stage in the order of play: the login walk to the lobby,
// the hero walk that fills troop 1's slots 4 and 5 with spare heroes through the detail view's troop-in
// markers, the map walk onto the adventure map and the next stage's start dialog; then stage after stage the
// dialog's start (its start checks answered yes), auto battle switched on if it is off, and after a win the
// reward panel's Next and the result buttons' next stage while the next stage lies in the same chapter at the
// same difficulty, which opens its dialog. Otherwise (another chapter, difficulty or world; the Epic stages,
// whose result offers no next stage; the forced tutorial; after a defeat) the walk goes back by the world
// button to the map, whose walk brings the map to the next stage's place by its screens, else by the lobby
// button and the map walk again; a lost stage is tried again, at most kMaxTries times in all. Each star
// reward of the chapter shown as takeable on the map is taken first. The play ends when its goal's last stage
// is won: the campaign's last stage, or chapter N's last slot at the first difficulty the account has not
// cleared it at. Each notice the client shows (a content opened, a level reached) is told as it shows. Every
// action is a command of the player's language; the walk only looks. The battle lines come from the run's
// BattleWatch.
class PlayWalk {
public:
    static constexpr double kStepBound = 90.0;
    static constexpr int kMaxTries = 3;
    // Frames a screen stands before the walk acts on it, so that its openers have played.
    static constexpr int kSettle = 30;

    // What the play clears: chapter N (from 1), or the whole campaign (0).
    struct Goal {
        int chapter = 0;
    };

    // A free name passes a taken nickname over for the next free one, as the plain walk does.
    PlayWalk(Goal goal, std::string nickname, bool freeName, const BattleWatch& watch,
             std::function<void(const std::string&)> report);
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
    // The step the play is at; once Done, its end: "campaign cleared", "chapter 1 cleared".
    std::string LastStep() const;
    // The battles the play has fought.
    std::size_t Battles() const { return m_BattlesSeen; }

    // The last stage of the goal for an account at that progress (0 with the reason in `why` when there is
    // none to play), and the line that tells its clear.
    static int LastStage(Goal goal, int progress, std::string& clearedLine, std::string& why);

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
        Rewards,
        Lobby,
        Growth,
        Visits,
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
            case Leg::Growth:
                return ask(m_Growth);
            case Leg::Visits:
                return ask(m_Visits);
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
    void TakeRewards();
    void Clear();
    void WatchBattle();
    void AfterBattle(const std::string& line);
    // Each notice toast is told once as it shows.
    void TellNotices();
    bool CloseNoticeBox();

    Goal m_Goal;
    std::function<void(const std::string&)> m_Report;
    const BattleWatch& m_Watch;
    LoginWalk m_Login;
    HeroWalk m_Heroes;
    MapWalk m_Map;
    GrowthWalk m_Growth;
    // The screens whose own lessons wait once the forced chain is over, visited from the lobby.
    TutorialVisits m_Visits;
    CommandPlayer m_Player;
    // The troop can grow: the lobby the result's button leads to goes on to the hero screens.
    bool m_GrowthDue = false;
    // The map's lobby button was tapped: the map stands until the lobby loads.
    bool m_LeavingMap = false;
    // The forced chain led the play from the lobby onto the map before the hero walk: the next lobby walks it.
    bool m_HeroesDue = false;
    // What the play has met, told before its end: the lost-experience boxes, and each estimate the start
    // dialogs gave with the number of starts that saw it.
    int m_LostExperienceBoxes = 0;
    std::map<std::string, int> m_Estimates;
    Leg m_Leg = Leg::Login;
    int m_Lines = 0;
    int m_Settle = 0;
    int m_LastStage = 0;
    std::string m_ClearedLine;
    int m_Stage = 0;
    // The stage whose start was charged with crystals last.
    int m_Charged = 0;
    // The start of m_Stage was answered OK.
    bool m_StartAnswered = false;
    // The chapter and difficulty of the stage played last, whose star rewards the map shows.
    int m_Chapter = 1;
    NLevelOfDifficulty m_Difficulty = NLevelOfDifficulty::Easy;
    int m_Tries = 0;
    std::size_t m_BattlesSeen = 0;
    bool m_AutoAsked = false;
    std::string m_Answered;
    // The star rewards already tapped, by chapter, difficulty and number: one that stays takeable is not
    // tapped again.
    std::set<std::tuple<int, int, int>> m_StarsTried;
    // The notice toasts told, while they show.
    std::vector<eng::Ref<eng::SceneObject>> m_NoticesTold;
    int m_StarTaking = 1;
    // The chapter's last stage is won and star rewards wait: they are taken on the map before the end.
    bool m_ClearPending = false;
    // Moves of the map back to the played chapter for its star rewards.
    int m_RewardMoves = 0;
    QuietTime m_Quiet{kStepBound};
    BattleClock m_Clock;
    FailedRequest m_Failed = FailedRequest::None;
    int m_RequestListener = -1;
    std::string m_LastStep = "the start";
    std::string m_StuckAt;
};

}  // namespace testing_player
