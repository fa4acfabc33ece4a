#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "testing/player/PlayerCommand.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
}  // namespace eng

namespace testing_player {

class LoginWalk;

// A dialog as the player sees it: its object's name and the texts of its caption and content.
struct DialogView {
    std::string name;
    std::string caption;
    std::string content;
    // The dialog's object, for a dump of it.
    eng::Ref<eng::SceneObject> object;

    // "NAME "CAPTION" "CONTENT"", the empty texts left out.
    std::string Describe() const;
    // The terms the texts were made from ("caption KEY, content KEY"), known at --log-level debug only, when
    // the client remembers each text's term; empty otherwise. For the log: the transcript is the same at
    // every level.
    std::string TermKeys() const;
};

// Plays commands of the player's language on the running client, one look a frame: input goes through the
// engine's input queue as touches, so the screens answer exactly as they would to a finger. A bad line or a
// path that finds no widget (missing, hidden or disabled) is reported with its line number and kept (BadLine,
// Failure); play goes on and the run decides whether it ends. A wait that runs past its bound leaves the
// player stuck, which ends the run.
class CommandPlayer {
public:
    using Report = std::function<void(const std::string&)>;
    // How long a touch waits for the waiting box to close, in game seconds.
    static constexpr double kWaitingBoxSeconds = 200.0;

    explicit CommandPlayer(Report report);
    ~CommandPlayer();
    CommandPlayer(const CommandPlayer&) = delete;
    CommandPlayer& operator=(const CommandPlayer&) = delete;

    // The nickname a `walk lobby` registers for a new account; a free one passes a name the server answers
    // is taken over for the next free one, as the plain walk does (LoginWalk::Options::freeName).
    void SetNickname(std::string nickname, bool free = false) {
        m_Nickname = std::move(nickname);
        m_FreeName = free;
    }
    // Every line of the run's transcript, whoever told it, for the expectations to look through.
    void Heard(const std::string& text);

    // Parses the line and queues its command; a bad line is reported and queues nothing (false).
    bool Add(std::string_view line, int lineNumber);
    // The same for a replayed command, which starts in that frame: not before, and when its turn comes only
    // later, the replay has left its log (Diverged).
    bool AddAt(std::string_view line, int lineNumber, std::int64_t frame);
    // Runs after the frame's updates: advances the current command and starts the next ones.
    void OnFrame();

    // Nothing queued and nothing running.
    bool Idle() const { return !m_Running && m_Queue.empty(); }
    bool QuitRequested() const { return m_Quit; }
    bool Stuck() const { return !m_StuckAt.empty(); }
    // "line 4: wait scene sceneTitle: not within 1800 frames"; a walk's own stuck step after its line.
    const std::string& StuckAt() const { return m_StuckAt; }
    // A walk's stuck end, named by the walk's step ("\"to the hero scene\": wait scene sceneHero: not within
    // 1800 frames"), when this player is the walk's.
    std::string StuckIn(const std::string& step) const { return "\"" + step + "\": " + m_StuckAt; }
    // A walk's commands are lines of no file a person wrote: they are named by their text alone, not by
    // line and column (numbered, the default, for scripts, the prompt and a replay).
    void SetNumbered(bool numbered) { m_Numbered = numbered; }
    // The command running, or the last one that ran: "line 4: wait scene sceneTitle".
    std::string LastStep() const;
    // Forgets the stuck wait so that play can go on (an interactive session).
    void ClearStuck() { m_StuckAt.clear(); }
    // The first command that failed (no widget at its path) or started later than its frame; empty while
    // none has.
    const std::string& Diverged() const { return m_Diverged; }

    // The first line that did not parse: "line 3: error: unknown command \"fly\" (...)"; empty while none
    // has.
    const std::string& BadLine() const { return m_BadLine; }
    // The last command that could not give its input, with what the dump shows of its widget, or the last
    // expectation missed: "line 5: tap Dlg/Btn_Ok: \"Dlg/Btn_Ok\" is disabled; the dump shows \"...\"";
    // empty while none has.
    const std::string& Failure() const { return m_Failure; }
    // Forgets the failure, so that play can go on (an interactive session).
    void ClearFailure() { m_Failure.clear(); }

    // Called as each command starts, in every player, with the frame it starts in: the input log's source.
    using StartHook = std::function<void(const PlayerCommand&, std::int64_t frame)>;
    static void SetStartHook(StartHook hook);

    // The path a command names the object by: its own, or with "[N]" when siblings share its name.
    static std::string PathOf(const eng::SceneObject& object);
    // The path a dump names the object by: each name that siblings share carries its "[N]".
    static std::string NumberedPath(const eng::SceneObject& object);
    // A dump made by MAKE as the transcript tells it, the same at every log level: the terms' keys that
    // --log-level debug adds to the labels go to the log, in the same dump made again with them, headed WHAT.
    // Whether the screen shows anything a dump would name (start-up's first scenes show nothing).
    static bool ScreenStands();
    static std::string DumpForTranscript(const std::function<std::string()>& make, const std::string& what);
    // The "tap" line for the object, its path quoted.
    static std::string TapLine(const eng::SceneObject& object);

    // Whether an object is up: present, not on its way out, and active with its parents.
    static bool IsUp(const eng::SceneObject* object);

    // The active scene's name.
    static std::string SceneName();
    // The dialogs open now, the topmost last.
    static std::vector<DialogView> OpenDialogs();

private:
    // False while the command needs more frames.
    bool Advance();
    // A touch command's frames: a finger pressed on the field, drawn to its second target if it has one, and
    // lifted.
    bool AdvanceTouch(int phase);
    std::optional<bool> WaitOutTheWaitingBox();
    bool Fail(const std::string& text);
    // Where a command's error is: "line 3, column 5" in a script, the command's text in a walk.
    std::string ErrorPlace(const PlayerCommand& command) const;
    void Start(PlayerCommand command);
    bool AdvanceWalk();
    bool AdvanceExpect();
    // The transcript's last lines, for a missed expectation.
    void ReportRecent();

    Report m_Report;
    std::deque<PlayerCommand> m_Queue;
    PlayerCommand m_Current;
    bool m_Running = false;
    bool m_HasRun = false;
    int m_Phase = 0;
    std::int64_t m_Frames = 0;
    // The object a touch went out to, asked in the next frame whether it took it.
    eng::Ref<eng::SceneObject> m_Aimed;
    eng::Vector2 m_From{0.0f};
    eng::Vector2 m_To{0.0f};
    // A finger a press holds down until its release: where it stands, and the press's line.
    bool m_Held = false;
    eng::Vector2 m_HeldAt{0.0f};
    int m_HeldLine = 0;
    double m_Seconds = 0.0;
    // Game seconds a touch has waited for the waiting box to close.
    double m_BoxSeconds = 0.0;
    bool m_Quit = false;
    bool m_Numbered = true;
    std::string m_Nickname = "Nova";
    bool m_FreeName = false;
    std::unique_ptr<LoginWalk> m_Walk;
    // The transcript's lines since the last expectation, and its last few lines.
    std::deque<std::string> m_Heard;
    std::deque<std::string> m_Recent;
    std::string m_StuckAt;
    std::string m_Diverged;
    std::string m_BadLine;
    std::string m_Failure;
    // Failures so far: one in a frame ends that frame's commands.
    int m_Failures = 0;
};

}  // namespace testing_player
