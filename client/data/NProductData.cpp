#include "client/data/NProductData.h"

#include "client/data/NTableValue.h"

NShopPage NProductData::StrToShopPage(std::string_view text) {
    return NTableValue::RowConverter<NShopPage>(text, "StrToShopPage");
}

NProductKind NProductData::StrToProductKind(std::string_view text) {
    return NTableValue::RowConverter<NProductKind>(text, "StrToProductKind");
}

NGiveType NProductData::StrToGiveType(std::string_view text) {
    return NTableValue::RowConverter<NGiveType>(text, "StrToGiveType");
}

NProductType NProductData::StrToProductType(std::string_view text) {
    return NTableValue::RowConverter<NProductType>(text, "StrToProductType");
}

WealthType NProductData::StrToWealthType(std::string_view text) {
    return NTableValue::RowConverter<WealthType>(text, "StrToWealthType");
}
