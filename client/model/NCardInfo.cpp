/*
 * Turns the server's hero records into the client's own and keeps copied records independent of
 * each other. Reply records come in through DeepCopy, which takes the fields one by one, while
 * client records are duplicated by the copy constructor. The road-trial methods keep a day of the
 * year and a full date in step, and DeepCopy drops the date once the two disagree.
 */
#include "client/model/NCardInfo.h"

NCardInfo NCardInfo::ConverToNCardInfo(const NetCardInfo* record) {
    NCardInfo info;
    if (record) {
        info.DeepCopy(*record);
    }
    return info;
}

// The worn-item list holds shared pointers, so a plain member copy would let both heroes change
// the same item records.
NCardInfo::NCardInfo(const NCardInfo& source)
    : NetCardInfo(source), road_trial_enter_date(source.road_trial_enter_date) {
    if (source.equip_items) {
        equip_items = CopyItemInfoList(*source.equip_items);
    }
}

NCardInfo& NCardInfo::operator=(const NCardInfo& source) {
    // The copy is built first and then moved in, so this record is unchanged if copying throws. It
    // relies on the defaulted move assignment; without that the inner assignment would call itself
    // endlessly.
    if (this != &source) {
        *this = NCardInfo(source);
    }
    return *this;
}

void NCardInfo::DeepCopy(const NetCardInfo& record) {
    user_seq = record.user_seq;
    card_seq = record.card_seq;
    card_index = record.card_index;
    card_exp = record.card_exp;
    card_enhance_point = record.card_enhance_point;
    card_promotion = record.card_promotion;
    card_transcendence = record.card_transcendence;
    card_heir_point = record.card_heir_point;
    // Heir levels are byte-range; other records carry them as one byte.
    card_heir_level = static_cast<std::uint8_t>(record.card_heir_level);
    potential_point = record.potential_point;
    card_guild_troop = record.card_guild_troop;
    card_guild_training = record.card_guild_training;
    skill_enhance_active1 = record.skill_enhance_active1;
    skill_enhance_active2 = record.skill_enhance_active2;
    skill_enhance_ultimate = record.skill_enhance_ultimate;
    is_mercenary = record.is_mercenary;
    is_lock = record.is_lock;
    reg_date = record.reg_date;
    expire_date = record.expire_date;
    expire_type = record.expire_type;
    road_trial_hp_rate = record.road_trial_hp_rate;
    road_trial_mp_rate = record.road_trial_mp_rate;
    road_trial_enter_day = record.road_trial_enter_day;
    // A date this client noted stays while the server names the same day; another day replaces it.
    if (road_trial_enter_date && road_trial_enter_date->DayOfYear() != road_trial_enter_day) {
        road_trial_enter_date.reset();
    }
    costume_index = record.costume_index;
    // A list the record leaves out keeps its current entries.
    if (record.equip_items) {
        equip_items = NItemInfo::ConverToNItemInfoList(record.equip_items);
    }
    if (record.card_troop_info) {
        card_troop_info.emplace(*record.card_troop_info);
    }
    if (record.card_skill_info) {
        card_skill_info.emplace(*record.card_skill_info);
    }
}

std::vector<NCardSkillInfo> NCardInfo::ConvertToList(
    const std::optional<std::vector<NetCardSkillInfo>>& skills) {
    return skills ? *skills : std::vector<NCardSkillInfo>{};
}

// The fallback can't tell years apart: day 60 noted last year also matches day 60 of this year.
bool NCardInfo::IsRoadTrialEnteredOn(eng::DateTime roadTrialDate) const {
    if (road_trial_enter_date) {
        return road_trial_enter_date->Date() == roadTrialDate.Date();
    }
    return road_trial_enter_day == roadTrialDate.DayOfYear();
}

void NCardInfo::SetRoadTrialEntered(eng::DateTime roadTrialDate) {
    road_trial_enter_day = static_cast<std::uint16_t>(roadTrialDate.DayOfYear());
    road_trial_enter_date = roadTrialDate.Date();
}

// Days of the year start at 1, so 0 matches no trial date.
void NCardInfo::ClearRoadTrialEntered() {
    road_trial_enter_day = 0;
    road_trial_enter_date.reset();
}
