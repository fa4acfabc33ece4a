#include "client/model/NCardInfo.h"

NCardInfo NCardInfo::ConverToNCardInfo(const NetCardInfo* record) {
    NCardInfo info;
    if (record) {
        info.DeepCopy(*record);
    }
    return info;
}

void NCardInfo::DeepCopy(const NetCardInfo& record) {
    std::vector<NetCardStateInfo> states = std::move(userCardStateList);
    std::optional<std::vector<NetItemInfo>> items = std::move(equip_items);
    std::optional<std::vector<NetCardTroopInfo>> troops = std::move(card_troop_info);
    std::optional<std::vector<NetCardSkillInfo>> skills = std::move(card_skill_info);
    static_cast<NetCardInfo&>(*this) = record;
    // Heir levels are byte-range; other records carry them as one byte.
    card_heir_level = static_cast<std::uint8_t>(record.card_heir_level);
    userCardStateList = std::move(states);
    if (!record.equip_items) {
        equip_items = std::move(items);
    }
    if (!record.card_troop_info) {
        card_troop_info = std::move(troops);
    }
    if (!record.card_skill_info) {
        card_skill_info = std::move(skills);
    }
}

std::vector<NCardSkillInfo> NCardInfo::ConvertToList(
    const std::optional<std::vector<NetCardSkillInfo>>& skills) {
    return skills ? *skills : std::vector<NCardSkillInfo>{};
}
