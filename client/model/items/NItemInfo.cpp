/*
 * Converts item records between the network form and the client's own form, and makes independent
 * copies of record lists. Both directions go through one field-copying template and then set the
 * random amplification themselves.
 */
#include "client/model/items/NItemInfo.h"

namespace {

// Every field the two records hold alike; the random amplification differs in width and is left out.
template <class To, class From>
To CopySameFields(const From& from) {
    // A field added to both records must be added here too, or it is lost in both directions.
    To to;
    to.card_seq = from.card_seq;
    to.item_seq = from.item_seq;
    to.item_index = from.item_index;
    to.item_enhance_point = from.item_enhance_point;
    to.item_count = from.item_count;
    to.tradableCount = from.tradableCount;
    to.exclusive_card = from.exclusive_card;
    to.charm_item_index = from.charm_item_index;
    to.item_amp_point = from.item_amp_point;
    to.buffs = from.buffs;
    to.reg_date = from.reg_date;
    to.expire_date = from.expire_date;
    to.expire_type = from.expire_type;
    to.is_lock = from.is_lock;
    return to;
}

}  // namespace

NItemInfo NItemInfo::ConverToNItemInfo(const NetItemInfo& info) {
    NItemInfo record = CopySameFields<NItemInfo>(info);
    record.item_rand_amp = info.item_rand_amp;
    return record;
}

std::vector<std::shared_ptr<NItemInfo>> NItemInfo::ConverToNItemInfoList(
    const std::optional<std::vector<NetItemInfo>>& infos) {
    std::vector<std::shared_ptr<NItemInfo>> records;
    // An absent list and an empty one both give an empty result.
    if (infos) {
        records.reserve(infos->size());
        for (const NetItemInfo& info : *infos) {
            records.push_back(std::make_shared<NItemInfo>(ConverToNItemInfo(info)));
        }
    }
    return records;
}

NetItemInfo NItemInfo::ToNetItemInfo() const {
    NetItemInfo info = CopySameFields<NetItemInfo>(*this);
    // Only the low byte is kept: 300 becomes 44.
    info.item_rand_amp = static_cast<std::uint8_t>(item_rand_amp & 0xFF);
    return info;
}

NItemInfoList CopyItemInfoList(const NItemInfoList& infos) {
    NItemInfoList copies;
    copies.reserve(infos.size());
    for (const std::shared_ptr<NItemInfo>& info : infos) {
        // Each record is duplicated, so changing a copy leaves the source alone; null entries are
        // kept so that positions still match.
        copies.push_back(info ? std::make_shared<NItemInfo>(*info) : nullptr);
    }
    return copies;
}
