#include "testing/player/LoginWalk.h"

#include "client/app/NSceneTitleRootGui.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/session/NSession.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiToggle.h"
#include "testing/player/RequestWatch.h"
#include "testing/player/ShippedLoader.h"
#include "testing/player/TutorialWalk.h"
#include "testing/player/WalkStep.h"

#include <algorithm>
#include <array>
#include <optional>

namespace testing_player {
namespace {

constexpr std::int64_t kSettleFrames = 10;
constexpr double kSettleSeconds = 0.5;
// Frames the result presentation's next stands before the walk taps it again (a next tapped the frame it
// shows may be gone before the tap lands).
constexpr int kNextSettle = 30;
// Touches on one element of a start-up lesson before the walk skips the lesson.
constexpr int kMostLessonTaps = 4;
// Answers to tutorials before the walk stops answering, a bound on a tutorial that never ends (the sample
// pack's opening chain takes a few dozen, the campaign a few a stage while a lesson stands uncleared).
constexpr int kMostTutorialAnswers = 4000;

}  // namespace

const std::vector<LoginWalk::Reaction>& LoginWalk::Reactions() {
    static const std::vector<Reaction> reactions{
        {"sceneTitle",
         "NUserTermsVoskoDlg",
         "terms accepted",
         {"tap NUserTermsVoskoDlg/Toggle_Terms", "tap NUserTermsVoskoDlg/Toggle_Privacy",
          "tap NUserTermsVoskoDlg/Btn_Accept"}},
        {"sceneRegist",
         "NPanelMessageBoxYesNo",
         "prolog question: skip",
         {"tap NPanelMessageBoxYesNo/Btn_Yes"}},
        {"sceneRegist",
         "NUserRegistDlgPreFab",
         "nickname dialog: {nickname}",
         {"type NUserRegistDlgPreFab/Input \"{nickname}\"", "tap NUserRegistDlgPreFab/Btn_Regist"}},
        {"sceneRegist", "NYNMessageBoxPreFab", "nickname confirmed", {"tap NYNMessageBoxPreFab/Btn_Yes"}},
    };
    return reactions;
}

const std::vector<const char*>& LoginWalk::AtTheEnd() {
    // The walk ends in the lobby (the scene the client picks: a guild member's is the guild's), once its top
    // menu stands and its first boxes have settled.
    static const std::vector<const char*> commands{"wait scene {lobby}", "wait dialog NPanelTopMenu",
                                                   "wait 2s"};
    return commands;
}

LoginWalk::LoginWalk(std::string nickname, std::function<void(const std::string&)> report, Options options)
    : m_Nickname(std::move(nickname)),
      m_Report(std::move(report)),
      m_Options(options),
      m_Transcript(options.ownTranscript ? std::make_unique<RunTranscript>(m_Report) : nullptr),
      m_Player(m_Report),
      m_Reacted(Reactions().size(), false) {
    m_BaseName = m_Nickname;
    m_Player.SetNumbered(false);
    m_RequestListener = RequestWatch::Listen([this](const NetProxyBase::ReplyNote& note) {
        if (note.packet == "UserNickRegist") {
            m_NameTaken = m_Options.freeName && note.read && note.code == WebResultCode::ERROR_NICK_DUPLICATE;
            m_RegistAnswer = RequestWatch::Failed(note) ? RequestWatch::Line(note, false) : std::string();
            m_RegistUnread = !note.read;
        }
        if (note.packet == "UserLogin") {
            m_LoginRefusal = RequestWatch::Failed(note) ? RequestWatch::Line(note, false) : std::string();
        }
    });
}

LoginWalk::~LoginWalk() {
    if (m_RequestListener >= 0) {
        RequestWatch::Stop(m_RequestListener);
    }
}

std::string LoginWalk::FreeName(const std::string& base, int tries, const std::string& userNo) {
    if (tries == 0) {
        return base;
    }
    const int past = tries - kCountedNames - 1;
    const std::string number = past < 0 || userNo.empty()
                                   ? std::to_string(tries + 1)
                                   : userNo + (past == 0 ? std::string() : std::to_string(past));
    constexpr std::size_t kLongest = 14;
    return base.substr(0, kLongest - std::min(kLongest, number.size())) + number;
}

bool LoginWalk::AtLobby() {
    const std::vector<DialogView> dialogs = CommandPlayer::OpenDialogs();
    return CommandPlayer::SceneName().starts_with("sceneLobbyLv") &&
           std::any_of(dialogs.begin(), dialogs.end(),
                       [](const DialogView& dialog) { return dialog.name == "NPanelTopMenu"; });
}

bool LoginWalk::AttendanceBoardOpen() {
    const std::vector<DialogView> dialogs = CommandPlayer::OpenDialogs();
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [](const DialogView& dialog) { return dialog.name == "NAttendanceDlgPrefab"; });
}

