#include "client/data/NProductData.h"

#include "client/data/NTableEnum.h"

NShopPage NProductData::StrToShopPage(std::string_view text) {
    return NTableEnum::Parse<NShopPage>(text, "StrToShopPage");
}

NProductKind NProductData::StrToProductKind(std::string_view text) {
    return NTableEnum::Parse<NProductKind>(text, "StrToProductKind");
}

NGiveType NProductData::StrToGiveType(std::string_view text) {
    return NTableEnum::Parse<NGiveType>(text, "StrToGiveType");
}

NProductType NProductData::StrToProductType(std::string_view text) {
    return NTableEnum::Parse<NProductType>(text, "StrToProductType");
}

WealthType NProductData::StrToWealthType(std::string_view text) {
    return NTableEnum::Parse<WealthType>(text, "StrToWealthType");
}
