#include "client/data/NItemData.h"

#include "client/data/NTableEnum.h"

NItemGroup NItemData::StrToItemGroup(std::string_view text) {
    // The parser's name in its error line is spelled so.
    return NTableEnum::Parse<NItemGroup>(text, "StrToTiemGroup");
}

NItemType NItemData::StrToItemType(std::string_view text) {
    return NTableEnum::Parse<NItemType>(text, "StrToItemType");
}

NItemUseType NItemData::StrToItemUseType(std::string_view text) {
    return NTableEnum::Parse<NItemUseType>(text, "StrToItemUseType");
}

NItemTrade NItemData::StrToTradeType(std::string_view text) {
    return NTableEnum::Parse<NItemTrade>(text, "StrToTradeType");
}
