/*
 * Reads the achievement table into rules and moves an account's records along them. ReadTable
 * joins each step with its reward entries and keeps only steps with a known detail type. A
 * record's step number is a position among those kept steps, so changing which ones are kept
 * changes what existing records point at. Report reads the rules without altering them and writes
 * to the caller's progress map and set of changed ids. RawText turns the records named by such a
 * set into text.
 */
#include "testing/gameserver/AchievementRules.h"

#include "engine/codec/XmlTable.h"
#include "engine/platform/Files.h"
#include "engine/text/NumberText.h"
#include "testing/gameserver/AdventureTables.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace testing_gameserver {

namespace {

// A missing cell and one that does not parse both read as 0, so callers cannot tell either from a
// written 0.
std::uint32_t Number(eng::XmlTable::Node row, std::string_view name) {
    const eng::XmlTable::Node cell = row.Child(name);
    const std::optional<std::uint32_t> value =
        cell ? eng::NumberText::ParseUInt32(std::string(cell.Text())) : std::nullopt;
    return value.value_or(0);
}

std::string Text(eng::XmlTable::Node row, std::string_view name) {
    const eng::XmlTable::Node cell = row.Child(name);
    return cell ? std::string(cell.Text()) : std::string();
}

std::vector<std::uint32_t> Conditions(std::string_view text) {
    std::vector<std::uint32_t> values;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a comma find gives npos; clamping it to the size keeps end + 1 from wrapping to
        // 0 and restarting the loop. For "5,7" the pieces end at 1 and 3, then start is 4 and the
        // loop stops.
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (auto value = eng::NumberText::ParseUInt32(text.substr(start, end - start))) {
            values.push_back(*value);
        }
        start = end + 1;
    }
    return values;
}

// The detail types the detail table beside the achievement table holds rows for; none when it does not
// read. Without the file there are none, as the client's loader then knows none.
std::optional<std::set<std::string>> DetailTypes(const std::string& folder, std::string& error) {
    std::set<std::string> types;
    std::optional<std::string> text =
        eng::Files::ReadAll((std::filesystem::path(folder) / "AchievementDetail.xml").string());
    if (!text) {
        return types;
    }
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse(std::move(*text), &error);
    if (!table) {
        return std::nullopt;
    }
    for (eng::XmlTable::Node row : table->Root()) {
        types.insert(Text(row, "detailType"));
    }
    // The rows gathered so far are dropped when the parser ends in an error, so no caller works
    // with part of a table.
    if (!table->Finish()) {
        error = table->Error();
        return std::nullopt;
    }
    return types;
}

}  // namespace

std::optional<AchievementRules> AchievementRules::ReadTable(const std::string& path, std::string& error) {
    std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        return AchievementRules{};
    }
    std::optional<eng::XmlTable> table = eng::XmlTable::Parse(std::move(*text), &error);
    if (!table) {
        return std::nullopt;
    }
    // A bare file name has an empty parent path, which is replaced by "." below.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    std::optional<std::map<std::uint32_t, std::vector<StageReward>>> rewards =
        AdventureTables::ReadRewardRows(folder.empty() ? "." : folder, error);
    if (!rewards) {
        return std::nullopt;
    }
    const std::optional<std::set<std::string>> details = DetailTypes(folder.empty() ? "." : folder, error);
    if (!details) {
        return std::nullopt;
    }
    AchievementRules rules;
    for (eng::XmlTable::Node row : table->Root()) {
        Rule rule;
        rule.id = Number(row, "id");
        if (rule.id == 0 || Number(row, "active") == 0) {
            continue;
        }
        rule.byPost = Text(row, "rewardway") == "Post";
        rule.package = Text(row, "type") == "AdventurePackage" || Text(row, "type") == "LevelPackage";
        rule.bingo = Text(row, "type") == "Event_Bingo";
        for (eng::XmlTable::Node cell : row) {
            // A step whose kind has no detail row is no step, as the client's loader drops it: the server
            // would otherwise count and pay a step the screens show nothing of.
            if (cell.Name() == "detailStep" && details->contains(Text(cell, "detailType"))) {
                // A step without a matching reward row is kept with no entries: it can still be
                // completed, but grants nothing.
                auto reward = rewards->find(Number(cell, "rewardId"));
                rule.steps.push_back(
                    {Text(cell, "detailType"), Text(cell, "method"), Conditions(Text(cell, "condition")),
                     Number(cell, "conditionCount"),
                     reward == rewards->end() ? std::vector<StageReward>{} : reward->second});
            }
        }
        // A rule may arrive here with no steps; Report passes over it, as step 0 is already past
        // its end.
        rules.Add(std::move(rule));
    }
    if (!table->Finish()) {
        error = table->Error();
        return std::nullopt;
    }
    return rules;
}

