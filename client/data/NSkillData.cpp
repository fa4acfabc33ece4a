#include "client/data/NSkillData.h"

#include "client/data/NTableValue.h"

NApplyType NSkillData::StrToApplyType(std::string_view str) {
    return NTableValue::NameOrNone<NApplyType>(str, "StrToApplyType");
}

NDamageType NSkillData::StrToDamageAttribute(std::string_view str) {
    return NTableValue::NameOrNone<NDamageType>(str, "StrToDamageAttribute");
}

NTargetingType NSkillData::StrToTargetingType(std::string_view str) {
    return NTableValue::NameOrNone<NTargetingType>(str, "StrToTargetingType");
}
