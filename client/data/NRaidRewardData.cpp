#include "client/data/NRaidRewardData.h"

#include "client/data/NTableValue.h"

NLevelOfDifficulty NRaidRewardData::StrToNDifficultyType(std::string_view text) {
    return NTableValue::Convert(text, "StrToNDifficultytType", NLevelOfDifficulty::Easy, true);
}
