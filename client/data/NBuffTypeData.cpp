#include "client/data/NBuffTypeData.h"

#include "client/data/NTableValue.h"

NBuffType NBuffTypeData::StrToBuffType(std::string_view str) {
    return NTableValue::RowConverter<NBuffType>(str, "StrToBuffType");
}

NBuffDescType NBuffTypeData::StrToBuffDescType(std::string_view str) {
    return NTableValue::RowConverter<NBuffDescType>(str, "StrToBuffDescType");
}

NBuffUse NBuffTypeData::StrToBuffUse(std::string_view str) {
    return NTableValue::RowConverter<NBuffUse>(str, "StrToBuffUse");
}