AchievementProgress AchievementRules::Fresh(const Rule& rule) {
    AchievementProgress record;
    if (!rule.steps.empty()) {
        // The open conditions are a set, so one listed twice needs only one report to close.
        record.open = {rule.steps.front().conditions.begin(), rule.steps.front().conditions.end()};
    }
    return record;
}

void AchievementRules::Report(Progress& progress, std::set<std::uint32_t>& changed,
                              std::string_view detailType, std::uint32_t condition,
                              std::uint32_t count) const {
    for (const Rule& rule : m_Rules) {
        auto found = progress.find(rule.id);
        const std::uint16_t stepIndex = found == progress.end() ? 0 : found->second.step;
        if (stepIndex >= rule.steps.size()) {
            continue;
        }
        const Step& step = rule.steps[stepIndex];
        if (step.detailType != detailType || (found != progress.end() && found->second.state != 0)) {
            continue;
        }
        const bool listed =
            std::find(step.conditions.begin(), step.conditions.end(), condition) != step.conditions.end();
        // Work goes on in a copy, so an event that does not count creates no record and marks no
        // id as changed.
        AchievementProgress next = found == progress.end() ? Fresh(rule) : found->second;
        if (step.method == "Condition") {
            // Erasing nothing means the condition is unlisted or already closed. With 3 and 5
            // open, a report of 3 leaves the step running and a report of 5 then completes it.
            if (next.open.erase(condition) == 0) {
                continue;
            }
            next.state = next.open.empty() ? 1 : 0;
        } else if (step.method == "Count" || step.method == "ConditionCount") {
            // Count with an empty list takes any condition, but with a list it filters as
            // ConditionCount does. ConditionCount with an empty list never moves.
            if (count == 0 || ((step.method == "ConditionCount" || !step.conditions.empty()) && !listed)) {
                continue;
            }
            next.count += count;
            // The surplus stays in the count: 8 plus a report of 5 against a goal of 10 gives 13,
            // complete.
            next.state = next.count >= step.goal ? 1 : 0;
        } else {
            continue;
        }
        progress[rule.id] = std::move(next);
        changed.insert(rule.id);
    }
}

std::string AchievementRules::RawText(const Progress& progress, const std::set<std::uint32_t>& ids) {
    std::string text;
    // The set yields ids in ascending order, and ids without a record are skipped. Record 7 at
    // step 0, running, with count 3 and conditions 5 and 9 open becomes "7:0:0:3:5,9"; with none
    // open the last colon remains.
    for (std::uint32_t id : ids) {
        auto found = progress.find(id);
        if (found == progress.end()) {
            continue;
        }
        const AchievementProgress& record = found->second;
        std::string open;
        for (std::uint32_t condition : record.open) {
            open += (open.empty() ? "" : ",") + std::to_string(condition);
        }
        text += (text.empty() ? "" : "|") + std::to_string(id) + ":" + std::to_string(record.step) + ":" +
                std::to_string(record.state) + ":" + std::to_string(record.count) + ":" + open;
    }
    return text;
}

}  // namespace testing_gameserver
