#include "client/data/NAchieveData.h"

#include "client/data/NRowConvert.h"

NAchieveMethod NAchieveData::StrToAchieveMethod(std::string_view text) {
    return NRowConvert<NAchieveMethod>("StrToAchieveMethod", text);
}

NAchieveRewardWay NAchieveData::StrToAchieveRewardWayType(std::string_view text) {
    return NRowConvert<NAchieveRewardWay>("StrToAchieveRewardWayType", text);
}

NAchieveType NAchieveData::StrToAchieveType(std::string_view text) {
    return NRowConvert<NAchieveType>("StrToAchieveType", text);
}

NAchieveData::NoticeGuiType NAchieveData::StrToNoticeGuiType(std::string_view text) {
    return NRowConvert<NoticeGuiType>("StrToNoticeGuiType", text);
}
