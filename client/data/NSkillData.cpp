#include "client/data/NSkillData.h"

#include "client/data/NTableValue.h"

NApplyType NSkillData::StrToApplyType(std::string_view str) {
    return NTableValue::RowConverter<NApplyType>(str, "StrToApplyType");
}

NDamageType NSkillData::StrToDamageAttribute(std::string_view str) {
    return NTableValue::RowConverter<NDamageType>(str, "StrToDamageAttribute");
}

NTargetingType NSkillData::StrToTargetingType(std::string_view str) {
    return NTableValue::RowConverter<NTargetingType>(str, "StrToTargetingType");
}