bool LoginWalk::TutorialSkipOffered() {
    const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    const eng::SceneObject* skip = overlay ? overlay->m_BtnTutoSkip.Get() : nullptr;
    return skip && skip->ActiveInHierarchy();
}

bool LoginWalk::EventAttendanceBoardOpen() {
    const std::vector<DialogView> dialogs = CommandPlayer::OpenDialogs();
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [](const DialogView& dialog) { return dialog.name == "NEventAttendanceDlgPrefab"; });
}

bool LoginWalk::ReviewQuestionOpen() {
    const std::vector<DialogView> dialogs = CommandPlayer::OpenDialogs();
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [](const DialogView& dialog) { return dialog.name == "NPanelMessageBoxReView"; });
}

bool LoginWalk::AtTitle() {
    NSession* session = NSession::sm_Session();
    if (!NSceneTitleRootGui::sm_Instance.Get() || !session ||
        session->CurrentStage() != NSceneStage::SceneStage_Title || NConfigManager::UserTerms() == 0) {
        return false;
    }
    const std::vector<DialogView> dialogs = CommandPlayer::OpenDialogs();
    return std::all_of(dialogs.begin(), dialogs.end(),
                       [](const DialogView& dialog) { return dialog.name == "NSceneTitleRootGuiPreFab"; });
}

void LoginWalk::Step(const std::string& text) {
    TakeStep(text, m_LastStep, m_Quiet, m_Report);
}

void LoginWalk::Follow(const std::string& step, const std::vector<std::string>& commands) {
    m_Settled = false;
    m_IdleFrames = 0;
    m_IdleSeconds = 0.0;
    Step(step);
    for (const std::string& line : commands) {
        m_Player.Add(line, ++m_Lines);
    }
}

void LoginWalk::Play(const std::vector<const char*>& commands) {
    for (std::string line : commands) {
        for (std::size_t at = line.find("{nickname}"); at != std::string::npos;
             at = line.find("{nickname}")) {
            line.replace(at, 10, m_Nickname);
        }
        if (const std::size_t at = line.find("{lobby}"); at != std::string::npos) {
            const std::string path = NManagerBase::LobbyPathOf(NSceneStage::SceneStage_Lobby);
            line.replace(at, 7, path.substr(path.rfind('/') + 1));
        }
        m_Player.Add(line, ++m_Lines);
    }
}

