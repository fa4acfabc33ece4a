#include "client/data/NDailyDungeonData.h"

#include "client/data/NTableValue.h"

NLevelOfDifficulty NDailyDungeonStageData::StrToNDifficultyType(std::string_view text) {
    return NTableValue::Convert(text, "StrToNDifficultytType", NLevelOfDifficulty::Easy);
}

NDayOfWeek NDailyDungeonData::StrToDayOfWeekType(std::string_view text) {
    return NTableValue::Convert(text, "StrToDayOfWeekType", NDayOfWeek::Sunday);
}
