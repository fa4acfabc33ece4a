/*
 * Checks how a hero instance fills its skill slots from its table row and keeps them in step with
 * the skill records in m_NetCardInfo. SetUp loads the rows, Skilled builds a hero from optional
 * records, and FilledSlots lists the occupied slots. A slot takes its level from the record of its
 * skill, and a skill without a record gets one at level 1. The potential slot differs: its level
 * comes from the hero's points and is not recorded.
 */
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "tests/client/model/HeroFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Heroes with skills: 301 has three base skills, a critical skill, two active skills and an ultimate; 302 is
// the row 301 turns into in battle (its own active skills 2101 and 2102); 303 has an ultimate but no active
// skills; 304 is grade 5 with a potential skill.
class HeroSkillTest : public heroes::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        NCardData full = Row(301, 4, 0);
        full.m_BaseSkillDataId0 = 2001;
        full.m_BaseSkillDataId1 = 2002;
        full.m_BaseSkillDataId2 = 2003;
        full.m_CriticalSkillDataId = 2004;
        full.m_ActiveSkillDataId0 = 2005;
        full.m_ActiveSkillDataId1 = 2006;
        full.m_UltimateSkillDataId = 2007;
        NCardData turned = Row(302, 4, 0);
        turned.m_ActiveSkillDataId0 = 2101;
        turned.m_ActiveSkillDataId1 = 2102;
        NCardData ultimateOnly = Row(303, 4, 0);
        ultimateOnly.m_UltimateSkillDataId = 2007;
        NCardData potential = Row(304, 5, 0);
        potential.m_PotentialSkillDataId = 2201;
        SetRows({full, turned, ultimateOnly, potential}, {});
        std::vector<NSkillData> skills;
        for (int index : {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2101, 2102, 2201}) {
            NSkillData skill;
            skill.m_SkillIndex = index;
            skills.push_back(skill);
        }
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, skills,
                                  &NSkillData::m_SkillIndex);
    }
    static NCardInstance Skilled(std::uint32_t index, std::vector<NCardSkillInfo> skills = {}) {
        NCardInfo info(index);
        info.card_seq = 77;
        // With no skills given, card_skill_info is left as NCardInfo's constructor made it instead
        // of being set to an empty list.
        if (!skills.empty()) {
            info.card_skill_info = std::move(skills);
        }
        return NCardInstance(info);
    }
    // Returns the positions in SkillInstList that hold an instance, in rising order, so that a
    // test compares the whole layout at once, gaps included.
    static std::vector<int> FilledSlots(const NCardInstance& hero) {
        std::vector<int> filled;
        for (std::size_t slot = 0; slot < hero.SkillInstList().size(); ++slot) {
            if (hero.SkillInstList()[slot]) {
                filled.push_back(static_cast<int>(slot));
            }
        }
        return filled;
    }
};

TEST_F(HeroSkillTest, SlotsFollowTheRowAndRecordMissingSkillsAtLevelOne) {
    NCardInstance hero = Skilled(301, {{77, 2005, 3}});
    // Row 301 names seven skills, so seven slots fill, while 0 and 7 to 9 stay empty.
    EXPECT_EQ(FilledSlots(hero), (std::vector<int>{1, 2, 3, 4, 5, 6, 10}));
    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Active1)->SkillLevel(), 3);
    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Base1)->SkillLevel(), 1);
    EXPECT_EQ(hero.GetSkillInst(2007)->m_SkillType, NSKillInstType::Skill_Ultimate);
    ASSERT_TRUE(hero.m_NetCardInfo.card_skill_info);
    // One record came in and six were added at level 1, one for each other filled slot.
    EXPECT_EQ(hero.m_NetCardInfo.card_skill_info->size(), 7u);
    EXPECT_EQ(hero.GetSkillLevel(2005), 3);
    // A skill the hero does not have reads as level 1, and Skill_Max yields null.
    EXPECT_EQ(hero.GetSkillLevel(9999), 1);
    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Max), nullptr);

    // An ultimate alone fills nothing: without an active skill in the row, slot 10 stays empty
    // too.
    EXPECT_EQ(FilledSlots(Skilled(303)), std::vector<int>{});
}

