/*
 * Plays one adventure stage, and the stages a tutorial chain leads to after it, from the start
 * request to an outcome, telling what changes as steps. The first OnFrame sends the start; later
 * ones let the command player act, compare the battle with what earlier frames left in the
 * members, then follow a chain or end. Replies come in through a RequestWatch listener and can end
 * the run on their own. WatchStates has to run before the wave, HP and ending code, which read
 * what it stores. A win or loss is noted first and finished later, when its panel shows or the
 * wait runs out.
 */
#include "testing/player/StageRun.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NetProxyBase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiDump.h"
#include "engine/text/EnumTable.h"
#include "testing/player/FieldUnits.h"
#include "testing/player/PlayWalk.h"
#include "testing/player/RequestWatch.h"
#include "testing/player/WalkStep.h"

#include <algorithm>

namespace testing_player {
namespace {

using testing_player::UnitName;

// The using-declaration above keeps the overload for NPlayer visible; without it this one would
// hide it from the code in this namespace. A record whose unit is gone still gets a name that can
// be told.
std::string UnitName(const NPlayerStateInfo& record) {
    const NPlayer* unit = record.m_Player.Get();
    return unit ? UnitName(*unit) : std::string("a unit");
}

// A widget tree as the GUI kit dumps it, without its closing line breaks.
std::string TreeText(eng::SceneObject& root) {
    std::string dump = CommandPlayer::DumpForTranscript([&root] { return eng::GuiDump::Tree(root); },
                                                        "the dump of " + CommandPlayer::NumberedPath(root));
    while (!dump.empty() && dump.back() == '\n') {
        dump.pop_back();
    }
    return dump;
}

// The panel the battle screen shows last, as the GUI kit dumps it; empty without one.
std::string LastPanelDump() {
    const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    eng::SceneObject* group = screen ? screen->m_GameStepGroup.Get() : nullptr;
    // Goes from the last child backwards and skips panels already being destroyed, so a closing
    // panel does not hide the one beneath it. Without a screen or a group the index starts at -1
    // and the loop does not run.
    for (int i = group ? group->ChildCount() - 1 : -1; i >= 0; --i) {
        if (eng::SceneObject* panel = group->GetChild(i); panel && !panel->IsDestroying()) {
            return TreeText(*panel);
        }
    }
    return {};
}

// Frames a run waits for the end panel after the battle's outcome is known.
constexpr std::int64_t kOutcomePanelBound = 600;

// Each unit on the field with its ability: the player's side first, then the enemies, in roster order.
template <class Fn>
void ForEachFieldUnit(Fn&& fn) {
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    for (const NCardManager* side : sides) {
        if (!side) {
            continue;
        }
        for (const auto& record : side->m_PlayerList) {
            // Empty records, units already gone and units without an ability are passed over, so
            // the callback can use both of its pointers untested.
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            if (const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr) {
                fn(unit, ability);
            }
        }
    }
}

// "INDEX NAME" of a skill row, the index alone when the row's name has no text.
std::string CastSkillText(const NSkillData& skill) {
    const std::string name = skill.GetSkillName();
    std::string text = std::to_string(skill.m_SkillIndex);
    return name.empty() || name == skill.m_SkillNSID ? text : text + " " + name;
}

// One cast as the transcript tells it: "UNIT casts [ultimate ]SKILL[ on TARGET[ and N more]]".
std::string CastLine(const NPlayer& unit, const NSkillData& skill, const NAiBase::PlayerList& targets) {
    const NAiBase* ai = unit.m_Ai.Get();
    std::string line = UnitName(unit) + " casts " + (ai && ai->IsUltimateSkill(skill) ? "ultimate " : "") +
                       CastSkillText(skill);
    // Targets that are gone are dropped before counting, so the total covers live ones only: four
    // targets with one gone read "on A and 2 more".
    std::vector<const NPlayer*> hit;
    for (const eng::Ref<NPlayer>& target : targets) {
        if (const NPlayer* found = target.Get()) {
            hit.push_back(found);
        }
    }
    if (!hit.empty()) {
        line += " on " + UnitName(*hit.front());
    }
    if (hit.size() > 1) {
        line += " and " + std::to_string(hit.size() - 1) + " more";
    }
    return line;
}

}  // namespace

// The parameter has been moved from by the time m_Player is built, hence m_Player takes m_Report.
// Members initialise in declaration order, so m_Report must stay declared before m_Player.
StageRun::StageRun(int stageIndex, std::function<void(const std::string&)> report, Plan plan,
                   std::optional<std::uint32_t> seed)
    : m_StageIndex(stageIndex), m_Plan(plan), m_Report(std::move(report)), m_Player(m_Report), m_Seed(seed) {
    m_Player.SetNumbered(false);
    if (m_Seed) {
        // The battle scene's objects are built and awake, its first state not yet entered.
        // Only the run's own battle: a walk's start-up battle before it is none of the run's.
        m_SceneListener = eng::SceneManager::AddSceneLoadedListener([this](eng::Scene&) {
            // A later battle scene of a tutorial chain passes this test too and is seeded again
            // with the same number, so each battle of the run starts from the same random state.
            if (m_Started && NGameManager::sm_GameManager) {
                eng::Random::InitState(*m_Seed);
                Step("battle seed " + std::to_string(*m_Seed));
            }
        });
    }
    m_RequestListener = RequestWatch::Listen([this](const NetProxyBase::ReplyNote& note) {
        // In nclient the run's transcript tells every request already.
        if (!RequestWatch::Told()) {
            Step(RequestWatch::Line(note, false));
        }
        // Set when the start's reply is told, not when the request goes out, and set by a failed
        // reply too. That is why the failure branches below test for the start request itself
        // before they look at this flag.
        m_StartSent = m_StartSent || RequestWatch::IsBattleStart(note.packet);
        // Any reply ends the wait, a failed one included; otherwise OnFrame could later report a
        // request as unanswered that did get its answer.
        if (note.packet == m_Awaited) {
            m_Awaited.clear();
        }
        if (!RequestWatch::Failed(note) || Done() || !m_Started) {
            return;
        }
        // Which request failed decides the ending. A failed start, or any failure before the start
        // is answered, means Refused. After that a failed battle result or an unreadable reply
        // means ResultFailed, while a readable refusal of another request is told at most and the
        // run goes on.
        const std::string how =
            note.read ? eng::EnumToString(note.code) : "failed: " + std::string(note.failure);
        if (RequestWatch::IsBattleStart(note.packet)) {
            Finish(Outcome::Refused, "the server refused the start of stage " + std::to_string(m_StageIndex) +
                                         " (" + how + ")");
        } else if (!m_StartSent) {
            // A request of the start's road (the wealth sync before it) that fails leaves no start to wait
            // for.
            Finish(Outcome::Refused, "the start of stage " + std::to_string(m_StageIndex) +
                                         " failed at request " + note.packet + " (" + how + ")");
        } else if (RequestWatch::IsBattleResult(note.packet) || !note.read) {
            // The battle's result, or a reply that did not read, leaves the player behind the failure's box.
            Finish(Outcome::ResultFailed, "the battle's request " + note.packet + " of stage " +
                                              std::to_string(m_StageIndex) + " failed (" + how + ")");
        }
    });
}

StageRun::~StageRun() {
    // The reply and scene listeners both capture this object, so they must be out before it goes.
    // The scene listener exists only for a run with a seed.
    RequestWatch::Stop(m_RequestListener);
    if (m_SceneListener >= 0) {
        eng::SceneManager::RemoveSceneLoadedListener(m_SceneListener);
    }
}

void StageRun::Step(const std::string& text) {
    TakeStep(text, m_LastStep, m_Quiet, m_Report);
}

void StageRun::Finish(Outcome outcome, std::string why) {
    if (outcome == Outcome::Won) {
        // Stages won earlier in a chain were already added by FollowChain, so only the current one
        // is missing here.
        m_StagesWon.push_back(m_StageIndex);
    }
    m_Outcome = outcome;
    // A run that followed the chain ends naming the stage it was asked for first, then the chain's last.
    m_Why = m_ChainStart.empty() ? std::move(why)
                                 : m_ChainStart + "; then the tutorial chain's stages up to " +
                                       std::to_string(m_StageIndex) + ": " + why;
    Step("outcome: " + m_Why);
}

void StageRun::OnFrame() {
    if (Done() || Stuck()) {
        return;
    }
    // The start takes a whole frame of its own: the command player and the watchers first run on
    // the frame after it.
    if (!m_Started) {
        Start();
        return;
    }
    m_Player.OnFrame();
    AnswerStartChecks();
    WatchBattleOpening();
    m_Watch.OnFrame();
    WatchStates();
    WatchWaves();
    WatchSpawns();
    WatchUltimates();
    WatchBuffs();
    WatchCasts();
    WatchHp();
    Fight();
    // Has to come before EndOnPanel: when the next stage has been tried, this clears the noted
    // win, and EndOnPanel then finds no ending to finish the run with.
    FollowChain();
    EndOnPanel();
    // Movement of m_Clock counts as news just as a step does, so a long battle that tells nothing
    // is not taken for a stuck one while it moves.
    if (m_Clock.Moved()) {
        m_Quiet.Reset();
    }
    // A stuck command player is reported ahead of the quiet time. Tick stands last in the other
    // condition, so frames in which the player still has work add nothing to the quiet time.
    if (m_Player.Stuck()) {
        m_StuckAt = m_Player.StuckIn(m_LastStep);
    } else if (!Done() && m_Player.Idle() && m_Quiet.Tick()) {
        if (!m_Awaited.empty()) {
            // The battle's own request never came back (the client gives up on it without a box): a start
            // that got no answer ends as a failed start, a result as a failed result.
            Finish(m_Awaited == "AdventureStart" ? Outcome::Refused : Outcome::ResultFailed,
                   "the battle's request " + m_Awaited + " of stage " + std::to_string(m_StageIndex) +
                       " got no answer (" + m_Quiet.Text() + ")");
            return;
        }
        m_StuckAt = "\"" + m_LastStep + "\": " + m_Quiet.Text();
    }
}

void StageRun::Start() {
    // Set before anything can fail, so the start is tried once only. The seed and the failure
    // handling of the listeners also wait for this flag.
    m_Started = true;
    // Casts are info lines: told when the log tells info (--log-level info or debug), the base attacks left
    // to the HP lines.
    NAiBase::sm_OnSkillCast.Add(
        [casts = std::weak_ptr<std::vector<std::string>>(m_Casts), told = m_CastsTold](
            const NPlayer& unit, const NSkillData& skill, const NAiBase::PlayerList& targets) {
            // This handler is not taken off the hook when the run ends; the weak pointer then
            // locks to null and the call does nothing. While the run lives, lines are only queued
            // here, and WatchCasts tells them at its fixed place in the frame.
            std::shared_ptr<std::vector<std::string>> lines = casts.lock();
            if (!lines || !told || skill.m_SkillType == NSkillType::Base ||
                eng::Log::ConsoleLevel() > eng::LogLevel::Info) {
                return;
            }
            lines->push_back(CastLine(unit, skill, targets));
        });
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // A missing data manager and an unknown index both leave the row null and end in the same
    // NoStage outcome.
    std::shared_ptr<const NStageData> row = data ? data->FindStageData(m_StageIndex) : nullptr;
    if (!stage || !row) {
        Finish(Outcome::NoStage, "no stage " + std::to_string(m_StageIndex) + " in the stage table");
        return;
    }
    if (row->m_GameMode != NGameMode::Adventure) {
        Finish(Outcome::NoStage, "stage " + std::to_string(m_StageIndex) + " is no adventure stage (" +
                                     eng::EnumToString(row->m_GameMode) + ")");
        return;
    }
    // The row set here is read again later: WatchWaves takes the wave count from it, and
    // FollowChain recognises a chain when the tried row's index no longer equals m_StageIndex.
    stage->TryGameData().SetTryStageData(row);
    Step("stage " + std::to_string(m_StageIndex) + ": start (chapter " + std::to_string(row->m_Chapter) +
         ", slot " + std::to_string(row->m_Slot) + ", " + std::to_string(row->m_NeedCrystal) + " crystals)");
    // Noted before the request is sent, so a reply that came during the call would still find the
    // name to clear.
    m_Awaited = "AdventureStart";
    stage->SendStartAdventureGame();
}

void StageRun::AnswerStartChecks() {
    if (m_StartSent || !m_Player.Idle() || Done()) {
        return;
    }
    for (const DialogView& dialog : CommandPlayer::OpenDialogs()) {
        const std::string seen = dialog.name + "|" + dialog.content;
        // The box may still stand on the frames after its tap. Remembering its name and text keeps
        // it from being answered twice, while a following check with another text gets its own
        // yes.
        if (dialog.name == "NPanelMessageBoxYesNo" && seen != m_Answered) {
            m_Answered = seen;
            Step("start check \"" + dialog.content + "\": yes");
            m_Player.Add("tap NPanelMessageBoxYesNo/Btn_Yes", 1);
            return;
        }
        if (dialog.name == "NOkMessageBoxPreFab") {
            Finish(Outcome::Refused, "the start of stage " + std::to_string(m_StageIndex) + " stopped at \"" +
                                         dialog.content + "\"");
            return;
        }
    }
}

// A start answered, then a box before any battle opened: the client could not enter the battle (no battle
// scene for the stage), and nothing more comes.
void StageRun::WatchBattleOpening() {
    if (!m_StartSent || m_BattleSeen || Done()) {
        return;
    }
    for (const DialogView& dialog : CommandPlayer::OpenDialogs()) {
        // AnswerStartChecks looks for the same box, but only until the start is answered. From
        // then until a battle is seen, the box is read here as a battle that did not open.
        if (dialog.name == "NOkMessageBoxPreFab") {
            Finish(Outcome::Refused, "the battle of stage " + std::to_string(m_StageIndex) +
                                         " did not open: \"" + dialog.content + "\"");
            return;
        }
    }
}

void StageRun::WatchStates() {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    // Stays true once a battle has existed, unlike m_InBattle, which follows the scene. A box that
    // opens after the first battle is therefore not mistaken for one that kept it from opening.
    m_BattleSeen = m_BattleSeen || battle != nullptr;
    if (!battle) {
        if (m_InBattle) {
            m_InBattle = false;
            // Waves count from 0, so -1 makes the first wave of a following battle a change that
            // WatchWaves tells.
            m_WaveIndex = -1;
            Step("the battle scene closed");
        }
        return;
    }
    m_InBattle = true;
    // Everything below runs once per change of state. A state entered and left between two frames
    // is not seen.
    if (battle->m_GameState == m_State) {
        return;
    }
    m_State = battle->m_GameState;
    // The play time is cut to whole milliseconds, not rounded: 1.2345 s is told as 1234 ms.
    Step("battle state " + eng::EnumToString(m_State) + " at " +
         std::to_string(static_cast<long long>(battle->GetPlayTime().TotalSeconds() * 1000.0)) + " ms");
    using S = NGameState;
    if (m_State == S::NGameState_GameBegin) {
        // FollowChain does not clear m_ScreenShown, so a run that follows a chain dumps the battle
        // screen for its first battle only.
        if (m_BackToLobby && !m_ScreenShown) {
            m_ScreenShown = true;
            const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
            Step(screen ? "battle screen\n" + TreeText(screen->Owner()) : std::string("battle screen: none"));
        }
    }
    const bool resultGoesOut = m_State == S::NGameState_GameClearWait || m_State == S::NGameState_GameOver ||
                               m_State == S::NGameState_GameItemReward;
    // Several of these states can follow one another in one battle. The flag lets only the first
    // arm the wait for AdventureClear; a later one would arm it again after the answer had come,
    // and the quiet time would then end a won run as ResultFailed.
    if (resultGoesOut && !m_FramesTold && m_Watch.BattleFrames() > 0) {
        m_FramesTold = true;
        m_Awaited = "AdventureClear";
        Step("battle frames " + std::to_string(m_Watch.BattleFrames()));
    }
    // The first ending seen stands, since both branches need m_Ending to be None. It is only noted
    // here; EndOnPanel or BackToLobby finishes the run with it.
    if (m_State == S::NGameState_GameClear && m_Ending == Outcome::None) {
        // The clear answer has written the account's gold and level by now.
        const NUserInstance* account = NUserInstance::sm_Instance.Get();
        m_Ending = Outcome::Won;
        m_EndingWhy = "stage " + std::to_string(m_StageIndex) + " won with " +
                      std::to_string(battle->GetKillCount()) + " kills" +
                      (account ? "; gold " + std::to_string(account->Gold()) + ", level " +
                                     std::to_string(account->UserLevel())
                               : std::string());
    } else if ((m_State == S::NGameState_GameOver || m_State == S::NGameState_GameFail) &&
               m_Ending == Outcome::None) {
        m_Ending = Outcome::Lost;
        m_EndingWhy = "stage " + std::to_string(m_StageIndex) + " lost";
    }
    // The loss has been noted just above, so the states that the exit leads to cannot change the
    // ending. m_Exited limits the exit to one per run.
    if (m_State == S::NGameState_GameOver && m_Plan == Plan::LoseAndExit && !m_Exited) {
        m_Exited = true;
        Step("exit from the pause dialog");
        battle->OnGameExitGame();
    }
}

void StageRun::EndOnPanel() {
    if (m_Ending == Outcome::None || Done()) {
        return;
    }
    // A win is recognised by the battle's state, a loss by the panel's instance. m_State keeps its
    // last value once the battle scene has closed, so a win last seen in GameReward still passes
    // here on the way to the lobby.
    const bool shown = m_Ending == Outcome::Won ? m_State == NGameState::NGameState_GameReward
                                                : static_cast<bool>(NPanelGameOver::sm_Instance);
    // Only frames without the panel count. The first 600 of them return here, and the 601st goes
    // on without a panel.
    if (!shown && ++m_PanelWait <= kOutcomePanelBound) {
        return;
    }
    // True on the first pass only if the run goes on to the lobby, so the panel is told once;
    // later frames go straight to BackToLobby.
    if (m_Lobby == LobbyLeg::None) {
        if (const std::string dump = shown ? LastPanelDump() : std::string(); !dump.empty()) {
            Step("last panel\n" + dump);
        } else if (shown) {
            Step("last panel: none shown");
        } else {
            Step("no end panel within " + std::to_string(kOutcomePanelBound) + " frames");
        }
        // Only a win whose panel was shown is played on to the lobby, and only if that was asked
        // for. A win without its panel still finishes as won, with the step above saying that none
        // came.
        if (!(m_BackToLobby && shown && m_Ending == Outcome::Won)) {
            Finish(m_Ending, m_EndingWhy);
            return;
        }
        m_Lobby = LobbyLeg::RewardPanel;
    }
    BackToLobby();
}

void StageRun::BackToLobby() {
    // One tap at a time: each leg moves on when its tap is queued, and this test holds the next
    // leg back until the command player has worked it off.
    if (!m_Player.Idle()) {
        return;
    }
    switch (m_Lobby) {
        case LobbyLeg::None:
            return;
        case LobbyLeg::RewardPanel: {
            // The reward panel's Next opens the staged presentation, which ends on the result buttons.
            const NPanelRewardGui* panel = NPanelRewardGui::sm_Instance.Get();
            const eng::SceneObject* next = panel ? panel->Owner().FindChild("Btn_Next") : nullptr;
            if (CommandPlayer::IsUp(next)) {
                Step("tap the reward panel's Next");
                m_Player.Add(CommandPlayer::TapLine(*next), 0);
                m_Lobby = LobbyLeg::Presentation;
            }
            return;
        }
        case LobbyLeg::Presentation: {
            const NGameRewardDirectGui* direct = NGameRewardDirectGui::sm_Instance.Get();
            const NGameResultButtonContainer* buttons = direct ? direct->m_ButtonContainer.Get() : nullptr;
            // The presentation may not have opened yet after the tap on Next; the leg then tries
            // again on the next frame. Past this test direct is not null either, which the use of
            // it below relies on.
            if (!buttons) {
                return;
            }
            if (CommandPlayer::IsUp(buttons->m_ButtonContainer.Get()) &&
                CommandPlayer::IsUp(buttons->m_BtnLobby.Get())) {
                Step("result buttons\n" + TreeText(buttons->Owner()));
                Step("tap the lobby button");
                m_Player.Add(CommandPlayer::TapLine(*buttons->m_BtnLobby.Get()), 0);
                m_Lobby = LobbyLeg::Lobby;
            } else if (const eng::SceneObject* next = direct->m_NextSignalButtonObj.Get();
                       !CommandPlayer::IsUp(next)) {
                // The count is of frames in a row with the next button up. One frame without it
                // starts the count over, so a button that flickers is not tapped.
                m_NextSettle = 0;
            } else if (++m_NextSettle > PlayWalk::kSettle) {
                // As the walk does: a next tapped the frame it shows may be gone before the tap lands.
                m_NextSettle = 0;
                m_Player.Add(CommandPlayer::TapLine(*next), 0);
            }
            return;
        }
        case LobbyLeg::Lobby:
            if (const NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
                // Finish adds the last stage only afterwards, so an entry here means that
                // FollowChain has already closed an earlier stage.
                if (!m_StagesWon.empty()) {
                    Step("the tutorial chain leads to the lobby");
                }
                Step("lobby\n" + TreeText(lobby->Owner()));
                Finish(m_Ending, m_EndingWhy);
            }
            return;
    }
}

// A lesson over the won battle's result (or on the map it leads to) has tried the next stage and sent its
// start: the run plays that battle as its own, from its first state.
void StageRun::FollowChain() {
    if (!m_FollowsChain || m_Ending != Outcome::Won || Done()) {
        return;
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const NStageData* tried = stage ? stage->TryGameData().TryStageData().get() : nullptr;
    // The tried row still names the current stage until another start is prepared, so an equal
    // index means there is no chain yet.
    if (!tried || tried->m_StageIndex == m_StageIndex || tried->m_GameMode != NGameMode::Adventure) {
        return;
    }
    // Finish is called for the last stage of a chain only, so the outcome of this one has to be
    // told here.
    Step("outcome: " + m_EndingWhy);
    // Kept from the first stage only. If stage 1 leads to 2 and then 3, the final text opens with
    // how stage 1 was won and goes on with "up to 3" and the ending of stage 3.
    if (m_ChainStart.empty()) {
        m_ChainStart = m_EndingWhy;
    }
    m_StagesWon.push_back(m_StageIndex);
    m_StageIndex = tried->m_StageIndex;
    Step("the tutorial chain leads to stage " + std::to_string(m_StageIndex));
    // What belongs to one battle starts over. With the old ending left in place EndOnPanel would
    // finish the run on the previous win, and with the old unit sets a hero who fights again would
    // not be told as spawned.
    m_Ending = Outcome::None;
    m_EndingWhy.clear();
    m_Lobby = LobbyLeg::None;
    m_PanelWait = 0;
    m_NextSettle = 0;
    m_FramesTold = false;
    m_FightFrames = 0;
    m_UltimateSeq = 0;
    m_PlayerUnits.clear();
    m_EnemyUnits.clear();
    m_UnitBuffs.clear();
}

void StageRun::WatchWaves() {
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!m_InBattle || !enemy || enemy->m_WaveIndex == m_WaveIndex) {
        return;
    }
    m_WaveIndex = enemy->m_WaveIndex;
    // The enemies' wave index counts from 0 and steps past the last wave once that is cleared.
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const NStageData* row = stage ? stage->TryGameData().TryStageData().get() : nullptr;
    const int waves = row ? row->SpawnWaveCount() : 0;
    // With three waves, index 0 is told as "wave 1/3" and index 2 as "wave 3/3"; index 3, after
    // the last is cleared, is stored but not told. Without a stage row the count is 0 and no wave
    // is told.
    if (m_WaveIndex >= 0 && m_WaveIndex < waves) {
        Step("wave " + std::to_string(m_WaveIndex + 1) + "/" + std::to_string(waves));
    }
}

void StageRun::WatchCasts() {
    std::vector<std::string> lines;
    // The vector is emptied in place because the cast handler holds a weak pointer to this very
    // one; putting a new vector in its place would cut the handler off. Telling from a local list
    // also leaves the queue free for new casts.
    lines.swap(*m_Casts);
    for (const std::string& line : lines) {
        Step(line);
    }
}

void StageRun::WatchUltimates() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        m_UltimateSeq = 0;
        return;
    }
    int playing = 0;
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    for (const NCardManager* side : sides) {
        if (!side) {
            continue;
        }
        for (const auto& record : side->m_PlayerList) {
            const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            playing += unit && unit->m_Ai && unit->m_Ai->IsUltimateSkillSync() ? 1 : 0;
        }
    }
    if (playing > 1) {
        Step("two ultimates play at once");
    }
    const NPlayer* ultimate = battle->FindUseUltimateSkillPlayer();
    const NCardInstance* hero = ultimate ? ultimate->CardInst() : nullptr;
    const std::uint64_t seq = hero ? hero->CardSeq() : 0;
    // The number is 0 while nobody uses an ultimate. For hero 7 the change from 0 to 7 is told,
    // the frames that stay at 7 are not, and after a return to 0 the same hero's next ultimate is
    // told again.
    if (ultimate && seq != m_UltimateSeq) {
        Step("ultimate turn: " + UnitName(*ultimate));
    }
    m_UltimateSeq = seq;
}

