#include "client/data/NAchieveDetailData.h"

#include "client/data/NTableValue.h"

NAchieveDetailType NAchieveDetailData::StrToAchieveDetailType(std::string_view text) {
    return NTableValue::RowConverter<NAchieveDetailType>(text, "StrToAchieveDetailType");
}
