/*
 * Resolves which skills a hero has and where each skill's level is kept. OfRow rebuilds the slots
 * from the store's card traits on each call, while the record inside the hero holds the levels and
 * is the only thing written here. RecordOf joins the two: it looks for a kept record first, then
 * asks Holds before letting KeptRecord add one. Crystal skills go another way, found on the worn
 * item and converted between enhance points and levels.
 */
#include "testing/gameserver/HeroSkills.h"

#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "testing/gameserver/CardGroups.h"

#include <algorithm>

namespace testing_gameserver {

HeroSkills::SlotSkills HeroSkills::OfRow(const AccountStore& store, const NetCardInfo& hero) {
    const CardGroups::Traits traits = store.Groups().TraitsOf(hero.card_index);
    // Value-initialised to zeros, so a slot type without a case below reads as empty.
    SlotSkills skills{};
    for (std::size_t i = 0; i < skills.size(); ++i) {
        switch (NConstants::ExtractionTypes[i]) {
            case NSKillInstType::Skill_Leader:
                skills[i] = traits.leaderSkill;
                break;
            case NSKillInstType::Skill_Active1:
                skills[i] = traits.activeSkills[0];
                break;
            case NSKillInstType::Skill_Active2:
                skills[i] = traits.activeSkills[1];
                break;
            case NSKillInstType::Skill_Ultimate:
                skills[i] = traits.ultimateSkill;
                break;
            case NSKillInstType::Skill_Successor:
                // Only a hero that has become its successor has the successor's skill.
                if (hero.card_heir_level >= NCardInstance::kMaxCardSuccessorLevel) {
                    skills[i] = store.Groups().SuccessorSkillOf(traits.successorRow);
                }
                break;
            default:
                break;
        }
    }
    return skills;
}

// The pointer leads into the hero's own list, so don't hold it across a KeptRecord call that may
// append.
NetCardSkillInfo* HeroSkills::Recorded(NetCardInfo& hero, std::uint32_t skill) {
    if (!hero.card_skill_info) {
        return nullptr;
    }
    auto found = std::find_if(hero.card_skill_info->begin(), hero.card_skill_info->end(),
                              [skill](const NetCardSkillInfo& s) { return s.skill_index == skill; });
    return found == hero.card_skill_info->end() ? nullptr : &*found;
}

bool HeroSkills::Holds(const AccountStore& store, const NetCardInfo& hero, std::uint32_t skill) {
    const SlotSkills held = OfRow(store, hero);
    // Empty slots are 0, so without the first test skill 0 would count as held.
    return skill != 0 && std::find(held.begin(), held.end(), skill) != held.end();
}

NetCardSkillInfo* HeroSkills::RecordOf(const AccountStore& store, NetCardInfo& hero, std::uint32_t skill) {
    if (NetCardSkillInfo* recorded = Recorded(hero, skill)) {
        return recorded;
    }
    return Holds(store, hero, skill) ? &KeptRecord(hero, skill) : nullptr;
}

// Doesn't check the row; RecordOf does that before calling.
NetCardSkillInfo& HeroSkills::KeptRecord(NetCardInfo& hero, std::uint32_t skill) {
    if (NetCardSkillInfo* recorded = Recorded(hero, skill)) {
        return *recorded;
    }
    // Only a missing list is created, since emplace on an existing one would discard its records.
    if (!hero.card_skill_info) {
        hero.card_skill_info.emplace();
    }
    return hero.card_skill_info->emplace_back(NetCardSkillInfo{hero.card_seq, skill, 1});
}

NetItemInfo* HeroSkills::WornCrystalWith(const AccountStore& store, NetCardInfo& hero,
                                         std::uint64_t crystalSeq, std::uint32_t skill) {
    if (!hero.equip_items || crystalSeq == 0 || skill == 0) {
        return nullptr;
    }
    for (NetItemInfo& item : *hero.equip_items) {
        const ItemKinds::Kind* kind = store.Kinds().Find(item.item_index);
        if (item.item_seq == crystalSeq && kind && kind->type == NItemType::DevilCrystal &&
            kind->skillIndex == skill) {
            return &item;
        }
    }
    return nullptr;
}

int HeroSkills::CrystalSkillLevel(int grade, std::uint32_t points) {
    return NItemData::EnhancePoint2SkillLevel(grade, points) + 1;
}

std::uint32_t HeroSkills::CrystalPointsAt(int grade, int level) {
    // Undoes the +1 of CrystalSkillLevel: level 3 asks for the points of step 2. Levels 1 and
    // below ask for step 0, as the clamp comes before the unsigned cast and keeps a negative from
    // wrapping.
    return NItemData::Enhance2EnhancePoint(grade, static_cast<std::uint32_t>(std::max(level - 1, 0)));
}

}  // namespace testing_gameserver
