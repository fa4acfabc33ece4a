#include "client/data/NAchieveDetailData.h"

#include "client/data/NRowConvert.h"

NAchieveDetailType NAchieveDetailData::StrToAchieveDetailType(std::string_view text) {
    return NRowConvert<NAchieveDetailType>("StrToAchieveDetailType", text);
}
