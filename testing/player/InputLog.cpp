/*
 * Writes, reads and compares the text log of a recorded run: a fixed first line, lines for seed,
 * step, pack and start, inputs as a frame number and a command, battle lines, and a closing end
 * line. InputRecorder writes into a temporary file that takes the final name only in End, and
 * InputLog::Read refuses a log without its end line, so an unfinished recording is never replayed
 * as a whole one. The digests identify a run's data and start account, and FirstDifference
 * compares the battle lines of two runs.
 */
#include "testing/player/InputLog.h"

#include "engine/crypto/Digest.h"
#include "engine/text/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <unistd.h>

namespace testing_player {
namespace {

namespace fs = std::filesystem;

// The digest covers these folders alone; files elsewhere under the samples folder do not change
// it.
constexpr const char* kPackFolders[] = {"packed", "GameServer", "Security"};

// Gives no value for text that is not a whole number, is negative or lies above the bound. Read
// uses it for both input frames and the end frame.
std::optional<std::int64_t> Frame(std::string_view text) {
    const std::optional<std::int64_t> value = eng::NumberText::ParseInt64(text);
    if (!value || *value < 0 || *value > 100'000'000) {
        return std::nullopt;
    }
    return value;
}

// Matches the whole word and one blank: "seed 7" gives the rest "7", while "seeds 7" and a bare
// "seed" do not match. The rest may be empty, and is left alone when there is no match.
bool StartsWith(const std::string& line, std::string_view word, std::string& rest) {
    if (line.size() < word.size() + 1 || line.compare(0, word.size(), word) != 0 || line[word.size()] != ' ') {
        return false;
    }
    rest = line.substr(word.size() + 1);
    return true;
}

}  // namespace

// Checks the file line by line and stops at the first fault, with the line's number in the
// problem. After a false return the log may hold the lines read so far and must not be used.
bool InputLog::Read(const std::string& path, InputLog& log, std::string& problem) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        problem = "--replay " + path + " is not a readable file";
        return false;
    }
    // The size is checked before the file is read into memory. The call also sets the error that
    // the message then chooses by.
    if (fs::file_size(path, error) > kMaxBytes || error) {
        problem = "--replay " + path + (error ? " cannot be read: " + error.message() : " is larger than 16 MiB");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    log = InputLog{};
    int number = 0;
    bool seed = false;
    std::size_t begin = 0;
    // Returns false so that a caller can refuse and leave in one statement. It holds the line
    // counter by reference and so names the line being read.
    const auto refuse = [&](const std::string& why) {
        problem = "--replay " + path + ": line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string line = bytes.substr(begin, end - begin);
        // A final newline leaves begin at the end of the bytes and adds no empty line; a last line
        // without one is still read.
        begin = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() > kMaxLineLength) {
            return refuse("longer than " + std::to_string(kMaxLineLength) + " characters");
        }
        if (number == 1) {
            if (line != kHeader) {
                return refuse("not an nclient input log (its first line is not \"" + std::string(kHeader) + "\")");
            }
            continue;
        }
        // Stands before the blank-line skip, so even an empty line after the end line is refused.
        if (log.endFrame >= 0) {
            return refuse("a line after the end line");
        }
        std::string rest;
        if (line.empty()) {
            continue;
        }
        if (StartsWith(line, "seed", rest)) {
            const std::optional<std::int64_t> value = eng::NumberText::ParseInt64(rest);
            if (!value || *value < 0 || *value > 4'294'967'295LL) {
                return refuse("the seed must be a whole number from 0 to 4294967295");
            }
            log.seed = static_cast<std::uint32_t>(*value);
            // Zero is a valid seed, so a flag records that the line was there. An empty text
            // serves the same purpose for step and pack.
            seed = true;
        } else if (StartsWith(line, "step", rest)) {
            const std::optional<double> value = eng::NumberText::ParseDouble(rest);
            // Written as a negated comparison so that a value that is not a number is refused too.
            if (!value || !(*value > 0.0) || *value > 1.0) {
                return refuse("the step must be more than 0 and at most 1 second");
            }
            // Kept as the text that was read, not as the parsed number, so no digits are lost by
            // formatting it again.
            log.step = rest;
        } else if (StartsWith(line, "pack", rest)) {
            if (rest.size() != 64 || rest.find_first_not_of("0123456789abcdef") != std::string::npos) {
                return refuse("the pack digest must be 64 hexadecimal digits");
            }
            log.pack = rest;
        } else if (StartsWith(line, "start", rest)) {
            if (rest != "none" &&
                (rest.size() != 64 || rest.find_first_not_of("0123456789abcdef") != std::string::npos)) {
                return refuse("the start digest must be none or 64 hexadecimal digits");
            }
            log.start = rest;
        } else if (StartsWith(line, "battle", rest)) {
            // The whole line is kept, with its leading word, which is also the form
            // InputRecorder::Battle writes.
            log.battles.push_back(line);
        } else if (StartsWith(line, "end", rest)) {
            const std::optional<std::int64_t> frame = Frame(rest);
            if (!frame || (!log.inputs.empty() && *frame < log.inputs.back().frame)) {
                return refuse("the end frame must be a frame number at or after the last input's");
            }
            log.endFrame = *frame;
        } else {
            const std::size_t blank = line.find(' ');
            const std::optional<std::int64_t> frame =
                blank == std::string::npos ? std::nullopt : Frame(std::string_view(line).substr(0, blank));
            if (!frame) {
                return refuse("neither a header line nor \"FRAME COMMAND\"");
            }
            // Inputs may share a frame but not go back: 10, 10, 12 is accepted, and a following 11
            // is refused.
            if (!log.inputs.empty() && *frame < log.inputs.back().frame) {
                return refuse("frame " + std::to_string(*frame) + " comes before the previous input's");
            }
            std::string why;
            const std::optional<PlayerCommand> command =
                PlayerCommand::Parse(std::string_view(line).substr(blank + 1), number, why);
            // Other commands may parse well and are still refused, as a log holds only inputs. The
            // reason is the parser's own when it gives one.
            if (!command || !command->IsInput()) {
                return refuse(command ? "only tap, drag, type, touch, key and send are inputs" : why.empty() ? "no command" : why);
            }
            log.inputs.push_back({*frame, line.substr(blank + 1), number});
        }
    }
    if (number == 0) {
        return refuse("empty");
    }
    if (!seed || log.step.empty() || log.pack.empty()) {
        problem = "--replay " + path + ": the seed, step or pack line is missing";
        return false;
    }
    if (log.endFrame < 0) {
        problem = "--replay " + path + ": no end line (the recorded run did not finish)";
        return false;
    }
    return true;
}

