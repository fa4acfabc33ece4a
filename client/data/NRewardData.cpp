#include "client/data/NRewardData.h"

#include "client/data/NTableValue.h"
#include "client/data/NTableValue.h"

NRewardWay NRewardData::ToRewardObtain(std::string_view text) {
    if (NTableValue::Trim(text).empty()) {
        return NRewardWay::None;
    }
    return NTableValue::RowConverter<NRewardWay>(text, "RewardObtain");
}
