/*
 * Turns a typed chat line into a command record and reads the record's parameters as numbers.
 * TransformationCommand looks for a known word after a leading slash and rewrites the rest of the
 * line as comma-separated text, which the NCheatCommand constructor splits again. A record built
 * from text gives the same comma form back through transformation(). A parameter that cannot be
 * read gives 0, so a caller cannot tell it from a typed 0.
 */
#include "client/devtools/console/NCheatCommander.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace NCheat {

namespace {

using NCheatCommand = NCheatCommander::NCheatCommand;

// The whole text as a decimal integer of type T with an optional sign; 0 otherwise.
template <class T>
T ReadInteger(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign, or a second one as in "+-5", is no number.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return 0;
    }
    // Read through 64 bits with the sign apart, so that a negative text fails an unsigned type by range.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The end check refuses trailing text, so "12x" gives 0 and not 12; a number past 64 bits
    // comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    if (negative) {
        if (magnitude == 0) {
            return 0;
        }
        // The size of the type's most negative value, found without negating it, which would
        // overflow for int64. For int16: -32768 + 1 is -32767, negated 32767, plus 1 gives 32768.
        // An unsigned type gets 0, so every negative number fails the next test.
        constexpr std::uint64_t lowest =
            std::numeric_limits<T>::is_signed
                ? static_cast<std::uint64_t>(-(static_cast<std::int64_t>(std::numeric_limits<T>::min()) + 1)) + 1
                : 0;
        if (magnitude > lowest) {
            return 0;
        }
        // Taking 1 off before the negation and again after it keeps the largest case in range:
        // 2^63 becomes -(2^63 - 1) - 1, the int64 minimum. Zero has already returned, so magnitude
        // - 1 cannot wrap.
        return static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
    }
    // Out of range gives 0, not the nearest end: for int16, 32767 passes and 32768 reads as 0.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        return 0;
    }
    return static_cast<T>(magnitude);
}

