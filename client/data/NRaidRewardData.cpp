#include "client/data/NRaidRewardData.h"

#include "client/data/NTableValue.h"

NLevelOfDifficulty NRaidRewardData::StrToNDifficultyType(std::string_view text) {
    return NTableValue::RowConverter<NLevelOfDifficulty>(text, "StrToNDifficultytType", true, true);
}
