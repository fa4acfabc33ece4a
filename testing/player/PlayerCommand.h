#pragma once

#include "engine/input/KeyCode.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace testing_player {

// One line of the player's command language, as typed at `nclient --interactive`, read from a `--script`
// file or written into the scripted walk:
//   dump [PATH]               the screens, or the subtree at PATH, as the GUI kit's dump; a name that
//                             siblings share is printed with its "[N]"
//   tap PATH                  a touch on the widget at that object path
//   scroll-to PATH            the scroll list that holds the widget moved until it is in view
//   drag PATH PATH            a touch pressed on the first widget and released on the second
//   type PATH TEXT            the input field selected by a touch, its text replaced by TEXT
//   touch TARGET [to TARGET]  a finger on the battle field: on a unit by its transcript name ("hero 1006",
//                             "monster 1101 (enemy slot 4)") or on a point "X,Y" in screen pixels, lifted
//                             there or drawn to the second target and lifted there
//   key NAME                  one key (Backspace, Enter, Escape) pressed for the focused field
//   app background | app foreground
//                             the application sent to the background, as when the player leaves it for
//                             another (the notifications it leaves behind are named), or brought back
//   wait N                    N frames
//   wait SECONDSs             that many seconds of game time ("wait 0.5s"), whatever the step
//   wait scene NAME [N]       until that scene is the active one, at most N frames
//   wait dialog NAME [N]      until a dialog of that name is open, at most N frames
//   walk lobby | walk title   the login walk from wherever start-up stands to that scene
//   expect TEXT [N]           until a transcript line holding TEXT comes after the last expectation, at
//                             most N frames
//   expect not TEXT           fails when a line holding TEXT came since the last expectation (it moves no
//                             mark itself)
//   send PACKET {JSON}        the request as typed (the session's key and version added), past every check
//                             of the screens, so that a run shows the server's own refusal; its answer
//                             comes as any request's "request PACKET: CODE" line
//   help                      the commands with their forms
//   quit                      the end of the commands
// A path or text with blanks is written in double quotes; '#' starts a comment, on a line of its own or
// after a command. A path names objects
// only, from the root down ("UI Root/UI Camera/NSceneLobbyRootGui/Btn_Hero"); where siblings share a name
// (the hero scene's troop-in markers, the map's stage selectors) its last name may end in "[N]", the Nth of
// them (from 1) in their parent's order. A widget standing over the 3D scene is found by the same path and
// touched at its point on the screen.
struct PlayerCommand {
    enum class Kind {
        Dump,
        Tap,
        ScrollTo,
        Drag,
        Press,
        Release,
        Type,
        Touch,
        Key,
        App,
        WaitFrames,
        WaitSeconds,
        WaitScene,
        WaitDialog,
        Walk,
        Expect,
        ExpectNot,
        Send,
        Sounds,
        Help,
        Quit
    };
    // Where a walk goes.
    enum class Goal { Lobby, Title };

    // A line longer than this is refused before it is read, so input from a pipe cannot grow without end.
    static constexpr std::size_t kMaxLineLength = 1024;
    // The frames a scene, dialog or transcript wait allows when the line names no bound.
    static constexpr std::int64_t kDefaultWaitBound = 1800;
    static constexpr std::int64_t kMaxFrames = 1'000'000;
    static constexpr double kMaxSeconds = 3600.0;

    Kind kind = Kind::Dump;
    // The object path (dump, tap, drag's start, press, type, a release's end: empty for a finger lifted where
    // it was pressed), a touch's target, the scene or dialog name (waits),
    // the text of an expectation, the packet of a send.
    std::string first;
    // Drag's end path, type's text, a touch's second target (empty for a touch lifted where it began), a
    // send's JSON object.
    std::string second;
    // The key of a `key NAME`.
    eng::KeyCode key = eng::KeyCode::None;
    // Frames of a `wait N`, or the bound of a scene, dialog or transcript wait.
    std::int64_t frames = 0;
    // Game seconds of a `wait SECONDSs`.
    double seconds = 0.0;
    Goal goal = Goal::Lobby;
    int line = 0;
    // The column (from 1, in characters) of what the command's errors name: its path, text or scene, else the
    // command word.
    int column = 1;
    std::string source;
    // The frame a replayed command starts in; -1 starts it as soon as its turn comes.
    std::int64_t frame = -1;

    // The command on the line, or none with the reason in `error`. A blank or comment line parses to none
    // with an empty error.
    static std::optional<PlayerCommand> Parse(std::string_view text, int lineNumber, std::string& error);
    // The same, with the column of what a refusal names in `column`. A byte order mark before the first line
    // is the file's and is passed over; a word that begins with '#' outside quotes starts a comment to the
    // line's end (a send's JSON runs to the line's end and takes none).
    static std::optional<PlayerCommand> Parse(std::string_view text, int lineNumber, std::string& error,
                                              int& column);
    // Where an error of a line stands: "line 3, column 5".
    static std::string Where(int line, int column);
    // The text in double quotes, one line whatever it holds: quotes and backslashes escaped, control
    // characters and bytes that are not UTF-8 written as "\xNN", so that a bad word never reaches the
    // transcript raw.
    static std::string Quoted(std::string_view text);
    // Every command's form, " | " between them ("dump [PATH] | tap PATH | ... | quit").
    static std::string Forms();
    // What `help` prints: each command's form and what it does, a line each.
    static std::string Help();
    // Tap, scroll-to, drag, press, release, type, touch, key, app and send: the commands that give the client
    // input, which an input log keeps.
    bool IsInput() const {
        return kind == Kind::Tap || kind == Kind::ScrollTo || kind == Kind::Drag || kind == Kind::Press ||
               kind == Kind::Release || kind == Kind::Type || kind == Kind::Touch || kind == Kind::Key ||
               kind == Kind::App || kind == Kind::Send;
    }
};

}  // namespace testing_player