void LoginWalk::OnFrame() {
    ShippedLoader::Apply();
    if (m_Transcript) {
        m_Transcript->OnFrame();
    }
    m_Player.OnFrame();
    // The lobby start's item list, once its answer filled the inventory.
    if (!m_ItemListShown && m_LoggedIn && !NItemInven::Instance().Dirty) {
        m_ItemListShown = true;
        Step("item list: " + std::to_string(NItemInven::Instance().ItemCount()) + " items");
    }
    // The lobby sends its start's requests one after another: the walk ends once they have all been
    // answered, counted both in frames and in game time so that neither a long nor a short step ends it
    // between two of them.
    if (m_Ending != Ending::None && m_Player.Idle() && !m_Settled) {
        if (NSession::PendingCount() != 0) {
            m_IdleFrames = 0;
            m_IdleSeconds = 0.0;
        } else {
            ++m_IdleFrames;
            m_IdleSeconds += static_cast<double>(eng::Time::UnscaledDeltaTime());
        }
        m_Settled = m_IdleFrames >= kSettleFrames && m_IdleSeconds >= kSettleSeconds;
    }
    // The attendance boards the lobby shows at login (the daily one, then the seven-day event's, which claims
    // its day itself) stand over every lobby button: the walk closes each, as a player who has seen it
    // would; a script that claims one opens it again from the lobby.
    struct Board {
        bool (*open)();
        bool* closed;
        const char* step;
        std::vector<const char*> close;
    };
    const eng::SceneObject* check = eng::World::Get().Find("NAttendanceDlgPrefab/Btn_Check");
    const eng::GuiButton* checkButton = check ? check->GetComponent<eng::GuiButton>() : nullptr;
    const bool claim =
        m_Options.claimAttendance && CommandPlayer::IsUp(check) && checkButton && checkButton->IsEnabled();
    // The store review question, when the lobby asks it, stands over the boards and holds every touch until
    // it is answered: the walk answers it "Later", as a player in a hurry would, each time it is asked (a
    // later review stage asks again, with a close in place of "Later").
    if (m_ReviewAnswered && m_Player.Idle() && !ReviewQuestionOpen()) {
        m_ReviewAnswered = false;
    }
    const bool laterOffered =
        CommandPlayer::IsUp(eng::World::Get().Find("UI Root/UI Camera Popup/NPanelMessageBoxReView/Btn_Later"));
    const Board boards[] = {
        {&LoginWalk::ReviewQuestionOpen,
         &m_ReviewAnswered,
         laterOffered ? "the store review question: later" : "the store review question: closed",
         {laterOffered ? "tap NPanelMessageBoxReView/Btn_Later" : "tap NPanelMessageBoxReView/Btn_FinalClose"}},
        claim ? Board{&LoginWalk::AttendanceBoardOpen,
                      &m_BoardClosed,
                      "the attendance board shown at login: today's reward taken, closed",
                      {"tap NAttendanceDlgPrefab/Btn_Check", "wait 1s", "tap NAttendanceDlgPrefab/Btn_Close"}}
              : Board{&LoginWalk::AttendanceBoardOpen,
                      &m_BoardClosed,
                      "the attendance board shown at login: closed",
                      {"tap NAttendanceDlgPrefab/Btn_Close"}},
        {&LoginWalk::EventAttendanceBoardOpen,
         &m_EventBoardClosed,
         "the event attendance board shown at login: closed",
         {"tap NEventAttendanceDlgPrefab/Btn_Close"}},
    };
    // A tutorial over the lobby and the screens after it (a new account has cleared none) takes every touch
    // meant for the screen under it: the walk plays it through as a player does (its talk, its highlighted
    // buttons, its reward) before it closes the boards that wait for its end; the walk is not over while one
    // stands. A box on the popup camera over it (the store review question, answered below; a notice the play
    // closes) goes first.
    if (m_Player.Idle() && (m_Ending == Ending::Registered || m_Ending == Ending::Returning) &&
        m_TutorialAnswers < kMostTutorialAnswers) {
        if (std::optional<TutorialWalk::Answer> answer = TutorialWalk::Asked()) {
            ++m_TutorialAnswers;
            Follow(answer->note, answer->commands);
        } else if (TutorialWalk::Playing() && !TutorialWalk::BoxOver()) {
            m_Settled = false;
        }
        m_LessonOnModeScreen = m_LessonOnModeScreen || (TutorialWalk::Playing() && TutorialWalk::OnModeScreen());
    }
    // A content lesson clears on its mode's own screen and leaves the player there; the walks go on from the
    // lobby, as a player who has read it goes back.
    if (m_LessonOnModeScreen && m_Settled && m_Player.Idle() && !TutorialWalk::Playing()) {
        m_LessonOnModeScreen = false;
        if (std::optional<TutorialWalk::Answer> back = TutorialWalk::BackFromModeScreen()) {
            m_BackFromModeScreen = true;
            Follow(back->note, back->commands);
        }
    }
    // The menu opens a moment after the lobby (behind its entry boards): the walk looks for it as long as the
    // player stays in the lobby it went back to.
    if (m_BackFromModeScreen && AtLobby()) {
        m_BackInLobby = true;
    } else if (m_BackInLobby && !AtLobby()) {
        m_BackFromModeScreen = m_BackInLobby = false;
    }
    if (m_BackInLobby && m_Settled && m_Player.Idle() && !TutorialWalk::Playing()) {
        if (const eng::SceneObject* close = eng::World::Get().Find("NBattleSelectDlgPrefab/CloseBar/Btn_Close");
            CommandPlayer::IsUp(close)) {
            m_BackFromModeScreen = m_BackInLobby = false;
            Follow("the battle menu over the lobby: closed", {CommandPlayer::TapLine(*close), "wait 0.5s"});
        }
    }
    for (const Board& board : boards) {
        if (m_Settled && m_Player.Idle() && !*board.closed &&
            (m_Ending == Ending::Registered || m_Ending == Ending::Returning) && board.open()) {
            *board.closed = true;
            Follow(board.step, {});
            std::vector<const char*> commands = board.close;
            commands.push_back("wait 1s");
            Play(commands);
        }
    }
    if (Done() || Stuck()) {
        return;
    }
    if (m_Ending == Ending::None && m_Player.Idle()) {
        React();
        WatchRefusal();
        WatchLoginRefusal();
        if (m_Options.goal == PlayerCommand::Goal::Title) {
            if (AtTitle()) {
                m_Ending = Ending::AtTitle;
                Step("the title screen stands");
            }
        } else {
            WalkTitle();
            WatchLogin();
        }
    }
    if (Stuck()) {
        return;
    }
    // A start-up battle whose clock runs is fighting, however quiet its transcript.
    if (m_StartupBattle && !m_StartupLeft && m_Clock.Moved()) {
        m_Quiet.Reset();
    }
    if (m_Player.Idle() && m_Quiet.Tick()) {
        m_StuckAt = "\"" + m_LastStep + "\": " + m_Quiet.Text();
    }
}

