#pragma once

#include "testing/player/BattleWatch.h"
#include "testing/player/CommandPlayer.h"
#include "testing/player/QuietTime.h"
#include "testing/player/RunTranscript.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_player {

// Plays the player's part on the road from start-up to the lobby, one look a frame: it ticks both terms and
// presses OK, signs in as a guest, touches the title, skips the prolog, enters and confirms the nickname.
// What the player does on a screen is written in the player's command language (the same commands a person
// types at `nclient --interactive`), one reaction per dialog, played when that dialog opens; the road forks
// after the login (a new account registers, a returning one goes on), so the walk reacts to what shows
// rather than following one fixed list. Each step goes to the report with the transcript. A walk that sees
// nothing new for a bound of frames is stuck.
class LoginWalk {
public:
    enum class Ending { None, Registered, Returning, AtTitle };

    struct Options {
        // The lobby (the default walk), or the title screen with the terms accepted, before the sign-in.
        PlayerCommand::Goal goal = PlayerCommand::Goal::Lobby;
        // The walk tells scenes and dialogs itself, unless the run's transcript already does.
        bool ownTranscript = true;
        // The lobby's screen is dumped at the end.
        bool dumpAtEnd = true;
        // The nickname is the walk's to choose (nclient without --nickname): a name the server answers is
        // taken is passed over for the next free one ("Nova2", "Nova3", ...), so that many clients walk
        // against one stand-in.
        bool freeName = false;
        // The daily attendance board shown at login takes today's reward before it is closed, as a player
        // who plays on does, so that the lobby does not show it again until the day turns (the campaign's
        // play); the plain walk closes it as it stands, leaving the claim to a script.
        bool claimAttendance = false;
    };

    // Names tried before a walk that chooses its nickname gives up.
    static constexpr int kMostNameTries = 99;
    // The name a walk that chooses its own tries after `tries` refusals as taken: the base, then the base
    // with 2, 3, 4 after it, then with the account's own number (`userNo`, when known), which no other
    // account's walk tries, and a count after that; cut so that it stays within the game's 14 Latin letters
    // and digits. Counting on alone, the hundredth of many clients at once tried a hundred names, each a
    // box and a second.
    static constexpr int kCountedNames = 3;
    static std::string FreeName(const std::string& base, int tries, const std::string& userNo = {});

    // What the player does when a dialog opens in a scene: the note for the transcript and the commands;
    // "{nickname}" in a command stands for the walk's nickname.
    struct Reaction {
        const char* scene;
        const char* dialog;
        const char* note;
        std::vector<const char*> commands;
    };

    // Frames the walk may go without a new step before it counts as stuck.
    static constexpr double kStepBound = 30.0;

    LoginWalk(std::string nickname, std::function<void(const std::string&)> report, Options options);
    LoginWalk(std::string nickname, std::function<void(const std::string&)> report)
        : LoginWalk(std::move(nickname), std::move(report), Options{}) {}
    ~LoginWalk();
    LoginWalk(const LoginWalk&) = delete;
    LoginWalk& operator=(const LoginWalk&) = delete;

    // The title screen stands with the terms accepted and nothing over it: where `walk title` ends.
    static bool AtTitle();
    // The lobby stands with its top menu: a `walk lobby` from here has nothing to do.
    static bool AtLobby();
    // The attendance board the lobby shows at login is open.
    static bool AttendanceBoardOpen();
    // A tutorial's overlay stands with its skip button.
    static bool TutorialSkipOffered();
    // The seven-day event's attendance board the lobby shows at login (after the daily one) is open.
    static bool EventAttendanceBoardOpen();
    // The store review question the lobby asks once the campaign reaches its review stages is open.
    static bool ReviewQuestionOpen();

    // Called once a frame, after the frame's updates.
    void OnFrame();