TEST_F(HeroSkillTest, TransformedHeroKeepsAndRecordsItsOwnActiveSkills) {
    // The hero (row 301) has a record for its first active skill but none for its second.
    NCardInstance hero = Skilled(301, {{77, 2005, 3}});
    // Construction already recorded 2006 at level 1, so that record has to go before a rebuild can
    // miss it.
    hero.m_NetCardInfo.RemoveNetSkillInfo(2006);
    // SetCardData replaces the hero's row, so its own row is held here for the rebuilds. They take
    // the active skills from row 302 but look their levels up by row 301's ids: the first slot
    // holds 2101 at level 3, the level recorded for 2005.
    std::shared_ptr<const NCardData> own = hero.CardData();
    hero.SetCardData(m_Data->FindCardData(302));
    hero.BuildSkillInstance(own.get());

    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Active1)->m_SkillData->m_SkillIndex, 2101);
    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Active1)->SkillLevel(), 3);
    // The missing level is recorded under the key it was looked up by, the hero's own skill, so the next
    // rebuild finds it instead of adding another record.
    EXPECT_NE(hero.m_NetCardInfo.GetNetSkillInfo(2006), nullptr);
    EXPECT_EQ(hero.m_NetCardInfo.GetNetSkillInfo(2102), nullptr);
    const std::size_t records = hero.m_NetCardInfo.card_skill_info->size();
    hero.BuildSkillInstance(own.get());
    EXPECT_EQ(hero.m_NetCardInfo.card_skill_info->size(), records);
}

TEST_F(HeroSkillTest, PotentialSlotTakesThePotentialLevel) {
    // 10000 points at 5000 a level give 2. 100000 points would give 20 and are held at 3. Without
    // points the slot stays empty.
    struct Case {
        std::uint8_t transcendence;
        std::uint32_t points;
        int slotLevel;  // 0: no slot
    };
    // Grade 5: 5000 points a level, at most 3 levels.
    for (const Case& c : {Case{0, 0, 0}, Case{2, 10000, 2}, Case{5, 100000, 3}}) {
        SCOPED_TRACE(c.points);
        NCardInfo info(std::uint32_t{304});
        info.card_transcendence = c.transcendence;
        info.potential_point = c.points;
        NCardInstance hero(info);
        std::shared_ptr<NSkillInstance> slot = hero.GetSkillInst(NSKillInstType::Skill_Potential);
        EXPECT_EQ(slot ? slot->SkillLevel() : 0, c.slotLevel);
        EXPECT_EQ(hero.m_NetCardInfo.GetNetSkillInfo(2201), nullptr);
    }
}

TEST_F(HeroSkillTest, SlotLevelsAndRemovalReachTheRecord) {
    NCardInstance hero = Skilled(301);
    hero.SetSkillLevel(NSKillInstType::Skill_Active2, 9);
    // The two levels part here: the instance is held at 4, while the record keeps the 9 that was
    // set.
    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Active2)->SkillLevel(), 4);
    EXPECT_EQ(hero.GetSkillLevel(2006), 9);

    hero.RemoveSkillInstance(NSKillInstType::Skill_Ultimate);
    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Ultimate), nullptr);
    EXPECT_EQ(hero.m_NetCardInfo.GetNetSkillInfo(2007), nullptr);
    // Removing from an emptied slot, or with Skill_Max, must be harmless.
    hero.RemoveSkillInstance(NSKillInstType::Skill_Ultimate);
    hero.RemoveSkillInstance(NSKillInstType::Skill_Max);

    // New skill info rebuilds the slots from the row, so the ultimate removed above comes back, at
    // level 1 because the list has no record for it.
    hero.SetSkillInfo({{77, 2001, 2}});
    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Base1)->SkillLevel(), 2);
    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Ultimate)->SkillLevel(), 1);
}

TEST_F(HeroSkillTest, CopiesHaveTheirOwnSkillInstances) {
    NCardInstance hero = Skilled(301, {{77, 2005, 2}});
    NCardInstance copy(hero);
    // GetSkillInst returns a shared_ptr, so a memberwise copy would share the instances and the
    // changes below would reach the original hero.
    EXPECT_NE(copy.GetSkillInst(NSKillInstType::Skill_Active1),
              hero.GetSkillInst(NSKillInstType::Skill_Active1));
    copy.SetSkillLevel(NSKillInstType::Skill_Active1, 4);
    copy.RemoveSkillInstance(NSKillInstType::Skill_Base1);
    EXPECT_EQ(hero.GetSkillInst(NSKillInstType::Skill_Active1)->SkillLevel(), 2);
    EXPECT_EQ(hero.GetSkillLevel(2005), 2);
    EXPECT_NE(hero.GetSkillInst(NSKillInstType::Skill_Base1), nullptr);
    EXPECT_NE(hero.m_NetCardInfo.GetNetSkillInfo(2001), nullptr);
}

}  // namespace