void StageRun::WatchBuffs() {
    std::vector<UnitBuffs> seen;
    ForEachFieldUnit([&](NPlayer* unit, const NAbilityBase* ability) {
        UnitBuffs now{eng::Ref<NPlayer>(unit), {}};
        for (const std::shared_ptr<NBuffInstance>& buff : ability->BuffInstList()) {
            if (buff) {
                // The kind is stored beside the pointer so that a loss can be told from the last
                // frame's record without asking a buff that may be gone.
                now.buffs.push_back({buff, buff->GetBuffType()});
            }
        }
        // A unit seen before compares by the instances it carries, never by their addresses' order.
        const auto before = std::find_if(m_UnitBuffs.begin(), m_UnitBuffs.end(),
                                         [&](const UnitBuffs& was) { return was.unit.Get() == unit; });
        // A unit seen for the first time has no past, so all it carries is told as gained. The
        // empty list needs a name because the reference below must stay valid through the
        // comparison.
        const std::vector<CarriedBuff> none;
        const std::vector<CarriedBuff>& was = before != m_UnitBuffs.end() ? before->buffs : none;
        // Neither owner coming before the other means that both share one control block, so a new
        // buff is not taken for an old one even if it lands at the same address.
        auto same = [](const CarriedBuff& a, const CarriedBuff& b) {
            return !a.buff.owner_before(b.buff) && !b.buff.owner_before(a.buff);
        };
        auto holds = [&](const std::vector<CarriedBuff>& list, const CarriedBuff& carried) {
            return std::any_of(list.begin(), list.end(),
                               [&](const CarriedBuff& other) { return same(other, carried); });
        };
        // Losses are told before gains, so a buff replaced by a new instance of its kind reads as
        // a loss followed by a gain of the same name.
        for (const CarriedBuff& carried : was) {
            if (!holds(now.buffs, carried)) {
                Step(UnitName(*unit) + " loses " + std::string(eng::EnumName(carried.kind)));
            }
        }
        for (const CarriedBuff& carried : now.buffs) {
            if (!holds(was, carried)) {
                Step(UnitName(*unit) + " gains " + std::string(eng::EnumName(carried.kind)));
            }
        }
        seen.push_back(std::move(now));
    });
    // A unit that left the field takes its buffs with it untold.
    m_UnitBuffs = std::move(seen);
}

