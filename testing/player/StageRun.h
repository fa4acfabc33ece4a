#pragma once

#include "client/data/NBuffType.h"
#include "client/model/battle/NGameState.h"
#include "engine/core/Object.h"
#include "testing/player/BattleWatch.h"
#include "testing/player/CommandPlayer.h"
#include "testing/player/QuietTime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class NBuffInstance;
class NPlayer;

namespace testing_player {

// Plays one adventure stage once the player stands in the lobby: the stage of the tables is tried, its start
// goes through SendStartAdventureGame, and the transcript follows the battle's states, each unit put on the
// field, every request with its result code and the outcome. The start's questions (a guest hero, full
// storage) are answered yes, as a player who wants the battle would; a notice before the start request
// (no deck, no stage row) ends the run as refused. A run that sees nothing new for a bound of frames is
// stuck. A run that holds puts nobody down: the units fight it out with their blows, skills and ultimates
// (timed waves end on their clock). The other plans hurry an outcome: a while after each battle begins they
// put the standing units of the losing side (the enemies for a win, the player's for a loss) down by their
// HP and state, as blows would. A run that loses and exits leaves from the pause dialog once the game is
// over, as a player who gives up does.
//
// With a seed the shared generator is seeded as the battle scene comes in (before its first state), so that
// the battle's lines repeat exactly: the states, the waves, each ultimate turn, each buff a unit gains or
// loses (one line each, with the unit and the kind's name, told at the end of the frame it happened in), each
// skill cast while the log tells info lines ("UNIT casts [ultimate ]INDEX NAME on TARGET", base attacks left
// out, at the end of its frame), the
// result request and its code, the battle's frame count (from GameBegin to the frame its result goes out) and
// the dump of the last panel shown. A run ends on the reward panel of a won battle or on the defeat panel of
// a lost one.
class StageRun {
public:
    // ResultFailed: a result request of the battle failed, or a reply of it did not read.
    enum class Outcome { None, Won, Lost, NoStage, Refused, ResultFailed };
    enum class Plan { Win, Lose, Hold, LoseAndExit };

    // The frames from GameBegin to the frame the battle's result request went out (0 before).
    std::int64_t BattleFrames() const { return m_Watch.BattleFrames(); }

    // Frames of battle before the losing side's standing units are put down.
    static constexpr std::int64_t kFightFrames = 60;

    // Frames the run may go without a new line before it counts as stuck (a battle's waits are long).
    static constexpr double kStepBound = 90.0;

    StageRun(int stageIndex, std::function<void(const std::string&)> report, Plan plan = Plan::Win,
             std::optional<std::uint32_t> seed = std::nullopt);
    ~StageRun();
    StageRun(const StageRun&) = delete;
    StageRun& operator=(const StageRun&) = delete;

    // Called once a frame, after the frame's updates, from the frame the lobby stands on.
    void OnFrame();

    // The whole road of a won battle: the battle screen's dump at the first battle begin, then after the
    // reward panel its Next tapped, the result buttons' dump, the lobby button tapped and the lobby's dump;
    // the run ends in the lobby.
    void SetBackToLobby(bool backToLobby) { m_BackToLobby = backToLobby; }
    // Whether the skill casts are told (at info and debug); a walk whose transcript is the same at every log
    // level leaves them out.
    void SetCastsTold(bool told) { m_CastsTold = told; }
    // Whether the run follows the forced tutorial chain: a lesson over the won battle's result (or on the map
    // it leads to) that starts the next stage itself hands the run that battle, played out and told as the
    // first ("the tutorial chain leads to stage N"); the run ends once the chain leaves the player in the
    // lobby. Needs the road back to the lobby.
    void SetFollowsChain(bool follows) { m_FollowsChain = follows; }
    // The stages the run has won, in the order played (more than one only when it followed the chain).
    const std::vector<int>& StagesWon() const { return m_StagesWon; }

