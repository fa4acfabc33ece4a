/*
 * Answers questions about one guild's members and merges server replies into the state it keeps. A
 * gate troop reply flows into the castle's hero dictionary first, then into its formation and
 * level table, while a war ranking reply overwrites part of the base record. Member lookups scan
 * the list in order, and a grade query is built on top of them.
 */
#include "client/model/guild/NGuildInstance.h"

#include "client/data/NDataManager.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInfo.h"

#include <algorithm>

int NGuildInstance::Level() const {
    // The table manager is checked first because the level is looked up from experience in its
    // data; before it exists, the guild counts as level 1.
    return NDataManager::sm_Instance ? NDataManager::GetGuildLevel(m_BaseInfo.guild_exp) : 1;
}

const NetGuildMemberInfo* NGuildInstance::FindMember(std::uint64_t userSeq) const {
    auto found = std::ranges::find(m_MemberList, userSeq, &NetGuildMemberInfo::user_seq);
    return found == m_MemberList.end() ? nullptr : &*found;
}

NetGuildMemberInfo* NGuildInstance::FindMember(std::uint64_t userSeq) {
    auto found = std::ranges::find(m_MemberList, userSeq, &NetGuildMemberInfo::user_seq);
    return found == m_MemberList.end() ? nullptr : &*found;
}

// Normal is also the answer while the member list has not been filled, so it does not prove
// membership.
NGuildGrade NGuildInstance::GetGuildGrade(std::uint64_t userSeq) const {
    const NetGuildMemberInfo* member = FindMember(userSeq);
    return member ? member->guild_member_grade : NGuildGrade::Normal;
}

void NGuildInstance::OnGuildWarCastleTroop(NGuildGate guildGate, const NetCastleGateTroop& castleGateTroop) {
    NGuildCastleInstance* castle = GuildCastleInst.get();
    if (!castle) {
        return;
    }
    NTroopDic& heroes = castle->TroopDic;
    const auto troopNo = static_cast<NTroopsNo>(guildGate);
    // Without a card list the gate keeps its defenders; only its formation changes.
    if (castleGateTroop.troop_card_list) {
        const auto& cards = *castleGateTroop.troop_card_list;
        // Named empty vectors give both branches of the choices below the same const type, so the
        // references bind without copying the answer's lists. They must outlive the loops that
        // read them.
        const std::vector<NetItemInfo> noItems;
        const std::vector<NetCardSkillInfo> noSkills;
        const auto& itemList = castleGateTroop.item_list ? *castleGateTroop.item_list : noItems;
        const auto& skillList = castleGateTroop.skill_list ? *castleGateTroop.skill_list : noSkills;
        // Only defenders missing from the answer leave here. A card list that is present but empty
        // matches nobody, so it clears the whole gate, unlike an absent list.
        for (const NTroopDic::CardPtr& held : heroes.GetDeckCardList(TroopType::Troop_GuildGate, troopNo)) {
            if (held && std::ranges::none_of(cards, [&](const NetGuildCardInfo& card) {
                    return card.card_seq == held->Card_Seq();
                })) {
                heroes.Withdraw(held.get());
            }
        }
        for (const NetGuildCardInfo& card : cards) {
            // A hero moved from another gate (or placed again) ends in the answer's slot only, once.
            if (NTroopDic::CardPtr moved = heroes.FindCardInst(card.card_seq)) {
                heroes.Withdraw(moved.get());
            }
            // A new instance is built even for a hero already held, so items and skills of the
            // earlier instance do not linger when the answer lists none.
            NCardInfo info;
            info.user_seq = card.user_seq;
            info.card_seq = card.card_seq;
            info.card_index = card.card_index;
            info.card_exp = card.card_exp;
            info.costume_index = card.costume;
            info.card_enhance_point = card.card_enhance_point;
            info.card_transcendence = card.card_transcendence;
            auto hero = std::make_shared<NCardInstance>(std::move(info));
            hero->Owner_NickName = card.nick_name;
            hero->SetDeckSlotPos(TroopType::Troop_GuildGate, card.troop_num, card.troop_slot_pos);
            NItemInfoList items;
            // Items and skills arrive as flat lists for the whole troop, and each hero picks the
            // rows carrying its own card_seq. Rows that match no card in the answer are not used.
            for (const NetItemInfo& item : itemList) {
                if (item.card_seq == card.card_seq) {
                    items.push_back(std::make_shared<NItemInfo>(NItemInfo::ConverToNItemInfo(item)));
                }
            }
            if (!items.empty()) {
                hero->EquipItem(items);
            }
            std::vector<NCardSkillInfo> skills;
            std::ranges::copy_if(skillList, std::back_inserter(skills),
                                 [&](const NetCardSkillInfo& skill) { return skill.card_seq == card.card_seq; });
            if (!skills.empty()) {
                hero->SetSkillInfo(std::move(skills));
            }
            heroes.TroopJoin(hero);
        }
    }
    castle->SetDeckCampType(guildGate, castleGateTroop.fmt);
    // The level is filed under the formation, not the gate: two gates using the same formation
    // share one entry, and the later answer wins.
    castle->SetDeckCampLevel(castleGateTroop.fmt, castleGateTroop.fmt_lv);
}

// Only these eight ranking figures are taken; the war state, name, experience and the rest stay as
// they were. The guild numbers are not compared, so the caller must pass a record of this same
// guild.
void NGuildInstance::UpdateWarRank(const NetGuildInfo& warinfo) {
    m_BaseInfo.guild_war_rank = warinfo.guild_war_rank;
    m_BaseInfo.guild_war_mmr = warinfo.guild_war_mmr;
    m_BaseInfo.guild_war_lp = warinfo.guild_war_lp;
    m_BaseInfo.guild_war_win_count = warinfo.guild_war_win_count;
    m_BaseInfo.guild_war_lose_count = warinfo.guild_war_lose_count;
    m_BaseInfo.guild_war_draw_count = warinfo.guild_war_draw_count;
    m_BaseInfo.guild_war_successive_win_count = warinfo.guild_war_successive_win_count;
    m_BaseInfo.guild_war_successive_lose_count = warinfo.guild_war_successive_lose_count;
}