void StageRun::WatchHp() {
    if (!m_InBattle || !NGameManager::sm_GameManager) {
        m_UnitHp.clear();
        m_HpClock = 0.0;
        m_HpSecond = 0;
        return;
    }
    ForEachFieldUnit([&](NPlayer* unit, const NAbilityBase* ability) {
        const std::int64_t hp = ability->Hp();
        const auto seen = std::find_if(m_UnitHp.begin(), m_UnitHp.end(),
                                       [unit](const UnitHp& was) { return was.unit.Get() == unit; });
        if (seen == m_UnitHp.end()) {
            // The HP a unit is first seen with is its base and is not told as a change.
            m_UnitHp.push_back({eng::Ref<NPlayer>(unit), hp, hp, {}});
        } else if (hp != seen->hp) {
            // HP stays within 0 and the maximum, so the difference fits.
            seen->ticks.push_back(hp - seen->hp);
            seen->hp = hp;
        }
    });
    // A unit gone from the field takes its untold changes with it.
    std::erase_if(m_UnitHp, [](const UnitHp& entry) { return !entry.unit; });
    m_HpClock += static_cast<double>(eng::Time::DeltaTime());
    if (m_HpClock < 1.0) {
        return;
    }
    // Taking off one second keeps the remainder, so the seconds do not drift: 1.02 leaves 0.02.
    // After a long frame of 2.5 the remaining 1.5 counts as the next second one frame later.
    m_HpClock -= 1.0;
    ++m_HpSecond;
    for (UnitHp& entry : m_UnitHp) {
        if (entry.ticks.empty()) {
            continue;
        }
        // Units that are gone were erased above, so the reference can be followed here. HP going
        // from 100 to 80 and then 90 within the third second gives "hp 90 at 3 s: -20 +10".
        std::string line = UnitName(*entry.unit) + " hp " + std::to_string(entry.hp) + " at " +
                           std::to_string(m_HpSecond) + " s:";
        for (const std::int64_t tick : entry.ticks) {
            line += (tick > 0 ? " +" : " ") + std::to_string(tick);
        }
        entry.told = entry.hp;
        entry.ticks.clear();
        Step(line);
    }
}