    Ending End() const { return m_Ending; }
    // The ending is reached, the commands after it have run and no request is left going.
    bool Done() const { return m_Ending != Ending::None && m_Player.Idle() && m_Settled; }
    bool Stuck() const { return !m_StuckAt.empty() || m_Player.Stuck(); }
    std::string StuckAt() const { return m_StuckAt.empty() ? m_Player.StuckIn(m_LastStep) : m_StuckAt; }
    const std::string& LastStep() const { return m_LastStep; }
    // Stuck behind the box of a refused login (the server could not save the new account: ERROR_DB_PO).
    bool Refused() const { return m_Refused; }

    static const std::vector<Reaction>& Reactions();
    // The commands played once the walk has reached the lobby.
    static const std::vector<const char*>& AtTheEnd();

private:
    void Step(const std::string& text);
    // A step the walk takes on its own (a tutorial answered, a board or menu closed): told, its commands
    // queued, and the screens awaited anew before the next.
    void Follow(const std::string& step, const std::vector<std::string>& commands);
    void React();
    void Play(const std::vector<const char*>& commands);
    void PlayEnd();
    void WalkTitle();
    void WatchLogin();
    // The start-up battle a new account fights after its nickname: its lessons are played through as a
    // player does (each talk's next, the reward's OK), then the reward panel's next and the result's lobby
    // button lead to the lobby.
    void WalkStartupBattle();
    // A box over the nickname dialog after the nickname went out: the server refused it.
    void WatchRefusal();
    // A box with a text after the login was refused: the walk ends behind it, naming both (the box lies
    // under the title's screen, so a wait for the login only ran out its bound).
    void WatchLoginRefusal();

    std::string m_Nickname;
    // The name the walk started from, and the names refused as taken since (Options::freeName).
    std::string m_BaseName;
    int m_NameTries = 0;
    // The server's last answer to the nickname was that another account holds it.
    bool m_NameTaken = false;
    // The account's number, once logged in.
    std::string m_UserNo;
    // The refused login's request line ("request UserLogin: ERROR_DB_PO"), and whether the walk ended
    // behind its box.
    std::string m_LoginRefusal;
    bool m_Refused = false;
    int m_RequestListener = -1;
    std::function<void(const std::string&)> m_Report;
    Options m_Options;
    std::unique_ptr<RunTranscript> m_Transcript;
    CommandPlayer m_Player;
    Ending m_Ending = Ending::None;
    std::vector<bool> m_Reacted;
    bool m_LoginSent = false;
    bool m_GuestTapped = false;
    bool m_LoggedIn = false;
    bool m_RegistSeen = false;
    // The nickname went through and the start-up battle's start followed it.
    bool m_StartupBattle = false;
    // Its result's lobby button was tapped.
    bool m_StartupLeft = false;
    // Frames the result presentation's next has stood up untapped.
    int m_NextSettle = 0;
    // The lesson's tutorial, step and element the walk last touched, and the touches on it since.
    std::array<int, 3> m_LessonAt{};
    int m_LessonTaps = 0;
    bool m_ItemListShown = false;
    int m_Lines = 0;
    QuietTime m_Quiet{kStepBound};
    BattleClock m_Clock;
    // Frames and game seconds without a request going, since the ending's commands ran.
    std::int64_t m_IdleFrames = 0;
    double m_IdleSeconds = 0.0;
    bool m_Settled = false;
    bool m_BoardClosed = false;
    int m_TutorialAnswers = 0;
    // A lesson was answered on a mode's own screen: once it is over the walk goes back to the lobby.
    bool m_LessonOnModeScreen = false;
    // Gone back from there: the lobby opens the battle menu the lesson came through again, which the walk
    // closes unless another lesson goes on with it.
    bool m_BackFromModeScreen = false;
    bool m_BackInLobby = false;

    bool m_EventBoardClosed = false;
    bool m_ReviewAnswered = false;
    std::string m_LastStep = "the start";
    // The registration's last answer when it failed ("request UserNickRegist: ERROR_NICK_SP"), and whether it
    // came unread (no answer from the server at all).
    std::string m_RegistAnswer;
    bool m_RegistUnread = false;
    std::string m_StuckAt;
};

}  // namespace testing_player