// Hashes a list of file names and content digests. Names are relative to the samples folder, so
// the same files in another place give the same digest, while a renamed, added or changed file
// gives a different one.
std::string InputLog::PackDigest(const std::string& samples) {
    std::vector<std::pair<std::string, fs::path>> files;
    for (const char* folder : kPackFolders) {
        std::error_code error;
        const fs::path root = fs::path(samples) / folder;
        // A folder that cannot be opened sets the error and adds no files.
        for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_regular_file(error)) {
                files.emplace_back(fs::relative(entry->path(), samples, error).generic_string(), entry->path());
            }
        }
    }
    // Directory order is not fixed, so without sorting the same files could give different
    // digests.
    std::sort(files.begin(), files.end());
    std::string list;
    for (const auto& [name, path] : files) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The zero byte ends the name and the newline ends the entry, which keeps neighbouring
        // fields from running together.
        list += name + '\0' + eng::Digest::Sha256Hex(bytes) + '\n';
    }
    return eng::Digest::Sha256Hex(list);
}

// No start account gives "none", the one text Read accepts here besides 64 hexadecimal digits.
std::string InputLog::StartDigest(const std::string& startAccount) {
    if (startAccount.empty()) {
        return "none";
    }
    std::ifstream in(startAccount, std::ios::binary);
    if (!in) {
        return eng::Digest::Sha256Hex(startAccount);
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return eng::Digest::Sha256Hex(bytes);
}

// Compares by position up to the longer list and returns the first mismatch, or an empty text when
// both agree. Three recorded and two replayed battles with equal beginnings report battle 3 as not
// fought again.
std::string InputLog::FirstDifference(const std::vector<std::string>& recorded,
                                      const std::vector<std::string>& replayed) {
    for (std::size_t i = 0; i < std::max(recorded.size(), replayed.size()); ++i) {
        const std::string number = "battle " + std::to_string(i + 1);
        if (i >= replayed.size()) {
            return number + " of the log was not fought again: recorded \"" + recorded[i] + "\"";
        }
        if (i >= recorded.size()) {
            return number + " is not in the log: replayed \"" + replayed[i] + "\"";
        }
        if (recorded[i] != replayed[i]) {
            return number + " differs: recorded \"" + recorded[i] + "\", replayed \"" + replayed[i] + "\"";
        }
    }
    return {};
}

// Closes a file that End has not closed. The final name is not touched, so a log already there
// stays.
InputRecorder::~InputRecorder() {
    if (m_File) {
        std::fclose(m_File);
    }
}

// Writes to a neighbouring ".part" file, which makes the later rename stay within one folder. True
// means the file was opened; a failed write of these first lines is reported by End.
bool InputRecorder::Open(const std::string& path, std::uint32_t seed, const std::string& step,
                         const std::string& pack, const std::string& start, std::string& problem) {
    m_Path = path;
    m_Temporary = path + ".part";
    m_File = std::fopen(m_Temporary.c_str(), "wb");
    if (!m_File) {
        problem = "--record " + path + " cannot be written: " + m_Temporary + ": " + std::strerror(errno);
        return false;
    }
    Line(InputLog::kHeader);
    Line("seed " + std::to_string(seed));
    Line("step " + step);
    Line("pack " + pack);
    Line("start " + start);
    return true;
}

void InputRecorder::Input(std::int64_t frame, const std::string& command) {
    Line(std::to_string(frame) + " " + command);
}

// The caller passes the line complete with its leading "battle "; without it Read would take the
// line for an input.
void InputRecorder::Battle(const std::string& line) {
    Line(line);
}

bool InputRecorder::End(std::int64_t frame, std::string& problem) {
    // Nothing was opened or the log is already ended, so there is nothing to fail.
    if (!m_File) {
        return true;
    }
    Line("end " + std::to_string(frame));
    std::string why = m_WriteError;
    // On the disk before the rename, so that a crash after it cannot leave a renamed but empty log.
    if (why.empty() && ::fsync(::fileno(m_File)) != 0) {
        why = std::strerror(errno);
    }
    // Closed even after an earlier error, to release the file, but the first error is the one
    // reported.
    if (std::fclose(m_File) != 0 && why.empty()) {
        why = std::strerror(errno);
    }
    m_File = nullptr;
    std::error_code error;
    if (why.empty()) {
        fs::rename(m_Temporary, m_Path, error);
        if (!error) {
            return true;
        }
        why = error.message();
    }
    problem = "--record " + m_Path + " not written (an earlier log there stays as it was): " + why;
    // The reason has been copied into the problem by now, so reusing the error here loses nothing.
    fs::remove(m_Temporary, error);
    return false;
}

// Does nothing without an open file. The first error is kept and stops all later writing, so End
// can refuse a log with a gap in it. Each line is flushed, so a full disk shows at the line that
// met it.
void InputRecorder::Line(const std::string& text) {
    if (m_File && m_WriteError.empty() &&
        (std::fputs(text.c_str(), m_File) < 0 || std::fputc('\n', m_File) == EOF ||
         std::fflush(m_File) != 0)) {
        m_WriteError = std::strerror(errno);
    }
}

}  // namespace testing_player
