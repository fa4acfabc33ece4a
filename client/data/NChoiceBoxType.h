#pragma once

#include "client/data/NItemType.h"

// The boxes whose player picks what they give, a hero or an item, from their chance table: the post box opens
// their choice dialogs and the stand-in gives only the pick, and both ask these rules.
inline bool IsHeroChoiceBoxType(NItemType type) {
    return type == NItemType::ChoiceCardLottery || type == NItemType::PeriodChoiceCardLottery ||
           type == NItemType::AttendChoiceCardLottery;
}

inline bool IsItemChoiceBoxType(NItemType type) {
    return type == NItemType::ChoiceItemLottery || type == NItemType::PeriodChoiceItemLottery;
}
