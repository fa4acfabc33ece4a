/*
 * Parses the enum texts of the daily-dungeon table, builds its localised labels and picks the
 * stage entry for a chosen difficulty.
 */
#include "client/data/NDailyDungeonData.h"

#include "client/base/NUtil.h"
#include "client/data/NTableValue.h"

NLevelOfDifficulty NDailyDungeonStageData::StrToNDifficultyType(std::string_view text) {
    return NTableValue::RowConverter<NLevelOfDifficulty>(text, "StrToNDifficultytType");
}

NDayOfWeek NDailyDungeonData::StrToDayOfWeekType(std::string_view text) {
    return NTableValue::RowConverter<NDayOfWeek>(text, "StrToDayOfWeekType");
}

std::string NDailyDungeonStageData::GetDifficultyNs() const {
    return NUtil::Localize("Difficulty_" + eng::EnumToString(difficulty));
}

std::string NDailyDungeonData::GetNameNS() const {
    return NUtil::Localize(nameNs);
}

std::string NDailyDungeonData::GetDayOfWeekNS() const {
    std::string_view day = eng::EnumName(DayOfWeek);
    return day.empty() ? std::string() : NUtil::Localize("Label_DailyDungeon_" + std::string(day));
}

const NDailyDungeonStageData* NDailyDungeonData::StartStage(NLevelOfDifficulty difficulty) const {
    // The difficulty's value is used as a position. With two entries, value 2 gives null; with
    // three, entry 2 must also carry that difficulty itself.
    const auto position = static_cast<std::size_t>(difficulty);
    if (static_cast<int>(difficulty) < 0 || position >= stageData.size()) {
        return nullptr;
    }
    const NDailyDungeonStageData& entry = stageData[position];
    // The pointer leads into stageData, so it lasts no longer than the row.
    return entry.difficulty == difficulty ? &entry : nullptr;
}
