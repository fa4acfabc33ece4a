#pragma once

#include "client/data/NDayOfWeek.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "engine/codec/Record.h"

#include <string>
#include <string_view>
#include <vector>

// One difficulty of a daily dungeon.
struct NDailyDungeonStageData {
    NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
    int stageId = 0;
    ENG_RECORD(NDailyDungeonStageData, ENG_FIELD(difficulty), ENG_FIELD(stageId))

    static NLevelOfDifficulty StrToNDifficultyType(std::string_view text);
    // The localised "Difficulty_" + the difficulty's name.
    std::string GetDifficultyNs() const;
};

// One row of the daily-dungeon table: the dungeon of a day of the week and its stage per difficulty.
struct NDailyDungeonData {
    // Not a key: two rows may share it.
    int id = 0;
    std::vector<NDailyDungeonStageData> stageData;
    std::string nameNs;
    // The day of the week the dungeon opens.
    NDayOfWeek DayOfWeek = NDayOfWeek::Sunday;
    ENG_RECORD(NDailyDungeonData, ENG_FIELD(id), ENG_FIELD(stageData), ENG_FIELD(nameNs),
               ENG_FIELD(DayOfWeek))

    // The English weekday name; any other text logs and gives Sunday.
    static NDayOfWeek StrToDayOfWeekType(std::string_view text);
    std::string GetNameNS() const;
    // The localised "Label_DailyDungeon_" + the day's name; empty for a value outside the week.
    std::string GetDayOfWeekNS() const;
    // The entry a start at that difficulty plays: the entry at the difficulty's position, when it is of that
    // difficulty; null otherwise. The start dialog opens on no other, and the server starts no other.
    const NDailyDungeonStageData* StartStage(NLevelOfDifficulty difficulty) const;
};