float ReadSingle(std::string_view text) {
    // from_chars accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "inf" and "nan" parse, but are no decimal number: "/gspeed inf" would set an endless time scale.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

bool Contains(const std::vector<std::string>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The first word of the list that the line starts with after a slash, with where its text ends. Only the
// line's start counts: a slash in the middle of ordinary chat ("see /god") never turns it into a command.
std::optional<std::pair<std::string, std::size_t>> FindWord(const std::vector<std::string>& words,
                                                            std::string_view line) {
    // No blank is needed after the word: "/gspeed1.5" matches "gspeed" with an end of 7, which
    // leaves "1.5" as the parameter text. A word that begins another one must therefore stand
    // after it in its list, or the longer word is never reached.
    for (const std::string& word : words) {
        const std::string needle = "/" + word;
        if (line.starts_with(needle)) {
            return std::make_pair(word, needle.size());
        }
    }
    return std::nullopt;
}

}  // namespace

const std::vector<std::string>& NCheatCommander::CheatCommand_Local() {
    // Membership here is what makes a command local: IsNetCheat counts any word outside this list
    // as the server's, even one that is in neither list.
    static const std::vector<std::string> words = {"?", "showcard", "showitem", "god", "devil", "gspeed"};
    return words;
}

const std::vector<std::string>& NCheatCommander::CheatCommand_Net() {
    static const std::vector<std::string> words = {
        "setlevel",     "addexp",   "setgold",     "setcash",   "sett",        "setd",
        "openallmap",   "compallmap", "gostageclear", "resetmap", "epicd",     "inittuto",
        "nextday",      "resetmission", "addq",     "compq",     "nextq",      "heroexp",
        "getallh",      "upallcard", "inclr",      "additem",   "getalli",     "resetMail",
        "posttime",     "warp",     "csrr",        "copen",     "creset",      "mreset",
        "sreset",       "sd",       "swarp",       "epicchance", "setguildgold", "glc",
        "gsc",          "guildmembercontrib", "guildtax", "gitemrecv", "setallgrank", "setlastgrank",
        "allitemenhance"};
    return words;
}

NCheatCommand::NCheatCommand(std::string_view rawData) {
    std::size_t start = 0;
    bool first = true;
    // The bound is inclusive, so an empty text still passes once and sets an empty word. After the
    // last piece, start is size + 1 and the loop ends. "additem,5,,2" gives the word "additem" and
    // the parameters "5" and "2".
    while (start <= rawData.size()) {
        const std::size_t comma = std::min(rawData.find(',', start), rawData.size());
        const std::string_view piece = rawData.substr(start, comma - start);
        if (first) {
            command = std::string(piece);
            first = false;
        } else {
            SetParam(piece);
        }
        start = comma + 1;
    }
}

std::optional<NCheatCommand> NCheatCommand::Parse(std::string_view rawData) {
    if (rawData.empty()) {
        return std::nullopt;
    }
    return NCheatCommand(rawData);
}

bool NCheatCommand::IsNetCheat() const {
    return !Contains(NCheatCommander::CheatCommand_Local(), command);
}

std::string NCheatCommand::transformation() const {
    std::string text = command;
    for (const std::string& piece : param) {
        text += ',';
        text += piece;
    }
    return text;
}

std::string NCheatCommand::eval() const {
    return command == "?" ? std::string("command_list") : "command_" + command;
}

std::string NCheatCommand::eval_toggle() const {
    return command == "?" ? std::string("toggle_list") : "toggle_" + command;
}

void NCheatCommand::SetParam(std::string_view col) {
    // Empty pieces take no index, so in "additem,,7" parameter 0 is "7".
    if (!col.empty()) {
        param.emplace_back(col);
    }
}

std::string NCheatCommand::GetParam(std::size_t index) const {
    // An index past the end gives an empty text, which the number readers below turn into 0.
    return index < param.size() ? param[index] : std::string();
}

std::int16_t NCheatCommand::ParamToInt16(std::size_t index) const {
    return ReadInteger<std::int16_t>(GetParam(index));
}
std::uint16_t NCheatCommand::ParamToUInt16(std::size_t index) const {
    return ReadInteger<std::uint16_t>(GetParam(index));
}
std::int32_t NCheatCommand::ParamToInt32(std::size_t index) const {
    return ReadInteger<std::int32_t>(GetParam(index));
}
std::uint32_t NCheatCommand::ParamToUInt32(std::size_t index) const {
    return ReadInteger<std::uint32_t>(GetParam(index));
}
std::int64_t NCheatCommand::ParamToInt64(std::size_t index) const {
    return ReadInteger<std::int64_t>(GetParam(index));
}
std::uint64_t NCheatCommand::ParamToUInt64(std::size_t index) const {
    return ReadInteger<std::uint64_t>(GetParam(index));
}
float NCheatCommand::ParamToSingle(std::size_t index) const {
    return ReadSingle(GetParam(index));
}

std::optional<NCheatCommand> NCheatCommander::TransformationCommand(std::string_view input_value) {
    if (input_value.empty()) {
        return std::nullopt;
    }
    // The local list is searched first, so a word in both lists would run on the client.
    auto found = FindWord(CheatCommand_Local(), input_value);
    if (!found) {
        found = FindWord(CheatCommand_Net(), input_value);
    }
    if (!found) {
        return std::nullopt;
    }
    std::string raw = found->first;
    std::string_view rest = input_value.substr(found->second);
    // Runs of blanks give empty pieces that add no comma: "/additem 5  2" becomes "additem,5,2". A
    // comma typed inside a piece is kept, and splits that piece when the record is built.
    while (!rest.empty()) {
        const std::size_t blank = std::min(rest.find(' '), rest.size());
        if (blank > 0) {
            raw += ',';
            raw += rest.substr(0, blank);
        }
        // The last piece has no blank after it, so the step is capped at what is left;
        // remove_prefix must not go past the end.
        rest.remove_prefix(std::min(blank + 1, rest.size()));
    }
    return NCheatCommand(raw);
}

}  // namespace NCheat