void LoginWalk::React() {
    const std::vector<DialogView> dialogs = CommandPlayer::OpenDialogs();
    const std::string scene = CommandPlayer::SceneName();
    for (std::size_t i = 0; i < Reactions().size(); ++i) {
        const Reaction& reaction = Reactions()[i];
        const bool open = std::any_of(dialogs.begin(), dialogs.end(), [&](const DialogView& dialog) {
            return dialog.name == reaction.dialog;
        });
        if (open && !m_Reacted[i] && scene == reaction.scene) {
            m_Reacted[i] = true;
            std::string note = reaction.note;
            if (std::size_t at = note.find("{nickname}"); at != std::string::npos) {
                note.replace(at, 10, m_Nickname);
            }
            Step(note);
            Play(reaction.commands);
            return;
        }
    }
}

// The title screen is walked by taps, once no dialog lies over it: the guest button signs a new player in,
// then a touch on the screen sends the login. A player whose sign-in the title starts by itself (auto
// sign-in) shows no guest button and is signed in through the title's road directly.
void LoginWalk::WalkTitle() {
    NSession* session = NSession::sm_Session();
    NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get();
    if (!title || !session || session->CurrentStage() != NSceneStage::SceneStage_Title || m_LoginSent ||
        NConfigManager::UserTerms() == 0) {
        return;
    }
    for (const DialogView& dialog : CommandPlayer::OpenDialogs()) {
        if (dialog.name != "NSceneTitleRootGuiPreFab") {
            return;
        }
    }
    if (!NPlatformLoginManager::authenticated() && !NConfigManager::IsUserLogined() && !m_GuestTapped) {
        m_GuestTapped = true;
        eng::SceneObject* guest = title->m_BtnGuest.Get();
        if (guest && guest->ActiveInHierarchy()) {
            Step("guest sign-in");
            // A dialog that just closed still fades over the screen for a few frames and takes touches.
            Play({"wait 0.5s", "tap NSceneTitleRootGuiPreFab/wgAOSGroup/Btn_Guest"});
        } else if (NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get()) {
            login->SignIn(PlatformCode::Guest, false, 0.0f);
            Step("guest sign-in");
        }
        return;
    }
    if (NPlatformLoginManager::authenticated()) {
        m_LoginSent = true;
        Step("login sent");
        Play({"tap NSceneTitleRootGuiPreFab"});
    }
}

