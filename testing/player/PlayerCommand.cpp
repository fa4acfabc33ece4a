#include "testing/player/PlayerCommand.h"

#include "engine/text/NumberText.h"
#include "engine/text/Utf.h"

#include <nlohmann/json.hpp>

#include <array>
#include <vector>

namespace testing_player {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits on blanks; a double-quoted word keeps its blanks ("\"" and "\\" escape inside quotes). False on an
// unterminated quote.
bool SplitWords(std::string_view text, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
        if (i == text.size()) {
            break;
        }
        std::string word;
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
    if (!value) {
        error = PlayerCommand::Quoted(text) + " is not a number of frames";
        return std::nullopt;
    }
    if (*value < 1 || *value > PlayerCommand::kMaxFrames) {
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

constexpr std::array<Form, 11> kForms{{
    {"dump", PlayerCommand::Kind::Dump, 1, 2, "dump [PATH]",
     "the screens, or the subtree at PATH, as the GUI kit's dump"},
    {"tap", PlayerCommand::Kind::Tap, 2, 2, "tap PATH", "a touch on the widget at that object path"},
    {"drag", PlayerCommand::Kind::Drag, 3, 3, "drag PATH PATH",
     "a touch pressed on the first widget and released on the second"},
    {"type", PlayerCommand::Kind::Type, 3, 3, "type PATH TEXT",
     "the input field selected by a touch, its text replaced by TEXT"},
    {"key", PlayerCommand::Kind::Key, 2, 2, "key Backspace|Enter|Escape", "one key pressed"},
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
// object whose members are not the session's.
std::optional<PlayerCommand> ParseSend(std::string_view text, int lineNumber, std::string& error) {
    static constexpr const char* kUsage = "usage: send PACKET {JSON}";
    std::size_t i = 4;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    std::size_t end = i;
    while (end < text.size() && !IsBlank(text[end])) {
        ++end;
    }
    const std::string_view packet = text.substr(i, end - i);
    std::string_view json = text.substr(end);
    while (!json.empty() && IsBlank(json.front())) {
        json.remove_prefix(1);
    }
    while (!json.empty() && IsBlank(json.back())) {
        json.remove_suffix(1);
    }
    if (packet.empty() || json.empty()) {
        error = kUsage;
        return std::nullopt;
    }
    if (!PacketName(packet)) {
        error = PlayerCommand::Quoted(packet) + " is not a packet name";
        return std::nullopt;
    }
    const nlohmann::json body = nlohmann::json::parse(json, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        error = "the request must be one JSON object";
        return std::nullopt;
    }
    if (body.contains("session_key") || body.contains("client_version")) {
        error = "the session's members are the session's own";
        return std::nullopt;
    }
    PlayerCommand command;
    command.kind = PlayerCommand::Kind::Send;
    command.line = lineNumber;
    command.source = std::string(text);
    command.first = std::string(packet);
    command.second = body.dump();
    return command;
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
    return text;
}

std::string PlayerCommand::Quoted(std::string_view text) {
    return "\"" + eng::Utf::Printable(text, false, "\"\\") + "\"";
}

std::optional<PlayerCommand> PlayerCommand::Parse(std::string_view text, int lineNumber, std::string& error) {
    error.clear();
    if (text.size() > kMaxLineLength) {
        error = "line longer than " + std::to_string(kMaxLineLength) + " characters";
        return std::nullopt;
    }
    // A send's JSON keeps its own quotes: the line is not split into words.
    std::string_view head = text;
    while (!head.empty() && IsBlank(head.front())) {
        head.remove_prefix(1);
    }
    if (head.substr(0, 4) == "send" && (head.size() == 4 || IsBlank(head[4]))) {
        return ParseSend(head, lineNumber, error);
    }
    std::vector<std::string> words;
    if (!SplitWords(text, words)) {
        error = "unterminated quote";
        return std::nullopt;
    }
    if (words.empty() || words.front().front() == '#') {
        return std::nullopt;
    }
    // "type PATH TEXT" takes the rest of the line as its text, its words joined by single blanks; so does
    // "expect", up to a last word that is a number of frames.
    const auto joinFrom = [&words](std::size_t first, std::size_t end) {
        for (std::size_t i = first + 1; i < end; ++i) {
            words[first] += " " + words[i];
        }
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(first + 1),
                    words.begin() + static_cast<std::ptrdiff_t>(end));
    };
    if (words.front() == "type" && words.size() > 3) {
        joinFrom(2, words.size());
    }
    if (words.front() == "expect" && words.size() > 2 && words[1] == "not") {
        joinFrom(2, words.size());
    } else if (words.front() == "expect" && words.size() > 2) {
        const bool bound = eng::NumberText::ParseInt64(words.back()).has_value();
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
        error = "unknown command " + Quoted(words.front()) + " (" + known + ")";
        return std::nullopt;
    }
    if (words.size() < form->minWords || words.size() > form->maxWords) {
        error = std::string("usage: ") + form->usage;
        return std::nullopt;
    }
    PlayerCommand command;
    command.kind = form->kind;
    command.line = lineNumber;
    command.source = std::string(text);
    if (form->kind == Kind::WaitFrames) {
        if (words[1] == "scene" || words[1] == "dialog") {
            if (words.size() < 3) {
                error = std::string("usage: ") + form->usage;
                return std::nullopt;
            }
            command.kind = words[1] == "scene" ? Kind::WaitScene : Kind::WaitDialog;
            command.first = words[2];
            command.frames = kDefaultWaitBound;
            if (words.size() == 4) {
                const std::optional<std::int64_t> bound = FrameCount(words[3], error);
                if (!bound) {
                    return std::nullopt;
                }
                command.frames = *bound;
            }
        } else if (words.size() == 2 && words[1].size() > 1 && words[1].back() == 's') {
            const std::optional<double> seconds =
                eng::NumberText::ParseDouble(std::string_view(words[1]).substr(0, words[1].size() - 1));
            if (!seconds || *seconds <= 0.0 || *seconds > kMaxSeconds) {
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
                    error = std::string("usage: ") + form->usage;
                }
                return std::nullopt;
            }
            command.frames = *frames;
        }
    } else if (form->kind == Kind::Walk) {
        if (words[1] != "lobby" && words[1] != "title") {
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
        } else {
            command.first = words[1];
            if (words.size() == 3) {
                const std::optional<std::int64_t> bound = FrameCount(words[2], error);
                if (!bound) {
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
    if (command.kind == Kind::Key) {
        for (const KeyName& key : kKeyNames) {
            if (command.first == key.name) {
                command.key = key.key;
            }
        }
        if (command.key == eng::KeyCode::None) {
            error = std::string("usage: ") + form->usage;
            return std::nullopt;
        }
    }
    const bool namesPath = (command.kind == Kind::Dump && words.size() == 2) || command.kind == Kind::Tap ||
                           command.kind == Kind::Drag || command.kind == Kind::Type;
    if ((namesPath || command.kind == Kind::WaitScene || command.kind == Kind::WaitDialog ||
         command.kind == Kind::Expect || command.kind == Kind::ExpectNot) &&
        (!Printable(command.first) || (command.kind == Kind::Drag && !Printable(command.second)))) {
        error = "a path or name must be printable text";
        return std::nullopt;
    }
    return command;
}

}  // namespace testing_player
