/*
 * Turns the server's achievement text into units. Records are split at '|', their fields at ':'
 * and the condition lists at ','. The fields are id, step, state, count, conditions, second count
 * and second conditions. A record that can't be read is logged and left out, and the rest are
 * still returned.
 */
#include "client/model/social/AchievementParser.h"

#include "engine/core/Log.h"
#include "engine/text/NumberText.h"

#include <limits>
#include <optional>
#include <string>

namespace {

// Empty parts are kept, so fields hold their positions: "a::b" gives three parts, and an empty
// text gives one. The parts point into the text and must not outlive it.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A field of the record: an empty field counts as 0.
std::optional<std::uint32_t> Number(std::string_view field) {
    if (field.find_first_not_of(' ') == std::string_view::npos) {
        return 0u;
    }
    return eng::NumberText::ParseUInt32(field);
}

// On failure the set keeps the values read so far, so the caller has to drop the unit. Repeated
// values merge.
bool Conditions(std::string_view field, std::set<std::uint32_t>& into) {
    if (field.find_first_not_of(' ') == std::string_view::npos) {
        return true;
    }
    for (std::string_view value : SplitAt(field, ',')) {
        const std::optional<std::uint32_t> condition = eng::NumberText::ParseUInt32(value);
        if (!condition) {
            return false;
        }
        into.insert(*condition);
    }
    return true;
}

std::optional<AchievementParser::Achievement::Unit> ReadRecord(std::string_view record) {
    const std::vector<std::string_view> fields = SplitAt(record, ':');
    // Fewer than seven fields are allowed: "12:1:0:5" gives id 12, step 1, state 0 and count 5,
    // with a second count of 0 and no conditions.
    if (fields.size() > 7) {
        return std::nullopt;
    }
    const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
    AchievementParser::Achievement::Unit unit;
    const std::optional<std::uint32_t> id = eng::NumberText::ParseUInt32(field(0));
    const std::optional<std::uint32_t> step = Number(field(1));
    const std::optional<std::uint32_t> state = Number(field(2));
    const std::optional<std::uint32_t> count = Number(field(3));
    const std::optional<std::uint32_t> count2 = Number(field(5));
    // The ranges are tested before the casts below; a step of 65536 would otherwise wrap to 0. The
    // id alone may not be empty or 0.
    if (!id || *id == 0 || !step || *step > std::numeric_limits<std::uint16_t>::max() || !state ||
        *state > static_cast<std::uint32_t>(NAchieveState::Rewarded) || !count || !count2 ||
        !Conditions(field(4), unit.conditionList) || !Conditions(field(6), unit.conditionList2)) {
        return std::nullopt;
    }
    unit.id = *id;
    unit.step = static_cast<std::uint16_t>(*step);
    unit.state = static_cast<NAchieveState>(*state);
    unit.count = *count;
    unit.count2 = *count2;
    return unit;
}

}  // namespace

std::vector<AchievementParser::Achievement::Unit> AchievementParser::Achievement::Parse(
    std::string_view text) {
    std::vector<Unit> units;
    for (std::string_view record : SplitAt(text, '|')) {
        // A trailing '|' or an empty text leaves a blank record, which is no error and isn't
        // logged.
        if (record.find_first_not_of(' ') == std::string_view::npos) {
            continue;
        }
        if (std::optional<Unit> unit = ReadRecord(record)) {
            units.push_back(std::move(*unit));
        } else {
            eng::Log::Error("AchievementParser: unreadable achievement record \"" + std::string(record) +
                            "\"");
        }
    }
    return units;
}