    bool Done() const { return m_Outcome != Outcome::None; }
    Outcome End() const { return m_Outcome; }
    // Why the run ended as it did, in the player's terms.
    const std::string& Why() const { return m_Why; }
    bool Stuck() const { return !m_StuckAt.empty(); }
    const std::string& StuckAt() const { return m_StuckAt; }
    const std::string& LastStep() const { return m_LastStep; }

private:
    void Step(const std::string& text);
    void Finish(Outcome outcome, std::string why);
    void Start();
    void WatchStates();
    void WatchSpawns();
    void AnswerStartChecks();
    void WatchBattleOpening();
    void Fight();
    void WatchWaves();
    void WatchUltimates();
    void WatchBuffs();
    void WatchCasts();
    void WatchHp();
    void EndOnPanel();
    void BackToLobby();
    void FollowChain();

    // The buffs a unit on the field was last seen to carry, in its list's order.
    struct CarriedBuff {
        std::weak_ptr<NBuffInstance> buff;
        NBuffType kind = NBuffType::None;
    };
    struct UnitBuffs {
        eng::Ref<NPlayer> unit;
        std::vector<CarriedBuff> buffs;
    };

    int m_StageIndex;
    Plan m_Plan;
    std::int64_t m_FightFrames = 0;
    std::function<void(const std::string&)> m_Report;
    CommandPlayer m_Player;
    bool m_Started = false;
    bool m_CastsTold = true;
    bool m_StartSent = false;
    bool m_BattleSeen = false;
    int m_RequestListener = -1;
    std::string m_Answered;
    NGameState m_State = NGameState::NGameState_None;
    bool m_InBattle = false;
    // The units already told, by their heroes' numbers (a side's roster is emptied between waves).
    std::set<std::uint64_t> m_PlayerUnits;
    std::set<std::uint64_t> m_EnemyUnits;
    Outcome m_Outcome = Outcome::None;
    std::string m_Why;
    QuietTime m_Quiet{kStepBound};
    BattleClock m_Clock;
    std::string m_LastStep = "the lobby";
    std::string m_StuckAt;
    std::optional<std::uint32_t> m_Seed;
    int m_SceneListener = -1;
    // Counts the battle's frames; its line is told by the run's own watch.
    BattleWatch m_Watch{nullptr};
    bool m_FramesTold = false;
    // The battle request whose answer the run waits for ("AdventureStart", then "AdventureClear"); empty
    // once it came.
    std::string m_Awaited;
    int m_WaveIndex = -1;
    std::uint64_t m_UltimateSeq = 0;
    std::vector<UnitBuffs> m_UnitBuffs;
    // The skill casts of the frame, as lines, told at its end; the battle's cast hook holds it weakly, so
    // that a run that has ended hears no more.
    std::shared_ptr<std::vector<std::string>> m_Casts = std::make_shared<std::vector<std::string>>();
    // Each unit's HP as last seen, as last told, and the changes seen since it was told, in the order the
    // units were first seen; and the battle's game seconds since its units were first seen.
    struct UnitHp {
        eng::Ref<NPlayer> unit;
        std::int64_t hp = 0;
        std::int64_t told = 0;
        std::vector<std::int64_t> ticks;
    };
    std::vector<UnitHp> m_UnitHp;
    double m_HpClock = 0.0;
    int m_HpSecond = 0;
    bool m_Exited = false;
    // The outcome told once its panel is up, and the frames waited for it.
    Outcome m_Ending = Outcome::None;
    std::string m_EndingWhy;
    std::int64_t m_PanelWait = 0;
    // The road back to the lobby after a won battle, and where on it the run stands.
    enum class LobbyLeg { None, RewardPanel, Presentation, Lobby };
    bool m_BackToLobby = false;
    bool m_ScreenShown = false;
    LobbyLeg m_Lobby = LobbyLeg::None;
    // Frames the presentation's next has stood shown: it is tapped once its fade has played.
    int m_NextSettle = 0;
    bool m_FollowsChain = false;
    std::vector<int> m_StagesWon;
    // The first stage's outcome once the run followed the chain past it.
    std::string m_ChainStart;
};

}  // namespace testing_player
