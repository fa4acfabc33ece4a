#pragma once

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSuccessorData.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetItemInfo.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <cstdint>
#include <vector>

// Hero and item rows for the potential and successor steps, the same on the client and on the stand-in, and
// hero records at the level, transcendence and enhance a step asks for.
namespace testsupport {

struct HeroRaiseRow {
    int index;
    int grade;
    int group;
    NJobType job;
    NAttribute attribute;
    bool potential;
    bool successor;
};

// The target family is group 1 (a fire warrior of grade 6 and one of grade 5, each with a potential skill
// and a successor); 2801 and 2811 are the potential and successor material groups; the core heroes differ in
// attribute and grade.
namespace heroraise {
constexpr int kTarget6 = 1;
constexpr int kTarget5 = 10;
constexpr int kPotentialMat5 = 2;
constexpr int kSuccessorMat3 = 3;
constexpr int kCoreFire6 = 4;
constexpr int kCoreWater6 = 5;
constexpr int kCoreSuper6 = 6;
constexpr int kCoreFire5 = 7;
constexpr int kFamily4 = 8;
constexpr int kStranger4 = 9;
constexpr int kSuccessorRow = 1;
constexpr int kSuccessorSkill = 3100;
constexpr int kPotentialSkill = 2006;
// Potential items by grade: 900 + grade.
constexpr std::uint32_t kPotentialItemBase = 900;
}  // namespace heroraise

inline std::vector<HeroRaiseRow> HeroRaiseRowList() {
    using namespace heroraise;
    using J = NJobType;
    using A = NAttribute;
    return {
        {kTarget6, 6, 1, J::Warrior, A::Fire, true, true},
        {kTarget5, 5, 1, J::Warrior, A::Fire, true, true},
        {kPotentialMat5, 5, 2801, J::Mage, A::Water, false, false},
        {kSuccessorMat3, 3, 2811, J::Mage, A::Water, false, false},
        {kCoreFire6, 6, 40, J::Core, A::Fire, false, false},
        {kCoreWater6, 6, 41, J::Core, A::Water, false, false},
        {kCoreSuper6, 6, 42, J::Core, A::Super, false, false},
        {kCoreFire5, 5, 43, J::Core, A::Fire, false, false},
        {kFamily4, 4, 1, J::Warrior, A::Fire, false, false},
        {kStranger4, 4, 50, J::Hunter, A::Wind, false, false},
    };
}

// The client's card, successor and potential item rows.
inline void SetHeroRaiseClientRows(NDataManager& data) {
    std::vector<NCardData> cards;
    for (const HeroRaiseRow& row : HeroRaiseRowList()) {
        NCardData& card = cards.emplace_back();
        card.m_CardIndex = row.index;
        card.m_InitGrade = row.grade;
        card.m_CardGroup = row.group;
        card.m_JobType = row.job;
        card.m_Attribute = row.attribute;
        card.m_PotentialSkillDataId = row.potential ? heroraise::kPotentialSkill : 0;
        card.m_SuccessorIdx = row.successor ? heroraise::kSuccessorRow : 0;
    }
    SetTableRows(data.m_CardDataLoad, data.m_CardDataMap, std::move(cards), &NCardData::m_CardIndex);
    NSuccessorData successor;
    successor.m_SuccessorIndex = heroraise::kSuccessorRow;
    successor.m_Show = true;
    successor.m_SuccessorSkill = heroraise::kSuccessorSkill;
    SetTableRows(data.m_SuccessorDataLoad, data.m_SuccessorDataMap, std::vector<NSuccessorData>{successor},
                 &NSuccessorData::m_SuccessorIndex);
    std::vector<NItemData> items;
    for (int grade = 4; grade <= 6; ++grade) {
        NItemData item =
            ItemRow(heroraise::kPotentialItemBase + grade, NItemType::Potential, NItemUseType::Count, 99);
        item.m_ItemGrade = static_cast<std::uint8_t>(grade);
        items.push_back(item);
    }
    SetItemRows(data, std::move(items));
}

// The same rows as the stand-in knows them.
inline testing_gameserver::CardGroups HeroRaiseServerGroups() {
    testing_gameserver::CardGroups groups;
    for (const HeroRaiseRow& row : HeroRaiseRowList()) {
        groups.Add(static_cast<std::uint32_t>(row.index), static_cast<std::uint32_t>(row.group),
                   static_cast<std::uint32_t>(row.grade));
        groups.SetTraits(static_cast<std::uint32_t>(row.index),
                         {row.potential, row.successor, row.job, row.attribute});
    }
    return groups;
}

// The same rows with the grade-5 target promoting into the grade-6 one, whose material is a Core hero of
// grade 5 and of fire or Super (kCoreFire5).
inline testing_gameserver::CardGroups HeroPromoteServerGroups() {
    testing_gameserver::CardGroups groups = HeroRaiseServerGroups();
    testing_gameserver::CardGroups::Traits target = groups.TraitsOf(heroraise::kTarget5);
    target.promoteRow = heroraise::kTarget6;
    groups.SetTraits(heroraise::kTarget5, target);
    return groups;
}

inline testing_gameserver::ItemKinds HeroRaiseServerItems() {
    testing_gameserver::ItemKinds kinds;
    for (std::uint32_t grade = 4; grade <= 6; ++grade) {
        kinds.Add(heroraise::kPotentialItemBase + grade, {NItemType::Potential, grade, 0});
    }
    return kinds;
}

// A hero record of the row at that level (by the experience curve of its grade), transcendence and enhance
// level.
inline NetCardInfo RaiseHeroRecord(std::uint64_t seq, int index, int level, int transcendence = 0,
                                   int enhance = 0) {
    int grade = 0;
    for (const HeroRaiseRow& row : HeroRaiseRowList()) {
        if (row.index == index) {
            grade = row.grade;
        }
    }
    NetCardInfo hero;
    hero.card_seq = seq;
    hero.card_index = static_cast<std::uint32_t>(index);
    hero.card_transcendence = static_cast<std::uint8_t>(transcendence);
    hero.card_exp =
        static_cast<std::uint32_t>(level > static_cast<int>(NConstantsCS::Restriction::MaxCardLevel)
                                       ? NDataManager::GetTranscendenceCardLevelExp(level, grade)
                                       : NDataManager::GetCardLevelExp(level, grade));
    hero.card_enhance_point = static_cast<std::uint32_t>(enhance) *
                              NCardData::EnhancePoint(static_cast<std::uint16_t>(grade), 1.0f);
    return hero;
}

// A record of hero row 1 (the grade-6 target) made fit for every potential and successor step: level 40,
// transcended 5, enhanced 5; its other fields stay.
inline void MakeRaiseTarget(NetCardInfo& hero) {
    const NetCardInfo fit = RaiseHeroRecord(hero.card_seq, heroraise::kTarget6, 40, 5, 5);
    hero.card_index = fit.card_index;
    hero.card_exp = fit.card_exp;
    hero.card_transcendence = fit.card_transcendence;
    hero.card_enhance_point = fit.card_enhance_point;
}

inline NetItemInfo PotentialItemRecord(std::uint64_t seq, int grade, std::uint32_t boundGroup,
                                       std::uint32_t count = 1) {
    NetItemInfo item =
        ItemRecord(seq, heroraise::kPotentialItemBase + static_cast<std::uint32_t>(grade), count);
    item.exclusive_card = boundGroup;
    return item;
}

// The successor gate lowered below the level cap for the length of a test: the data's 44 lies above the cap
// of 40, so that no hero could otherwise take a successor step.
class SuccessorGateLowered {
public:
    explicit SuccessorGateLowered(std::uint8_t level = 40) {
        NConstantsCS::CardSuccessorDefine::CARD_SUCCESSOR_NEED_LEVEL = level;
    }
    ~SuccessorGateLowered() {
        NConstantsCS::CardSuccessorDefine::CARD_SUCCESSOR_NEED_LEVEL =
            NConstantsCS::CardSuccessorDefine::kShippedSuccessorNeedLevel;
    }
    SuccessorGateLowered(const SuccessorGateLowered&) = delete;
    SuccessorGateLowered& operator=(const SuccessorGateLowered&) = delete;
};

}  // namespace testsupport