void LoginWalk::WatchLogin() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    // A walk begun after the login (a script that watched the prologue first) goes on from where it stands.
    if (!m_LoginSent && !session->SessoinKey().empty()) {
        m_LoginSent = true;
        const NSceneStage stage = session->CurrentStage();
        m_RegistSeen =
            stage == NSceneStage::SceneStage_RegistLoading || stage == NSceneStage::SceneStage_Regist;
    }
    if (!m_LoginSent) {
        return;
    }
    if (!m_LoggedIn && !session->SessoinKey().empty()) {
        m_LoggedIn = true;
        // The key is a secret: only its user number is shown.
        m_UserNo = session->SessoinKey().substr(0, session->SessoinKey().find(':'));
        Step("logged in as user " + m_UserNo);
    }
    if (!m_LoggedIn) {
        return;
    }
    const NSceneStage to = session->ToSceneStage();
    if (to == NSceneStage::SceneStage_RegistLoading && !m_RegistSeen) {
        m_RegistSeen = true;
        Step("no nickname yet: the registration scene opens");
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::string nickname = user ? user->BaseInfo().nick_name : std::string();
    if (m_RegistSeen && !m_StartupBattle && nickname == m_Nickname &&
        (to == NSceneStage::SceneStage_GameLoading || session->CurrentStage() == NSceneStage::SceneStage_Game)) {
        m_StartupBattle = true;
        Step("nickname " + nickname + " registered: the start-up battle opens");
    }
    const bool battling = session->CurrentStage() == NSceneStage::SceneStage_Game;
    if (m_StartupBattle && !m_StartupLeft && battling) {
        WalkStartupBattle();
    }
    // The battle's end leads to the lobby through its loading scene.
    const auto lobbyward = [](NSceneStage stage) {
        return stage == NSceneStage::SceneStage_LobbyLoading || stage == NSceneStage::SceneStage_Lobby;
    };
    const bool lobbyNext = to == NSceneStage::SceneStage_Lobby ||
                           (m_StartupBattle && !battling && (lobbyward(to) || lobbyward(session->CurrentStage())));
    if (m_RegistSeen && lobbyNext && nickname == m_Nickname) {
        m_Ending = Ending::Registered;
        Step("nickname " + nickname + " registered: the lobby opens");
        PlayEnd();
    } else if (!m_RegistSeen && to == NSceneStage::SceneStage_LobbyLoading && !nickname.empty()) {
        m_Ending = Ending::Returning;
        Step("returning player " + nickname + ": the lobby loading opens");
        PlayEnd();
    }
}

void LoginWalk::WalkStartupBattle() {
    if (!m_Player.Idle()) {
        return;
    }
    if (const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get()) {
        const NTutoRewardDlg* reward = overlay->m_TutoRewardDlg.Get();
        const eng::SceneObject* ok = reward ? reward->Owner().FindChild("Btn_Ok") : nullptr;
        const NTutoStepGui* step = overlay->TutoStepGui();
        const NTutoTalkFrameGui* talk = step ? step->m_TutoTalkFrameGui.Get() : nullptr;
        const eng::SceneObject* next = talk ? talk->m_BtnObj.Get() : nullptr;
        const std::array<int, 3> at = {overlay->TutoIndex(), overlay->m_TutoStepIndex,
                                       step ? step->TutoElementIndex() : -1};
        if (at != m_LessonAt) {
            m_LessonAt = at;
            m_LessonTaps = 0;
        }
        if (CommandPlayer::IsUp(ok)) {
            Step("the lesson's reward: taken");
            Play({CommandPlayer::TapLine(*ok).c_str(), "wait 1s"});
        } else if (m_LessonTaps > 2 * kMostLessonTaps) {
            m_StuckAt = "the start-up battle's lesson " + std::to_string(at[0]) + " stays at its element " +
                        std::to_string(at[2]) + ", skipped or not";
            Step(m_StuckAt);
        } else if (m_LessonTaps == kMostLessonTaps && TutorialSkipOffered()) {
            ++m_LessonTaps;
            // A lesson whose hero the troop lacks (an account of a script's own) waits on at its element: the
            // player skips it, as over the lobby.
            Step("the start-up battle's lesson stays: skipped");
            Play({"tap \"UI Root/UI Camera/NTutorialManagerGui/BtnTutoSkip\"", "wait 0.5s",
                  "tap \"UI Root/UI Camera/NTutorialManagerGui/Frame/NPanelSkipTutorialDlg/Btn_Skip\"",
                  "wait 1s"});
        } else if (CommandPlayer::IsUp(next)) {
            // Tapped the frame it is seen (an element may move on by itself after it), then a page's time.
            ++m_LessonTaps;
            Play({CommandPlayer::TapLine(*next).c_str(), "wait 1s"});
        }
        return;
    }
    // A lesson skipped in tactical mode leaves the battle held there: the player closes the tactics.
    const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    if (const eng::GuiToggle* tactics = screen ? screen->m_TgTactical.Get() : nullptr;
        tactics && tactics->Value() && CommandPlayer::IsUp(&tactics->Owner())) {
        Step("the tactics left open: closed");
        Play({CommandPlayer::TapLine(tactics->Owner()).c_str(), "wait 1s"});
        return;
    }
    const NPanelRewardGui* panel = NPanelRewardGui::sm_Instance.Get();
    if (const eng::SceneObject* next = panel ? panel->Owner().FindChild("Btn_Next") : nullptr;
        CommandPlayer::IsUp(next)) {
        Step("the start-up battle's reward panel: next");
        Play({CommandPlayer::TapLine(*next).c_str(), "wait 1s"});
        return;
    }
    const NGameRewardDirectGui* direct = NGameRewardDirectGui::sm_Instance.Get();
    const NPanelGameOver* over = NPanelGameOver::sm_Instance.Get();
    // A lost battle's panel has the result buttons too.
    const NGameResultButtonContainer* buttons = direct ? direct->m_ButtonContainer.Get()
                                                : over   ? over->m_BtnContainer.Get()
                                                         : nullptr;
    if (!buttons) {
        return;
    }
    if (CommandPlayer::IsUp(buttons->m_ButtonContainer.Get()) && CommandPlayer::IsUp(buttons->m_BtnLobby.Get())) {
        Step("the start-up battle's result: to the lobby");
        m_StartupLeft = true;
        Play({CommandPlayer::TapLine(*buttons->m_BtnLobby.Get()).c_str()});
    } else if (const eng::SceneObject* next = direct ? direct->m_NextSignalButtonObj.Get() : nullptr;
               !CommandPlayer::IsUp(next)) {
        m_NextSettle = 0;
    } else if (++m_NextSettle > kNextSettle) {
        m_NextSettle = 0;
        Play({CommandPlayer::TapLine(*next).c_str()});
    }
}