void StageRun::Fight() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (Done() || m_Plan == Plan::Hold || !battle ||
        battle->m_GameState != NGameState::NGameState_BattleBegin) {
        // The delay counts frames in a row in BattleBegin; any other state starts it over, so a
        // side is not put down right as the fighting begins.
        m_FightFrames = 0;
        return;
    }
    if (++m_FightFrames < kFightFrames) {
        return;
    }
    // Hold has returned above, so every plan but Win puts down the player's own side.
    NCardManager* losing = m_Plan == Plan::Win ? static_cast<NCardManager*>(NEnemyManager::sm_Instance.Get())
                                               : static_cast<NCardManager*>(NDeckManager::sm_Instance.Get());
    if (!losing) {
        return;
    }
    int downed = 0;
    for (const auto& record : losing->m_PlayerList) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        // Units in any other state are left alone, so they are neither changed again nor counted
        // in the step.
        if (!unit || unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
            continue;
        }
        if (NAbilityBase* ability = unit->m_Ability.Get()) {
            ability->SetHp(0);
        }
        unit->SetPlayerState(NPlayer::NPlayerState::Disable);
        ++downed;
    }
    // Starting the count again gives units that come later, such as the next wave, the same delay.
    // A round that finds nobody standing tells nothing.
    m_FightFrames = 0;
    if (downed > 0) {
        Step(std::string(m_Plan == Plan::Win ? "enemy" : "player") + " side: " + std::to_string(downed) +
             " units put down");
    }
}

void StageRun::WatchSpawns() {
    auto watch = [this](const NCardManager* side, std::set<std::uint64_t>& told, const char* who) {
        if (!side) {
            // A side whose manager is gone forgets its units, so those of the next battle are told
            // afresh.
            told.clear();
            return;
        }
        for (const auto& record : side->m_PlayerList) {
            const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
            // The insertion succeeds only for a sequence number not yet in the set, so each hero
            // is told once, however many frames the unit stays. A unit without a card is passed
            // over.
            if (hero && told.insert(hero->CardSeq()).second) {
                Step(std::string(who) + " spawned " + UnitName(*record));
            }
        }
    };
    watch(NDeckManager::sm_Instance.Get(), m_PlayerUnits, "player");
    watch(NEnemyManager::sm_Instance.Get(), m_EnemyUnits, "enemy");
}

}  // namespace testing_player
