#include "client/data/NItemData.h"

#include "client/data/NTableValue.h"

NItemGroup NItemData::StrToItemGroup(std::string_view text) {
    // The parser's name in its error line is spelled so.
    return NTableValue::RowConverter<NItemGroup>(text, "StrToTiemGroup");
}

NItemType NItemData::StrToItemType(std::string_view text) {
    return NTableValue::RowConverter<NItemType>(text, "StrToItemType");
}

NItemUseType NItemData::StrToItemUseType(std::string_view text) {
    return NTableValue::RowConverter<NItemUseType>(text, "StrToItemUseType");
}

NItemTrade NItemData::StrToTradeType(std::string_view text) {
    return NTableValue::RowConverter<NItemTrade>(text, "StrToTradeType");
}