void LoginWalk::PlayEnd() {
    Play(AtTheEnd());
    if (m_Options.dumpAtEnd) {
        Play({"dump"});
    }
}

void LoginWalk::WatchRefusal() {
    // Once the nickname dialog has been answered, any other box with a text in the registration scene is
    // the server's (or the client's own rule's) answer to the nickname: waiting on would only run out the
    // bound.
    const auto answered = std::find_if(Reactions().begin(), Reactions().end(), [](const Reaction& r) {
        return std::string_view(r.dialog) == "NUserRegistDlgPreFab";
    });
    if (answered == Reactions().end() ||
        !m_Reacted[static_cast<std::size_t>(answered - Reactions().begin())] ||
        CommandPlayer::SceneName() != "sceneRegist") {
        return;
    }
    for (const DialogView& dialog : CommandPlayer::OpenDialogs()) {
        const bool known = std::any_of(Reactions().begin(), Reactions().end(),
                                       [&](const Reaction& r) { return dialog.name == r.dialog; });
        if (!known && !dialog.content.empty() && !dialog.name.starts_with("NPopup")) {
            // A name another account holds: the player closes the box and types the next one.
            if (m_Options.freeName && m_NameTaken && m_NameTries < kMostNameTries) {
                m_NameTaken = false;
                const std::string taken = m_Nickname;
                m_Nickname = FreeName(m_BaseName, ++m_NameTries, m_UserNo);
                Step("the nickname " + PlayerCommand::Quoted(taken) + " is taken: trying " +
                     PlayerCommand::Quoted(m_Nickname));
                for (std::size_t i = 0; i < Reactions().size(); ++i) {
                    m_Reacted[i] =
                        m_Reacted[i] && std::string_view(Reactions()[i].dialog) != "NYNMessageBoxPreFab";
                }
                const std::string close = "tap " + dialog.name + "/Btn_Ok";
                Play({close.c_str(), "wait 1s"});
                Play(answered->commands);
                return;
            }
            // A registration that got no answer was refused by nobody: the box is the network's.
            m_StuckAt = m_RegistUnread && !m_RegistAnswer.empty()
                            ? "the nickname registration failed (" + m_RegistAnswer + "): " + dialog.Describe()
                            : "the nickname " + PlayerCommand::Quoted(m_Nickname) + " was refused" +
                                  (m_RegistAnswer.empty() ? "" : " (" + m_RegistAnswer + ")") + ": " +
                                  dialog.Describe();
            Step(m_StuckAt);
            return;
        }
    }
}

void LoginWalk::WatchLoginRefusal() {
    if (!m_LoginSent || m_LoggedIn || m_LoginRefusal.empty() || !m_StuckAt.empty()) {
        return;
    }
    for (const DialogView& dialog : CommandPlayer::OpenDialogs()) {
        if (!dialog.content.empty() && !dialog.name.starts_with("NPopup") &&
            dialog.name != "NSceneTitleRootGuiPreFab") {
            m_Refused = true;
            m_StuckAt = "the login refused (" + m_LoginRefusal + "): " + dialog.Describe();
            Step(m_StuckAt);
            return;
        }
    }
}

}  // namespace testing_player
