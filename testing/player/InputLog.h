#pragma once

#include "testing/player/PlayerCommand.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace testing_player {

// The input log of a run, as `nclient --record` writes it and `--replay` feeds it back:
//   nclient input log 1
//   seed N
//   step SECONDS
//   pack HEX                the digest of the data the stand-ins serve
//   start HEX|none          the digest of the --start-account file, or none without one
//   FRAME COMMAND           each input command (tap, drag, type) of the language, at the frame it started
//   battle ...              each battle line as it was told: what the replay must tell again
//   end FRAME               the frame the run ended in
// The log is outside input: lines are bounded, every line is checked, and a bad one is refused with its line
// number.
struct InputLog {
    static constexpr const char* kHeader = "nclient input log 1";
    static constexpr std::size_t kMaxLineLength = PlayerCommand::kMaxLineLength + 32;
    static constexpr std::size_t kMaxBytes = 16u << 20;

    struct Input {
        std::int64_t frame = 0;
        std::string command;
        int line = 0;
    };

    std::uint32_t seed = 0;
    std::string step;
    std::string pack;
    // Empty in a log written before the start line was (the replay then cannot check it).
    std::string start;
    std::vector<Input> inputs;
    std::vector<std::string> battles;
    std::int64_t endFrame = -1;

    // False with `problem` naming the file and the line.
    static bool Read(const std::string& path, InputLog& log, std::string& problem);

    // The digest of the files below the folder's named sub-folders (the packed bundles, the stand-in's start
    // files, the security data), by relative path and content.
    static std::string PackDigest(const std::string& samples);
    // The start line's value for a run's --start-account: "none" without one, else the digest of its bytes
    // (of the name when it cannot be read, which the run then refuses as it reads it).
    static std::string StartDigest(const std::string& startAccount);

    // The first battle a replay told otherwise than the log ("battle 2 differs: recorded "...", replayed
    // "...""), or empty when every battle matches.
    static std::string FirstDifference(const std::vector<std::string>& recorded,
                                       const std::vector<std::string>& replayed);
};

// Writes the log line by line as the run goes into "FILE.part" beside the log, which shows how far a run that
// stopped came (a replay refuses it: it has no end line); the end renames it over FILE, so that a run cut
// short or a failed write leaves an earlier log whole.
class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool Open(const std::string& path, std::uint32_t seed, const std::string& step, const std::string& pack,
              const std::string& start, std::string& problem);
    void Input(std::int64_t frame, const std::string& command);
    void Battle(const std::string& line);
    // False with `problem` when the log could not be written whole; FILE is then left as it was.
    bool End(std::int64_t frame, std::string& problem);
    bool IsOpen() const { return m_File != nullptr; }

private:
    void Line(const std::string& text);

    std::FILE* m_File = nullptr;
    std::string m_Path;
    std::string m_Temporary;
    // The first write's failure; the log is then not renamed over FILE.
    std::string m_WriteError;
};

}  // namespace testing_player
