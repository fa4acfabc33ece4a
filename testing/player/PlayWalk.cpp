#include "testing/player/PlayWalk.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NAdventureInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/social/notices/NNotifyObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/NumberText.h"

#include <algorithm>
#include <utility>
#include "testing/player/RequestWatch.h"
#include "testing/player/TutorialWalk.h"
#include "testing/player/WalkStep.h"

namespace testing_player {
namespace {

// Slots 4 and 5 of troop 1 take the first spare heroes.
std::vector<HeroWalk::Placement> Fill() {
    return {{0, 4}, {0, 5}};
}

}  // namespace

PlayWalk::PlayWalk(Goal goal, std::string nickname, bool freeName, const BattleWatch& watch,
                   std::function<void(const std::string&)> report)
    : m_Goal(goal),
      m_Report(std::move(report)),
      m_Watch(watch),
      m_Login(std::move(nickname), m_Report,
              [freeName] {
                  LoginWalk::Options options;
                  options.freeName = freeName;
                  options.claimAttendance = true;
                  return options;
              }()),
      m_Heroes(m_Report, Fill()),
      m_Map(m_Report),
      m_Growth(m_Report),
      m_Visits(m_Report),
      m_Player(m_Report) {
    m_Player.SetNumbered(false);
    // Waiting out the step bound behind the failure's box would only hide which request failed.
    m_RequestListener = RequestWatch::Listen([this](const NetProxyBase::ReplyNote& note) {
        if (m_Failed != FailedRequest::None || Done() || m_Leg == Leg::Login) {
            return;
        }
        const bool start = RequestWatch::IsBattleStart(note.packet);
        const bool battle = start || RequestWatch::IsBattleResult(note.packet);
        m_StartAnswered = m_StartAnswered || (start && note.read && !RequestWatch::Failed(note));
        // Another family's refusal is the screens' to tell; an unreadable reply is the bundle-version box.
        if (note.read && !(battle && RequestWatch::Failed(note))) {
            return;
        }
        m_Failed = start ? FailedRequest::Start : FailedRequest::Result;
        Fail(RequestWatch::Line(note, false));
    });
}

PlayWalk::~PlayWalk() {
    RequestWatch::Stop(m_RequestListener);
}

int PlayWalk::LastStage(Goal goal, int progress, std::string& clearedLine, std::string& why) {
    const std::vector<std::shared_ptr<const NStageData>> stages = MapWalk::CampaignStages();
    if (goal.chapter == 0) {
        if (stages.empty()) {
            why = "no campaign stage in the stage table";
            return 0;
        }
        if (stages.back()->m_StageIndex <= progress) {
            why = "the campaign is cleared already (progress " + std::to_string(progress) + ")";
            return 0;
        }
        clearedLine = "campaign cleared";
        return stages.back()->m_StageIndex;
    }
    // The chapter at each difficulty in turn: its highest slot there, the first one not cleared yet.
    bool found = false;
    for (const NLevelOfDifficulty difficulty : {NLevelOfDifficulty::Easy, NLevelOfDifficulty::Normal,
                                                NLevelOfDifficulty::Epic, NLevelOfDifficulty::Hell}) {
        const NStageData* last = nullptr;
        for (const auto& row : stages) {
            if (row->m_Chapter == goal.chapter && row->m_LevelOfDifficulty == difficulty &&
                (!last || row->m_Slot > last->m_Slot)) {
                last = row.get();
            }
        }
        found = found || last;
        if (last && last->m_StageIndex > progress) {
            clearedLine =
                "chapter " + std::to_string(goal.chapter) + " cleared" +
                (difficulty == NLevelOfDifficulty::Easy ? "" : " at " + eng::EnumToString(difficulty));
            return last->m_StageIndex;
        }
    }
    why = found ? "chapter " + std::to_string(goal.chapter) +
                      " is cleared at every difficulty already (progress " + std::to_string(progress) + ")"
                : "no stage of chapter " + std::to_string(goal.chapter) + " in the stage table";
    return 0;
}

bool PlayWalk::Stuck() const {
    return OfLeg([](const auto& walk) { return walk.Stuck(); },
                 [this] { return !m_StuckAt.empty() || m_Player.Stuck() || m_Login.Stuck(); });
}

std::string PlayWalk::StuckAt() const {
    return OfLeg([](const auto& walk) { return std::string(walk.StuckAt()); },
                 [this] {
                     return !m_StuckAt.empty()  ? m_StuckAt
                            : m_Login.Stuck() ? std::string(m_Login.StuckAt())
                                              : m_Player.StuckIn(m_LastStep);
                 });
}

std::string PlayWalk::LastStep() const {
    return OfLeg([](const auto& walk) { return std::string(walk.LastStep()); },
                 [this] { return m_LastStep; });
}

void PlayWalk::Step(const std::string& text) {
    TakeStep(text, m_LastStep, m_Quiet, m_Report);
}

void PlayWalk::Play(const std::string& command) {
    m_Player.Add(command, ++m_Lines);
}

void PlayWalk::Fail(const std::string& why) {
    m_StuckAt = "\"" + m_LastStep + "\": " + why;
}

void PlayWalk::OnFrame() {
    // The login walk keeps telling scenes and dialogs all through the play.
    m_Login.OnFrame();
    if (Done() || Stuck()) {
        return;
    }
    // A tutorial over the screen takes its touches: the login walk plays it through before the play goes on
    // (a notice box over it is the play's to close first, below).
    const bool tutorialStands = m_Leg != Leg::Login && !m_Login.Done();
    if (tutorialStands && (m_Leg == Leg::Heroes || m_Leg == Leg::Map || m_Leg == Leg::Visits)) {
        return;
    }
    switch (m_Leg) {
        case Leg::Login:
            if (m_Login.Done()) {
                NUserInstance* user = NUserInstance::sm_Instance.Get();
                std::string why;
                m_LastStage = LastStage(m_Goal, user ? user->GetStageDepth(NStageDepth::Adventure) : 0,
                                        m_ClearedLine, why);
                if (m_LastStage == 0) {
                    m_Leg = Leg::Dialog;
                    Fail(why);
                    return;
                }
                // A new guest's forced chain leads from the lobby onto the map, its lesson waiting in the
                // next stage: the play starts there, and the troop's heroes are walked once it is back in the
                // lobby.
                if (MapWalk::Where() == MapWalk::Standing::Changing) {
                    return;
                }
                if (MapWalk::Where() == MapWalk::Standing::Map) {
                    m_HeroesDue = true;
                    m_Map.SelectAgain();
                    m_Leg = Leg::Map;
                } else {
                    m_Leg = Leg::Heroes;
                }
                // The login's own battle (a new account's start-up battle) is none of the play's.
                m_BattlesSeen = m_Watch.Lines().size();
            }
            return;
        case Leg::Heroes:
            m_Heroes.OnFrame();
            if (m_Heroes.Done()) {
                if (std::exchange(m_HeroesDue, false)) {
                    m_Map.Restart();
                }
                m_Leg = Leg::Map;
                // Heroes that joined the troop behind its leader catch up before the map.
                if (GrowthWalk::CatchUp()) {
                    m_Growth.Start(true);
                    m_Leg = Leg::Growth;
                }
            }
            return;
        case Leg::Map:
            m_Map.OnFrame();
            if (m_Map.Done()) {
                m_Leg = Leg::Dialog;
                m_Settle = 0;
            }
            return;
        case Leg::Growth:
            m_Growth.OnFrame();
            if (m_Growth.Done()) {
                m_Map.Restart();
                m_Leg = Leg::Map;
            }
            return;
        case Leg::Visits:
            m_Visits.OnFrame();
            if (m_Visits.Done() && m_GrowthDue) {
                m_Settle = 0;
                m_Leg = Leg::Lobby;
            } else if (m_Visits.Done()) {
                m_Map.Restart();
                m_Leg = Leg::Map;
            }
            return;
        default:
            break;
    }
    m_Player.OnFrame();
    TellNotices();
    WatchBattle();
    if (Done() || Stuck()) {
        return;
    }
    if (m_Player.Idle() && CloseNoticeBox()) {
        return;
    }
    if (tutorialStands) {
        return;
    }
    if (m_Player.Idle()) {
        switch (m_Leg) {
            case Leg::Dialog:
                StartFromDialog();
                break;
            case Leg::Battle:
                // A battle runs to its own end (timed waves end on their clock): it is no quiet time.
                if (NGameManager::sm_GameManager) {
                    m_Quiet.Reset();
                }
                // Auto battle on, as the toggle shows it.
                if (const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
                    screen && !m_AutoAsked && NGameManager::sm_GameManager &&
                    NGameManager::sm_GameManager->m_GameState == NGameState::NGameState_BattleBegin &&
                    ++m_Settle > kSettle) {
                    m_AutoAsked = true;
                    const eng::GuiSprite* shown = screen->m_SpriteAutoSkill.Get();
                    const eng::SceneObject* button = screen->m_BtnAutoObj.Get();
                    if (shown && CommandPlayer::IsUp(&shown->Owner())) {
                        Step("auto battle is on");
                    } else if (CommandPlayer::IsUp(button)) {
                        Step("auto battle on");
                        Play(CommandPlayer::TapLine(*button));
                    }
                }
                break;
            case Leg::StarTaken:
                AfterStarReward();
                break;
            case Leg::RewardPanel:
                if (const NPanelRewardGui* panel = NPanelRewardGui::sm_Instance.Get()) {
                    if (const eng::SceneObject* next = panel->Owner().FindChild("Btn_Next");
                        CommandPlayer::IsUp(next)) {
                        Step("tap the reward panel's Next");
                        Play(CommandPlayer::TapLine(*next));
                        m_Settle = 0;
                        m_Leg = Leg::Presentation;
                    }
                }
                break;
            case Leg::Presentation: {
                const NGameRewardDirectGui* direct = NGameRewardDirectGui::sm_Instance.Get();
                const NGameResultButtonContainer* buttons =
                    direct ? direct->m_ButtonContainer.Get() : nullptr;
                if (buttons && CommandPlayer::IsUp(buttons->m_ButtonContainer.Get())) {
                    LeaveByResultButtons(*buttons);
                } else if (const eng::SceneObject* next =
                               direct ? direct->m_NextSignalButtonObj.Get() : nullptr;
                           CommandPlayer::IsUp(next) && ++m_Settle > kSettle) {
                    // The staged presentation goes on by its own button until the result buttons show.
                    m_Settle = 0;
                    Play(CommandPlayer::TapLine(*next));
                }
                break;
            }
            case Leg::Defeat: {
                const NPanelGameOver* over = NPanelGameOver::sm_Instance.Get();
                if (const NGameResultButtonContainer* buttons = over ? over->m_BtnContainer.Get() : nullptr;
                    buttons && CommandPlayer::IsUp(buttons->m_ButtonContainer.Get())) {
                    LeaveByResultButtons(*buttons);
                }
                break;
            }
            case Leg::Rewards:
                TakeRewards();
                break;
            case Leg::ToMap:
                // The tap has gone out: the map walk waits for the map and taps the next stage's selector.
                m_Map.SelectAgain();
                m_Leg = Leg::Map;
                break;
            case Leg::Lobby:
                m_LeavingMap = m_LeavingMap && !NSceneLobbyRootGui::sm_Instance.Get();
                // A stage's closing cut-scene leads back to the map rather than to the lobby (a map left by
                // its own lobby button stands until the lobby loads).
                if (NSceneAdventureRootGui::sm_Instance.Get() && m_LeavingMap) {
                    m_Settle = 0;
                } else if (NSceneAdventureRootGui::sm_Instance.Get()) {
                    m_Map.SelectAgain();
                    m_Leg = Leg::Map;
                } else if (!NSceneLobbyRootGui::sm_Instance.Get()) {
                    m_Settle = 0;
                } else if (++m_Settle > kSettle && m_HeroesDue) {
                    m_Leg = Leg::Heroes;
                } else if (m_Settle > kSettle && m_Visits.Due()) {
                    // A screen's lesson first: a hero at its cap that the growth walk promotes would leave
                    // the level and row the potential's lesson asks for; the growth follows the visit.
                    m_Visits.Start();
                    m_Leg = Leg::Visits;
                } else if (m_Settle > kSettle && m_GrowthDue) {
                    m_GrowthDue = false;
                    m_Growth.Start();
                    m_Leg = Leg::Growth;
                } else if (m_Settle > kSettle) {
                    m_Map.Restart();
                    m_Leg = Leg::Map;
                }
                break;
            default:
                break;
        }
    }
    // Only a battle's own clock counts: a won battle's manager stays under its result screens.
    if (m_Clock.Moved() && m_Leg == Leg::Battle) {
        m_Quiet.Reset();
    }
    if (m_Player.Idle() && m_Quiet.Tick()) {
        Fail(m_Quiet.Text());
    } else if (m_Player.Idle() && m_Quiet.Crossed(kStepBound / 2)) {
        // The screen as it stands, for the transcript of a play that stops here.
        Play("dump");
    }
}

// The start dialog stands: takeable star rewards first, then its start button; its checks are answered yes.
void PlayWalk::StartFromDialog() {
    if (m_Stage != 0) {
        // The start went out: its checks are answered until its answer and the battle come (a won battle's
        // manager stays under the result screens the start dialog opened over).
        if (m_StartAnswered && NGameManager::sm_GameManager) {
            m_Leg = Leg::Battle;
            m_AutoAsked = false;
            m_Settle = 0;
            m_Answered.clear();
            return;
        }
        // Short of crystals: the box's charge (rubies for crystals), once a stage, then the start again; a
        // box that offers only the shop ends the play.
        for (const DialogView& open : CommandPlayer::OpenDialogs()) {
            if (open.name != "NWealthChargeMsgBoxGuiPreFab") {
                continue;
            }
            const eng::SceneObject* buy =
                eng::World::Get().Find("NWealthChargeMsgBoxGuiPreFab/Buttons/Btn_Charge");
            if (m_Charged == m_Stage || !CommandPlayer::IsUp(buy)) {
                Fail("stage " + std::to_string(m_Stage) + " cannot start: " + open.Describe());
                return;
            }
            // The charge's answer goes on with the start by itself.
            m_Charged = m_Stage;
            Step("not enough crystals for stage " + std::to_string(m_Stage) + ": charge");
            Play(CommandPlayer::TapLine(*buy));
            Play("wait 0.5s");
            return;
        }
        for (const DialogView& open : CommandPlayer::OpenDialogs()) {
            if (open.name == "NPanelMessageBoxYesNo" && open.content != m_Answered) {
                m_Answered = open.content;
                Step("start check \"" + open.content + "\": yes");
                Play("tap NPanelMessageBoxYesNo/Btn_Yes");
                return;
            }
        }
        return;
    }
    const NStartAdventureGameDlg* dialog = NStartAdventureGameDlg::sm_Instance.Get();
    if (!dialog) {
        m_Settle = 0;
        return;
    }
    if (++m_Settle <= kSettle || TakeStarReward()) {
        return;
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const auto row = stage ? stage->TryGameData().TryStageData() : nullptr;
    const eng::SceneObject* start = CommandPlayer::IsUp(dialog->m_BtnAdvStartShort.Get())
                                        ? dialog->m_BtnAdvStartShort.Get()
                                        : dialog->m_BtnAdvStartLong.Get();
    if (!row || !CommandPlayer::IsUp(start)) {
        Fail("the start dialog shows no start button");
        return;
    }
    m_Stage = row->m_StageIndex;
    ++m_Estimates[MapWalk::Estimate()];
    m_StartAnswered = false;
    m_Chapter = row->m_Chapter;
    m_Difficulty = row->m_LevelOfDifficulty;
    Step("start stage " + std::to_string(m_Stage) + " (world " +
         std::to_string(static_cast<int>(row->m_World)) + ", chapter " + std::to_string(row->m_Chapter) +
         ", slot " + std::to_string(row->m_Slot) + " at " + eng::EnumToString(row->m_LevelOfDifficulty) +
         ", try " + std::to_string(m_Tries + 1) + ")");
    Play(CommandPlayer::TapLine(*start));
}

// A star reward the map shows as takeable (and not tried yet) is taken: the start dialog, when it covers the
// map, is closed first, and the stage's selector is tapped again afterwards. True when one was.
bool PlayWalk::TakeStarReward() {
    const NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get();
    const NStartAdventureGameDlg* dialog = NStartAdventureGameDlg::sm_Instance.Get();
    const eng::SceneObject* close = dialog ? dialog->Owner().FindChild("BtnClose") : nullptr;
    if (!map || (dialog && !CommandPlayer::IsUp(close))) {
        return false;
    }
    const std::vector<eng::Ref<eng::SceneObject>>* icons[] = {
        &map->m_RewardStateIcon01, &map->m_RewardStateIcon02, &map->m_RewardStateIcon03,
        &map->m_RewardStateIcon04, &map->m_RewardStateIcon05};
    for (int n = 1; n <= 5; ++n) {
        // The icons stand for Impossible, Possible and Already, in that order.
        const std::vector<eng::Ref<eng::SceneObject>>& states = *icons[n - 1];
        const eng::SceneObject* possible = states.size() > 1 ? states[1].Get() : nullptr;
        const eng::SceneObject* reward = possible ? possible->Parent() : nullptr;
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        const std::tuple<int, int, int> tried{
            user ? std::max(user->LastChapter(), 1) : m_Chapter,
            static_cast<int>(user ? user->LastLevelOfDifficulty() : m_Difficulty), n};
        if (CommandPlayer::IsUp(possible) && reward && !m_StarsTried.contains(tried)) {
            m_StarsTried.insert(tried);
            m_StarTaking = n;
            Step("take star reward " + std::to_string(n));
            if (dialog) {
                Play(CommandPlayer::TapLine(*close));
                Play("wait 0.5s");
            }
            Play(CommandPlayer::TapLine(*reward));
            Play("wait 1s");
            m_Leg = Leg::StarTaken;
            return true;
        }
    }
    return false;
}

// The result buttons as they show: the next stage (which opens the next stage's dialog over the result),
// else the world (the map), else the lobby, from where the map walk goes again. While a
// star reward waits, the world button is taken instead of the next stage: the rewards are taken on the map.
void PlayWalk::LeaveByResultButtons(const NGameResultButtonContainer& buttons) {
    const eng::SceneObject* next = buttons.m_BtnNext.Get();
    const eng::SceneObject* world = buttons.m_BtnWorld.Get();
    const eng::SceneObject* lobby = buttons.m_BtnLobby.Get();
    const bool rewardWaits = CommandPlayer::IsUp(world) && StarRewardWaits();
    // The next stage button goes on within the chapter and difficulty; the map goes further.
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::shared_ptr<const NStageData> coming =
        MapWalk::NextStage(user ? user->GetStageDepth(NStageDepth::Adventure) : 0);
    const bool sameMap =
        coming && coming->m_Chapter == m_Chapter && coming->m_LevelOfDifficulty == m_Difficulty;
    if (CommandPlayer::IsUp(lobby) && (!rewardWaits || sameMap) && !m_ClearPending && GrowthWalk::Next()) {
        // A hero of the troop at its cap with its materials held grows before the next stage (a star reward
        // that waits is taken from the next stage's map, the played chapter's).
        Step("a hero of the troop can grow: tap the lobby button");
        Play(CommandPlayer::TapLine(*lobby));
        m_Settle = 0;
        m_GrowthDue = true;
        m_Leg = Leg::Lobby;
    } else if (CommandPlayer::IsUp(lobby) && !rewardWaits && !m_ClearPending && m_HeroesDue) {
        // The troop's heroes wait for their walk since the forced chain led the play past the lobby.
        Step("the troop's heroes wait: tap the lobby button");
        Play(CommandPlayer::TapLine(*lobby));
        m_Settle = 0;
        m_Leg = Leg::Lobby;
    } else if (CommandPlayer::IsUp(lobby) && !rewardWaits && !m_ClearPending && m_Visits.Due()) {
        Step("a screen's lesson waits: tap the lobby button");
        Play(CommandPlayer::TapLine(*lobby));
        m_Settle = 0;
        m_Leg = Leg::Lobby;
    } else if (CommandPlayer::IsUp(next) && !rewardWaits && sameMap) {
        Step("tap the next stage button");
        Play(CommandPlayer::TapLine(*next));
        m_Settle = 0;
        m_Leg = Leg::Dialog;
    } else if (CommandPlayer::IsUp(world)) {
        Step(rewardWaits ? "a star reward waits: tap the world button" : "tap the world button");
        Play(CommandPlayer::TapLine(*world));
        m_Settle = 0;
        m_Leg = rewardWaits || m_ClearPending ? Leg::Rewards : Leg::ToMap;
    } else if (CommandPlayer::IsUp(lobby)) {
        Step("tap the lobby button");
        Play(CommandPlayer::TapLine(*lobby));
        m_Settle = 0;
        m_Leg = Leg::Lobby;
    }
}

// A star reward of the played stage's chapter and difficulty not tried yet is takeable, as the map would
// show it.
bool PlayWalk::StarRewardWaits() const {
    NAdventureInven* adventure = NAdventureInven::sm_Instance.Get();
    std::string message;
    for (int n = 1; adventure && n <= 5; ++n) {
        if (!m_StarsTried.contains({m_Chapter, static_cast<int>(m_Difficulty), n}) &&
            adventure->GetRewardState(m_Chapter, m_Difficulty, n, message) ==
                NAdventureInven::RewardState::PossibleTake) {
            return true;
        }
    }
    return false;
}

// After a star reward: its answer's box is closed, then the stage's selector opens the dialog again.
void PlayWalk::AfterStarReward() {
    for (const DialogView& open : CommandPlayer::OpenDialogs()) {
        // A refusal's box, or the granted reward's list.
        if (open.name.find("MessageBox") == std::string::npos &&
            open.name.find("ItemGet") == std::string::npos &&
            open.name.find("RewardResult") == std::string::npos) {
            continue;
        }
        Step("star reward answered: " + open.Describe());
        for (const char* button : {"Btn_Ok", "Btn_OK", "Btn_Close", "Btn_Yes"}) {
            const std::string path = open.name + "/" + button;
            if (eng::World::Get().Find(path)) {
                Play("tap \"" + path + "\"");
                Play("wait 0.5s");
                return;
            }
        }
    }
    // The reward's place tells whether it was taken.
    const NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get();
    const std::vector<eng::Ref<eng::SceneObject>>* icons[] = {
        map ? &map->m_RewardStateIcon01 : nullptr, map ? &map->m_RewardStateIcon02 : nullptr,
        map ? &map->m_RewardStateIcon03 : nullptr, map ? &map->m_RewardStateIcon04 : nullptr,
        map ? &map->m_RewardStateIcon05 : nullptr};
    const std::vector<eng::Ref<eng::SceneObject>>* states = icons[m_StarTaking - 1];
    const bool taken = states && states->size() > 2 && CommandPlayer::IsUp((*states)[2].Get());
    Step("star reward " + std::to_string(m_StarTaking) + (taken ? " taken" : " not taken"));
    m_Settle = 0;
    m_Leg = Leg::Rewards;
}

// On the map (no dialog covers it) the rewards of the played chapter and difficulty that wait are taken, the
// map first brought back to that chapter when a first clear moved it on; then the play goes on to the next
// stage, or ends once the goal's last stage is won. Rewards the map cannot be brought to are left.
void PlayWalk::TakeRewards() {
    if (!NSceneAdventureRootGui::sm_Instance.Get() || NStartAdventureGameDlg::sm_Instance.Get()) {
        m_Settle = 0;
        return;
    }
    if (++m_Settle <= kSettle) {
        return;
    }
    std::shared_ptr<const NStageData> played;
    for (const auto& row : MapWalk::CampaignStages()) {
        if (row->m_Chapter == m_Chapter && row->m_LevelOfDifficulty == m_Difficulty) {
            played = row;
            break;
        }
    }
    if (played && StarRewardWaits() && !MapWalk::Shows(*played) && ++m_RewardMoves <= MapWalk::kMostMoves) {
        if (const std::optional<MapWalk::Move> move = MapWalk::MoveTowards(*played)) {
            Step("a star reward of chapter " + std::to_string(m_Chapter) + " waits: " + move->step);
            for (const std::string& command : move->commands) {
                Play(command);
            }
            m_Settle = 0;
            return;
        }
    }
    if (TakeStarReward()) {
        return;
    }
    m_RewardMoves = 0;
    if (m_ClearPending) {
        Clear();
    } else if (GrowthWalk::Next()) {
        // The rewards were taken on the way to another chapter's map: a hero that can grow now does so
        // before the next stage, by the map's lobby button.
        Step("a hero of the troop can grow: tap the map's lobby button");
        Play("tap \"UI Root/UI Camera/NSceneAdventureRootGui/Btn_ToLobby\"");
        Play("wait 1s");
        m_Settle = 0;
        m_GrowthDue = true;
        m_LeavingMap = true;
        m_Leg = Leg::Lobby;
    } else {
        m_Leg = Leg::ToMap;
    }
}

// A box that only tells something after a won battle (a hero at its level cap) stands over the result
// screens: its OK closes it and the road goes on. A box while a start or the map is asked stays the road's.
bool PlayWalk::CloseNoticeBox() {
    if (m_Leg != Leg::RewardPanel && m_Leg != Leg::Presentation) {
        return false;
    }
    for (const DialogView& open : CommandPlayer::OpenDialogs()) {
        if (open.name != "NOkMessageBoxPreFab" || open.content.empty()) {
            continue;
        }
        for (const char* button : {"Btn_Ok", "Btn_OK", "Btn_Close"}) {
            const eng::SceneObject* ok = eng::World::Get().Find(open.name + "/" + button);
            if (CommandPlayer::IsUp(ok)) {
                m_LostExperienceBoxes +=
                    open.content == NUtil::Localize("Message_HeroMaxLevelBonusExcess") ? 1 : 0;
                Step("a notice over the result: " + open.Describe() + ": OK");
                Play(CommandPlayer::TapLine(*ok));
                Play("wait 0.5s");
                return true;
            }
        }
    }
    return false;
}

void PlayWalk::Clear() {
    m_ClearPending = false;
    m_Leg = Leg::Cleared;
    Step("lost-experience boxes " + std::to_string(m_LostExperienceBoxes) + ", heroes promoted " +
         std::to_string(m_Growth.Promoted()));
    std::string estimates = "estimates:";
    for (const auto& [estimate, starts] : m_Estimates) {
        estimates += (estimates.back() == ':' ? " " : ", ") + estimate + " " + std::to_string(starts);
    }
    Step(estimates);
    // The campaign's play meets every tutorial where it applies: its end tells which it has not cleared.
    if (m_Goal.chapter == 0) {
        Step(TutorialWalk::ClearedReport());
    }
    Step(m_ClearedLine);
}

void PlayWalk::TellNotices() {
    const NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    std::erase_if(m_NoticesTold, [](const eng::Ref<eng::SceneObject>& told) { return !told.Get(); });
    if (!notices || notices->NotifyObjCount() == 0) {
        return;
    }
    for (NNotifyObjGui* toast : eng::World::Get().FindObjectsOfType<NNotifyObjGui>()) {
        const eng::GuiLabel* text = toast->m_Str.Get();
        if (!text || text->Text().empty() ||
            std::ranges::any_of(m_NoticesTold, [toast](const eng::Ref<eng::SceneObject>& told) {
                return told.Get() == &toast->Owner();
            })) {
            continue;
        }
        m_NoticesTold.emplace_back(&toast->Owner());
        Step("notice \"" + text->Text() + "\"");
    }
}

void PlayWalk::WatchBattle() {
    if (m_Watch.Lines().size() == m_BattlesSeen) {
        return;
    }
    m_BattlesSeen = m_Watch.Lines().size();
    AfterBattle(m_Watch.Lines().back());
}

void PlayWalk::AfterBattle(const std::string& line) {
    m_Quiet.Reset();
    // The line names its stage ("battle 12 won ..."), whoever started it.
    if (const std::optional<std::int64_t> stage = eng::NumberText::ParseInt64(
            line.substr(7, line.find(' ', 7) == std::string::npos ? 0 : line.find(' ', 7) - 7))) {
        m_Stage = static_cast<int>(*stage);
    }
    const bool won = line.find(" won ") != std::string::npos;
    if (won && m_Stage == m_LastStage && !StarRewardWaits()) {
        Clear();
        return;
    }
    m_ClearPending = won && m_Stage == m_LastStage;
    if (won) {
        m_Tries = 0;
        m_Stage = 0;
        m_Leg = Leg::RewardPanel;
        return;
    }
    if (++m_Tries >= kMaxTries) {
        Fail("stage " + std::to_string(m_Stage) + " lost " + std::to_string(m_Tries) + " times");
        return;
    }
    m_Stage = 0;
    m_Settle = 0;
    m_Leg = Leg::Defeat;
}

}  // namespace testing_player
