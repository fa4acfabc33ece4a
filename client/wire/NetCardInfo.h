#pragma once

#include "client/wire/NItemExpireType.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetCardSkillInfo.h"
#include "client/wire/NetCardStateInfo.h"
#include "client/wire/NetCardTroopInfo.h"
#include "client/wire/NetItemInfo.h"
#include "client/base/TroopType.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <vector>

// One hero (card) as the server keeps it, with lookups and edits in its own troop and skill lists. The worn
// items, troops and skills may be absent (null) in an answer; the road-trial states are always a list.
// A copy copies every member, so a hero copied for a screen keeps its guild, road-trial, costume and
// mercenary state.
struct NetCardInfo {
    std::uint64_t user_seq = 0;
    std::uint64_t card_seq = 0;
    std::uint32_t card_index = 0;
    std::uint32_t card_exp = 0;
    std::uint32_t card_enhance_point = 0;
    std::uint32_t card_heir_point = 0;
    std::uint16_t card_heir_level = 0;
    std::uint8_t card_promotion = 0;
    std::uint8_t card_transcendence = 0;
    std::uint8_t card_guild_troop = 0;
    std::uint8_t card_guild_training = 0;
    std::uint8_t skill_enhance_active1 = 0;
    std::uint8_t skill_enhance_active2 = 0;
    std::uint8_t skill_enhance_ultimate = 0;
    std::optional<std::vector<NetItemInfo>> equip_items;
    std::optional<std::vector<NetCardTroopInfo>> card_troop_info;
    std::optional<std::vector<NetCardSkillInfo>> card_skill_info;
    std::vector<NetCardStateInfo> userCardStateList;
    std::uint8_t road_trial_hp_rate = 0;
    std::uint8_t road_trial_mp_rate = 0;
    std::uint16_t road_trial_enter_day = 0;
    std::uint32_t costume_index = 0;
    eng::DateTime reg_date;
    eng::DateTime expire_date;
    NItemExpireType expire_type = NItemExpireType::None;
    std::uint8_t is_lock = 0;
    std::uint8_t is_mercenary = 0;
    std::uint32_t potential_point = 0;

    NetCardInfo() = default;
    explicit NetCardInfo(std::uint32_t cardIndex) : card_index(cardIndex) {}
    explicit NetCardInfo(std::int32_t cardIndex) : card_index(static_cast<std::uint32_t>(cardIndex)) {}

    bool InTroopCheck() const;
    NetCardTroopInfo* FindCardTroopInfo(TroopType troopType);
    NetCardTroopInfo* FindCardTroopInfo(TroopType troopType, NTroopsNo troopsNo);
    NTroopsNo GetTroopNo(TroopType troopType) const;
    NTroopsNo GetTroopNo(TroopType troopType, NTroopsNo troopsNo) const;
    // Changes the number of the hero's troop of that type, adding the troop when it has none.
    void SetTroopNo(TroopType troopType, NTroopsNo troopsNo);
    std::uint8_t GetDeckSlotPos(TroopType troopType) const;
    std::uint8_t GetDeckSlotPos(TroopType troopType, NTroopsNo troopsNo) const;
    void SetDeckSlotPos(TroopType troopType, NTroopsNo troopsNo, std::uint8_t slot);
    void RemoveCardTroopInfo(TroopType troopType);
    void RemoveCardTroopInfo(TroopType troopType, NTroopsNo troopsNo);
    bool Exist_Card_troop_info() const;
    NetCardSkillInfo* GetNetSkillInfo(std::int64_t data_key);
    // Keeps an entry already there for the same skill (and its level).
    void AddNetSkillInfo(const NetCardSkillInfo& newSkillInfo);
    void RemoveNetSkillInfo(std::int64_t data_key);
    void SetSkillLevel(std::int64_t skillIndex, std::int32_t skillLevel);

    ENG_RECORD(NetCardInfo, ENG_FIELD(user_seq), ENG_FIELD(card_seq), ENG_FIELD(card_index),
               ENG_FIELD(card_exp), ENG_FIELD(card_enhance_point), ENG_FIELD(card_heir_point),
               ENG_FIELD(card_heir_level), ENG_FIELD(card_promotion), ENG_FIELD(card_transcendence),
               ENG_FIELD(card_guild_troop), ENG_FIELD(card_guild_training), ENG_FIELD(skill_enhance_active1),
               ENG_FIELD(skill_enhance_active2), ENG_FIELD(skill_enhance_ultimate), ENG_FIELD(equip_items),
               ENG_FIELD(card_troop_info), ENG_FIELD(card_skill_info), ENG_FIELD(userCardStateList),
               ENG_FIELD(road_trial_hp_rate), ENG_FIELD(road_trial_mp_rate), ENG_FIELD(road_trial_enter_day),
               ENG_FIELD(costume_index), ENG_FIELD(reg_date), ENG_FIELD(expire_date), ENG_FIELD(expire_type),
               ENG_FIELD(is_lock), ENG_FIELD(is_mercenary), ENG_FIELD(potential_point))
};
