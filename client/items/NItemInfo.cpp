/*
 * Converts item records between the network form and the client's own, and copies lists of them
 * into separate record objects.
 */
#include "client/items/NItemInfo.h"

// Copies field by field, so a field added to the records needs a line here and in ToNetItemInfo,
// or it is lost on the way.
NItemInfo NItemInfo::ConverToNItemInfo(const NetItemInfo& info) {
    NItemInfo record;
    record.card_seq = info.card_seq;
    record.item_seq = info.item_seq;
    record.item_index = info.item_index;
    record.item_enhance_point = info.item_enhance_point;
    record.item_count = info.item_count;
    record.tradableCount = info.tradableCount;
    record.exclusive_card = info.exclusive_card;
    record.charm_item_index = info.charm_item_index;
    record.item_amp_point = info.item_amp_point;
    record.buffs = info.buffs;
    record.reg_date = info.reg_date;
    record.expire_date = info.expire_date;
    record.expire_type = info.expire_type;
    record.is_lock = info.is_lock;
    record.item_rand_amp = info.item_rand_amp;
    return record;
}

// An absent list gives an empty result, the same as an empty one; otherwise order and length are
// kept.
std::vector<std::shared_ptr<NItemInfo>> NItemInfo::ConverToNItemInfoList(
    const std::optional<std::vector<NetItemInfo>>& infos) {
    std::vector<std::shared_ptr<NItemInfo>> records;
    if (infos) {
        records.reserve(infos->size());
        for (const NetItemInfo& info : *infos) {
            records.push_back(std::make_shared<NItemInfo>(ConverToNItemInfo(info)));
        }
    }
    return records;
}

NetItemInfo NItemInfo::ToNetItemInfo() const {
    NetItemInfo info;
    info.card_seq = card_seq;
    info.item_seq = item_seq;
    info.item_index = item_index;
    info.item_enhance_point = item_enhance_point;
    info.item_count = item_count;
    info.tradableCount = tradableCount;
    info.item_amp_point = item_amp_point;
    info.buffs = buffs;
    info.reg_date = reg_date;
    info.expire_date = expire_date;
    info.expire_type = expire_type;
    info.is_lock = is_lock;
    // Only the low byte is sent: values from 0 to 255 survive the round trip, while 300 would go
    // out as 44.
    info.item_rand_amp = static_cast<std::uint8_t>(item_rand_amp & 0xFF);
    info.exclusive_card = exclusive_card;
    info.charm_item_index = charm_item_index;
    return info;
}

NItemInfoList CopyItemInfoList(const NItemInfoList& infos) {
    NItemInfoList copies;
    copies.reserve(infos.size());
    for (const std::shared_ptr<NItemInfo>& info : infos) {
        // Empty entries stay as empty entries, so positions in the copy match those in the source.
        copies.push_back(info ? std::make_shared<NItemInfo>(*info) : nullptr);
    }
    return copies;
}
