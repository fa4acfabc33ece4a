#include "testing/player/PlayerCommand.h"

#include "engine/text/NumberText.h"
#include "engine/text/Utf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace testing_player {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits on blanks; a double-quoted word keeps its blanks ("\"" and "\\" escape inside quotes), and a word
// that begins with '#' outside quotes starts a comment to the line's end. `starts` gets each word's byte
// offset. False on an unterminated quote, `starts`' last entry then being the quote's offset.
bool SplitWords(std::string_view text, std::vector<std::string>& words, std::vector<std::size_t>& starts) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
        if (i == text.size() || text[i] == '#') {
            break;
        }
        std::string word;
        starts.push_back(i);
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    word += text[i + 1];
                    i += 2;
                } else if (text[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += text[i++];
                }
            }
            if (!closed) {
                return false;
            }
        } else {
            while (i < text.size() && !IsBlank(text[i])) {
                word += text[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

// The column of a byte offset, counted in characters from 1 as an editor counts them.
int ColumnAt(std::string_view text, std::size_t offset) {
    return static_cast<int>(eng::Utf::CodePointCount(text.substr(0, std::min(offset, text.size())))) + 1;
}

// Edits (insertions, deletions, changes, two neighbours swapped) between two short words: a near spelling
// gets a hint.
std::size_t Edits(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                d[i][j] = i + j;
                continue;
            }
            d[i][j] = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// A whole number written in digits alone (a sign allowed), however large: a bound too big is refused as one
// rather than read as text.
bool Digits(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Control characters have no place in a name or a path; everything else is the object's own name.
bool Printable(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return !text.empty();
}

std::optional<std::int64_t> FrameCount(std::string_view text, std::string& error) {
    const std::optional<std::int64_t> value = eng::NumberText::ParseInt64(text);
    if (!value && !Digits(text)) {
        error = PlayerCommand::Quoted(text) + " is not a number of frames";
        // "wait 1.5" meant seconds: the form that takes them is one letter away.
        if (eng::NumberText::ParseDouble(text)) {
            error +=
                " (seconds of game time are written " + PlayerCommand::Quoted(std::string(text) + "s") + ")";
        }
        return std::nullopt;
    }
    if (!value || *value < 1 || *value > PlayerCommand::kMaxFrames) {
        error = "frames must be between 1 and " + std::to_string(PlayerCommand::kMaxFrames);
        return std::nullopt;
    }
    return value;
}

struct Form {
    const char* word;
    PlayerCommand::Kind kind;
    std::size_t minWords;
    std::size_t maxWords;
    const char* usage;
    // What the command does, for `help`.
    const char* what;
};

// The keys a `key` line names, in the names a keyboard shows.
struct KeyName {
    const char* name;
    eng::KeyCode key;
};
constexpr std::array<KeyName, 3> kKeyNames{{
    {"Backspace", eng::KeyCode::Backspace},
    {"Enter", eng::KeyCode::Return},
    {"Escape", eng::KeyCode::Escape},
}};

constexpr std::array<Form, 17> kForms{{
    {"dump", PlayerCommand::Kind::Dump, 1, 2, "dump [PATH]",
     "the screens, or the subtree at PATH, as the GUI kit's dump"},
    {"tap", PlayerCommand::Kind::Tap, 2, 2, "tap PATH", "a touch on the widget at that object path"},
    {"scroll-to", PlayerCommand::Kind::ScrollTo, 2, 2, "scroll-to PATH",
     "the scroll list that holds the widget at PATH moved until the widget stands in its view, as a drag of "
     "the list that stops there"},
    {"drag", PlayerCommand::Kind::Drag, 3, 3, "drag PATH PATH",
     "a touch pressed on the first widget and released on the second"},
    {"press", PlayerCommand::Kind::Press, 2, 2, "press PATH",
     "a finger pressed on the widget at PATH and held there while the commands after it run"},
    {"release", PlayerCommand::Kind::Release, 1, 2, "release [PATH]",
     "the held finger lifted where it was pressed, or drawn to the widget at PATH and lifted there"},
    {"type", PlayerCommand::Kind::Type, 3, 3, "type PATH TEXT",
     "the input field selected by a touch, its text replaced by TEXT"},
    {"touch", PlayerCommand::Kind::Touch, 2, 2, "touch TARGET [to TARGET]",
     "a finger on the battle field, on a unit by its transcript name (hero ID, monster ID (enemy slot N)) or "
     "on a point X,Y in screen pixels, lifted there or drawn to the second target"},
    {"key", PlayerCommand::Kind::Key, 2, 2, "key Backspace|Enter|Escape", "one key pressed"},
    {"app", PlayerCommand::Kind::App, 2, 2, "app background | app foreground",
     "the application sent to the background as the player leaves it (the notifications it leaves are "
     "named), or brought back"},
    {"wait", PlayerCommand::Kind::WaitFrames, 2, 4,
     "wait N | wait SECONDSs | wait scene NAME [N] | wait dialog NAME [N]",
     "N frames, that many seconds of game time, or until that scene or dialog shows (at most N frames)"},
    {"walk", PlayerCommand::Kind::Walk, 2, 2, "walk lobby | walk title",
     "the login walk from wherever start-up stands to that scene"},
    {"expect", PlayerCommand::Kind::Expect, 2, 3, "expect TEXT [N] | expect not TEXT",
     "until a transcript line holding TEXT comes (at most N frames), or fails when one came since the last "
     "expectation"},
    {"send", PlayerCommand::Kind::Send, 3, 3, "send PACKET {JSON}",
     "the request as typed, past every check of the screens"},
    {"sounds", PlayerCommand::Kind::Sounds, 1, 1, "sounds",
     "what sounds now: a line per playing sound with its clip, volume and pitch"},
    {"help", PlayerCommand::Kind::Help, 1, 1, "help", "these lines"},
    {"quit", PlayerCommand::Kind::Quit, 1, 1, "quit", "the end of the commands"},
}};

// A packet name is a family's name: letters, digits and '_' only, so that it cannot change the address it
// is posted to.
bool PacketName(std::string_view text) {
    if (text.empty() || text.size() > 64) {
        return false;
    }
    for (char c : text) {
        const bool word =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word) {
            return false;
        }
    }
    return true;
}

// "send PACKET {JSON}": the JSON is the rest of the line as typed (its quotes are the JSON's own), one
// object whose members are not the session's. `text` starts at the command word, `offset` bytes into the
// line; `column` gets the column of what a refusal names.
std::optional<PlayerCommand> ParseSend(std::string_view line, std::size_t offset, int lineNumber,
                                       std::string& error, int& column) {
    static constexpr const char* kUsage = "usage: send PACKET {JSON}";
    const std::string_view text = line.substr(offset);
    column = ColumnAt(line, offset);
    std::size_t i = 4;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    std::size_t end = i;
    while (end < text.size() && !IsBlank(text[end])) {
        ++end;
    }
    const std::string_view packet = text.substr(i, end - i);
    std::size_t jsonStart = end;
    while (jsonStart < text.size() && IsBlank(text[jsonStart])) {
        ++jsonStart;
    }
    std::string_view json = text.substr(jsonStart);
    while (!json.empty() && IsBlank(json.back())) {
        json.remove_suffix(1);
    }
    if (packet.empty() || json.empty()) {
        error = kUsage;
        return std::nullopt;
    }
    column = ColumnAt(line, offset + i);
    if (!PacketName(packet)) {
        error = PlayerCommand::Quoted(packet) + " is not a packet name";
        return std::nullopt;
    }
    column = ColumnAt(line, offset + jsonStart);
    const nlohmann::json body = nlohmann::json::parse(json, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        // The JSON's end is the object's closing brace: a '#' after it is a comment the JSON cannot hold.
        const std::size_t close = json.rfind('}');
        const std::size_t hash = json.find('#', close == std::string_view::npos ? 0 : close);
        error = close != std::string_view::npos && hash != std::string_view::npos
                    ? "a send's JSON runs to the line's end: put the comment on a line of its own"
                    : "the request must be one JSON object";
        return std::nullopt;
    }
    if (body.contains("session_key") || body.contains("client_version")) {
        error = "the session's members are the session's own";
        return std::nullopt;
    }
    PlayerCommand command;
    command.kind = PlayerCommand::Kind::Send;
    command.line = lineNumber;
    command.column = ColumnAt(line, offset + i);
    command.source = std::string(text);
    command.first = std::string(packet);
    command.second = body.dump();
    return command;
}

// The command word nearest to a misspelt one (one edit for a short word, two for a longer one), for the hint
// of an unknown command; empty when none is near.
std::string NearestCommand(std::string_view word) {
    std::string nearest;
    std::size_t best = word.size() <= 4 ? 2 : 3;
    for (const Form& form : kForms) {
        const std::size_t edits = Edits(word, form.word);
        if (edits < best) {
            best = edits;
            nearest = form.word;
        }
    }
    return nearest;
}

}  // namespace

std::string PlayerCommand::Forms() {
    std::string text;
    for (const Form& form : kForms) {
        text += std::string(text.empty() ? "" : " | ") + form.usage;
    }
    return text;
}

std::string PlayerCommand::Help() {
    std::string text = "commands (one a line; quote a path or text with blanks; '#' starts a comment):";
    for (const Form& form : kForms) {
        text += "\n  " + std::string(form.usage) + "\n      " + form.what;
    }
    text +=
        "\nAt the prompt the frames run only while a command runs: the game stands still while the prompt "
        "waits, so what a tap starts goes on at the next command (wait 1s lets it run a second).";
    return text;
}

std::string PlayerCommand::Quoted(std::string_view text) {
    return "\"" + eng::Utf::Printable(text, false, "\"\\") + "\"";
}

std::string PlayerCommand::Where(int line, int column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<PlayerCommand> PlayerCommand::Parse(std::string_view text, int lineNumber, std::string& error) {
    int column = 1;
    return Parse(text, lineNumber, error, column);
}

std::optional<PlayerCommand> PlayerCommand::Parse(std::string_view line, int lineNumber, std::string& error,
                                                  int& column) {
    error.clear();
    column = 1;
    if (line.size() > kMaxLineLength) {
        column = static_cast<int>(kMaxLineLength) + 1;
        error = "line longer than " + std::to_string(kMaxLineLength) + " characters";
        return std::nullopt;
    }
    // A file saved with a byte order mark carries it before its first line: it is the file's, not the
    // command's. Anywhere else it is a character no command takes, said so rather than printed unseen.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view text = line;
    if (lineNumber == 1 && text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::size_t mark = text.find(kByteOrderMark);
    if (mark != std::string_view::npos) {
        column = ColumnAt(text, mark);
        error = "a byte order mark (U+FEFF) inside the line: save the file as UTF-8 without one";
        return std::nullopt;
    }
    // A send's JSON keeps its own quotes: the line is not split into words.
    std::size_t headAt = 0;
    while (headAt < text.size() && IsBlank(text[headAt])) {
        ++headAt;
    }
    const std::string_view head = text.substr(headAt);
    if (head.substr(0, 4) == "send" && (head.size() == 4 || IsBlank(head[4]))) {
        return ParseSend(text, headAt, lineNumber, error, column);
    }
    std::vector<std::string> words;
    std::vector<std::size_t> starts;
    if (!SplitWords(text, words, starts)) {
        column = ColumnAt(text, starts.back());
        error = "unterminated quote";
        return std::nullopt;
    }
    if (words.empty()) {
        return std::nullopt;
    }
    const auto at = [&text, &starts](std::size_t word) { return ColumnAt(text, starts[word]); };
    column = at(0);
    // "type PATH TEXT" takes the rest of the line as its text, its words joined by single blanks; so does
    // "expect", up to a last word that is a number of frames.
    const auto joinFrom = [&words, &starts](std::size_t first, std::size_t end) {
        for (std::size_t i = first + 1; i < end; ++i) {
            words[first] += " " + words[i];
        }
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(first + 1),
                    words.begin() + static_cast<std::ptrdiff_t>(end));
        starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(first + 1),
                     starts.begin() + static_cast<std::ptrdiff_t>(end));
    };
    if (words.front() == "type" && words.size() > 3) {
        joinFrom(2, words.size());
    }
    // "touch" takes the rest of the line as its targets, a unit's name holding blanks ("monster 1101 (enemy
    // slot 4)").
    if (words.front() == "touch" && words.size() > 2) {
        joinFrom(1, words.size());
    }
    if (words.front() == "expect" && words.size() > 2 && words[1] == "not") {
        joinFrom(2, words.size());
    } else if (words.front() == "expect" && words.size() > 2) {
        // A last word of digits is the bound, however large: one past the limit is refused, not expected.
        const bool bound = Digits(words.back()) && text[starts.back()] != '"';
        joinFrom(1, bound ? words.size() - 1 : words.size());
    }
    const Form* form = nullptr;
    for (const Form& candidate : kForms) {
        if (words.front() == candidate.word) {
            form = &candidate;
        }
    }
    if (!form) {
        std::string known;
        for (const Form& candidate : kForms) {
            known += std::string(known.empty() ? "" : ", ") + candidate.word;
        }
        const std::string near = NearestCommand(words.front());
        error = "unknown command " + Quoted(words.front()) +
                (near.empty() ? " (" + known + ")" : " (did you mean " + near + "? " + known + ")");
        return std::nullopt;
    }
    if (words.size() < form->minWords || words.size() > form->maxWords) {
        if (words.size() > form->maxWords) {
            column = at(form->maxWords);
        }
        error = std::string("usage: ") + form->usage;
        return std::nullopt;
    }
    PlayerCommand command;
    command.kind = form->kind;
    command.line = lineNumber;
    command.source = std::string(text);
    command.column = words.size() > 1 ? at(1) : at(0);
    if (form->kind == Kind::WaitFrames) {
        if (words[1] == "scene" || words[1] == "dialog") {
            if (words.size() < 3) {
                error = std::string("usage: ") + form->usage;
                return std::nullopt;
            }
            command.kind = words[1] == "scene" ? Kind::WaitScene : Kind::WaitDialog;
            command.first = words[2];
            command.column = at(2);
            command.frames = kDefaultWaitBound;
            if (words.size() == 4) {
                const std::optional<std::int64_t> bound = FrameCount(words[3], error);
                if (!bound) {
                    column = at(3);
                    return std::nullopt;
                }
                command.frames = *bound;
            }
        } else if (words.size() == 2 && words[1].size() > 1 && words[1].back() == 's') {
            const std::optional<double> seconds =
                eng::NumberText::ParseDouble(std::string_view(words[1]).substr(0, words[1].size() - 1));
            if (!seconds || *seconds <= 0.0 || *seconds > kMaxSeconds) {
                column = at(1);
                error = Quoted(words[1]) + ": seconds must be more than 0 and at most " +
                        std::to_string(static_cast<int>(kMaxSeconds));
                return std::nullopt;
            }
            command.kind = Kind::WaitSeconds;
            command.seconds = *seconds;
        } else {
            const std::optional<std::int64_t> frames =
                words.size() == 2 ? FrameCount(words[1], error) : std::nullopt;
            if (!frames) {
                if (error.empty()) {
                    column = at(2);
                    error = std::string("usage: ") + form->usage;
                } else {
                    column = at(1);
                }
                return std::nullopt;
            }
            command.frames = *frames;
        }
    } else if (form->kind == Kind::App) {
        if (words[1] != "background" && words[1] != "foreground") {
            column = at(1);
            error = std::string("usage: ") + form->usage;
            return std::nullopt;
        }
        command.first = words[1];
    } else if (form->kind == Kind::Walk) {
        if (words[1] != "lobby" && words[1] != "title") {
            column = at(1);
            error = std::string("usage: ") + form->usage;
            return std::nullopt;
        }
        command.goal = words[1] == "lobby" ? Goal::Lobby : Goal::Title;
        command.first = words[1];
    } else if (form->kind == Kind::Expect) {
        command.frames = kDefaultWaitBound;
        if (words[1] == "not") {
            if (words.size() < 3) {
                error = std::string("usage: ") + form->usage;
                return std::nullopt;
            }
            command.kind = Kind::ExpectNot;
            command.first = words[2];
            command.column = at(2);
        } else {
            command.first = words[1];
            if (words.size() == 3) {
                const std::optional<std::int64_t> bound = FrameCount(words[2], error);
                if (!bound) {
                    column = at(2);
                    return std::nullopt;
                }
                command.frames = *bound;
            }
        }
    } else {
        if (words.size() > 1) {
            command.first = words[1];
        }
        if (words.size() > 2) {
            command.second = words[2];
        }
    }
    if (command.kind == Kind::Touch) {
        // "A to B": the finger drawn from A to B; a "to" with no target on a side is no touch.
        static constexpr std::string_view kTo = " to ";
        const std::string targets = " " + command.first + " ";
        const std::size_t to = targets.find(kTo);
        if (to != std::string::npos) {
            command.first = targets.substr(1, to == 0 ? 0 : to - 1);
            command.second = targets.substr(to + kTo.size(), targets.size() - 1 - (to + kTo.size()));
        }
        if (to != std::string::npos && (command.first.empty() || command.second.empty() ||
                                        command.second.find(kTo) != std::string::npos ||
                                        (" " + command.second + " ").find(kTo) != std::string::npos)) {
            column = at(1);
            error = std::string("usage: ") + form->usage;
            return std::nullopt;
        }
    }
    if (command.kind == Kind::Key) {
        for (const KeyName& key : kKeyNames) {
            if (command.first == key.name) {
                command.key = key.key;
            }
        }
        if (command.key == eng::KeyCode::None) {
            column = at(1);
            error = std::string("usage: ") + form->usage;
            return std::nullopt;
        }
    }
    const bool namesPath = (command.kind == Kind::Dump && words.size() == 2) || command.kind == Kind::Tap ||
                           command.kind == Kind::ScrollTo || command.kind == Kind::Drag ||
                           command.kind == Kind::Press || (command.kind == Kind::Release && words.size() == 2) ||
                           command.kind == Kind::Type || command.kind == Kind::Touch;
    if (namesPath || command.kind == Kind::WaitScene || command.kind == Kind::WaitDialog ||
        command.kind == Kind::Expect || command.kind == Kind::ExpectNot) {
        const bool secondBad =
            (command.kind == Kind::Drag && !Printable(command.second)) ||
            (command.kind == Kind::Touch && !command.second.empty() && !Printable(command.second));
        if (!Printable(command.first) || secondBad) {
            column = secondBad && Printable(command.first) ? at(2) : command.column;
            error = "a path or name must be printable text";
            return std::nullopt;
        }
    }
    return command;
}

}  // namespace testing_player
