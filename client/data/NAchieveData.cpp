#include "client/data/NAchieveData.h"

#include "client/data/NTableValue.h"

NAchieveMethod NAchieveData::StrToAchieveMethod(std::string_view text) {
    return NTableValue::RowConverter<NAchieveMethod>(text, "StrToAchieveMethod");
}

NAchieveRewardWay NAchieveData::StrToAchieveRewardWayType(std::string_view text) {
    return NTableValue::RowConverter<NAchieveRewardWay>(text, "StrToAchieveRewardWayType");
}

NAchieveType NAchieveData::StrToAchieveType(std::string_view text) {
    return NTableValue::RowConverter<NAchieveType>(text, "StrToAchieveType");
}

NAchieveData::NoticeGuiType NAchieveData::StrToNoticeGuiType(std::string_view text) {
    return NTableValue::RowConverter<NoticeGuiType>(text, "StrToNoticeGuiType");
}
