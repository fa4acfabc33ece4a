#include "client/data/NDailyDungeonData.h"

#include "client/data/NTableValue.h"

NLevelOfDifficulty NDailyDungeonStageData::StrToNDifficultyType(std::string_view text) {
    return NTableValue::RowConverter<NLevelOfDifficulty>(text, "StrToNDifficultytType");
}

NDayOfWeek NDailyDungeonData::StrToDayOfWeekType(std::string_view text) {
    return NTableValue::RowConverter<NDayOfWeek>(text, "StrToDayOfWeekType");
}
