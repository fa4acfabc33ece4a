/*
 * Follows a hero from the JSON of a login reply through the decoded server record and the client's
 * own record to the instance the game uses. The tests check what each conversion keeps, how the
 * level follows from experience, grade and transcendence, and what a hero without a card row
 * returns. They also check that copies can be changed without touching the original and that troop
 * placements are merged only for the same hero. Most of them use the fixture's card rows, where
 * card 100 + n has grade n.
 */
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "engine/codec/JsonCodec.h"
#include "tests/client/model/HeroFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using heroes::HeroFixture;

// A hero as the login reply carries it: placed in base troop 2 and the PvP troop, two skills, one item.
constexpr std::string_view kRecordedHero = R"({
  "user_seq": 70001, "card_seq": 900000000123, "card_index": 106, "card_exp": 214388,
  "card_enhance_point": 1218, "card_heir_point": 12, "card_heir_level": 300, "card_promotion": 1,
  "card_transcendence": 2, "card_guild_troop": 0, "card_guild_training": 1, "skill_enhance_active1": 2,
  "skill_enhance_active2": 0, "skill_enhance_ultimate": 1,
  "equip_items": [{"item_seq": 5550001, "item_index": 5001}],
  "card_troop_info": [{"troop_type": 1, "troop_no": 2, "troop_slot": 4},
                      {"troop_type": 2, "troop_no": 1, "troop_slot": 1}],
  "card_skill_info": [{"card_seq": 900000000123, "skill_index": 2001, "skill_level": 3},
                      {"card_seq": 900000000123, "skill_index": 2002, "skill_level": 1}],
  "userCardStateList": [], "road_trial_hp_rate": 80, "road_trial_mp_rate": 40, "road_trial_enter_day": 12,
  "costume_index": 0, "reg_date": "2026-12-01T00:00:00", "expire_date": "2026-12-31T00:00:00",
  "expire_type": 0, "is_lock": 1, "is_mercenary": 0, "potential_point": 0
})";

// A failed decode is reported with EXPECT because ASSERT returns without a value and cannot be
// used in a function that returns one. The test then goes on with whatever was decoded.
NetCardInfo Recorded() {
    NetCardInfo record;
    eng::CodecResult decoded = eng::JsonCodec::Decode(kRecordedHero, record);
    EXPECT_TRUE(decoded) << decoded.message;
    return record;
}

TEST(HeroRecordTest, ConvertsTheServerRecord) {
    NCardInfo info = NCardInfo::ConverToNCardInfo(Recorded());
    EXPECT_EQ(info.card_seq, 900000000123u);
    EXPECT_EQ(info.user_seq, 70001u);
    EXPECT_EQ(info.card_index, 106u);
    // Heir levels are byte-range: 300 keeps its low 8 bits.
    EXPECT_EQ(info.card_heir_level, 44u);
    ASSERT_TRUE(info.card_troop_info && info.card_skill_info && info.equip_items);
    EXPECT_EQ(info.GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2), 4);
    EXPECT_EQ(info.GetNetSkillInfo(2001)->skill_level, 3);
    EXPECT_EQ(info.equip_items->size(), 1u);

    // A null record gives an empty one, with its optional lists absent and not merely empty.
    NCardInfo empty = NCardInfo::ConverToNCardInfo(nullptr);
    EXPECT_EQ(empty.card_seq, 0u);
    EXPECT_FALSE(empty.card_troop_info || empty.card_skill_info || empty.equip_items);
    EXPECT_TRUE(empty.userCardStateList.empty());
}

TEST(HeroRecordTest, DeepCopyReplacesOnlyTheListsTheRecordCarries) {
    NCardInfo info = NCardInfo::ConverToNCardInfo(Recorded());
    NetCardInfo update;
    update.card_seq = 900000000123u;
    update.card_exp = 5;
    // The list is optional, so it has to be created before an entry can be added. It is the only
    // list this update carries.
    update.card_skill_info.emplace().push_back({900000000123u, 2003, 2});
    info.DeepCopy(update);
    EXPECT_EQ(info.card_exp, 5u);
    ASSERT_TRUE(info.card_troop_info);
    EXPECT_EQ(info.card_troop_info->size(), 2u);
    // The list is replaced as a whole, not merged by skill: 2001 is gone because the update named
    // only 2003. The two troop entries stay, as the update has no troop list.
    EXPECT_EQ(info.GetNetSkillInfo(2001), nullptr);
    EXPECT_NE(info.GetNetSkillInfo(2003), nullptr);
}

TEST_F(HeroFixture, BuiltFromTheRecordedReply) {
    NCardInstance hero(NCardInfo::ConverToNCardInfo(Recorded()));
    EXPECT_EQ(hero.Card_Seq(), 900000000123u);
    EXPECT_EQ(hero.CardGuid(), "900000000123");
    EXPECT_EQ(hero.m_CardGuid, "900000000123");
    EXPECT_EQ(hero.Owner_Guid(), "70001");
    EXPECT_EQ(hero.GetCardGrade(), 6);
    // 214388 is the grade-6 threshold of level 30.
    EXPECT_EQ(hero.Level(), 30);
    // 1218 points of a grade-6 hero are two steps of 609.
    EXPECT_EQ(hero.GetCardEnhance(), 2);
    // The cap is 30 plus 2 for each transcendence step: 30 + 2 * 2.
    EXPECT_EQ(hero.MaxLevel(), 34);
    EXPECT_TRUE(hero.IsLock());
    EXPECT_TRUE(hero.IsSendTraining());
    EXPECT_TRUE(hero.DirtyFlag);
    EXPECT_EQ(hero.GetTroopNo(TroopType::Troop_Base), NTroopsNo::TroopsNo_2);
    EXPECT_TRUE(hero.IsEquipDeck());
    EXPECT_FALSE(hero.IsEquipGateDeck());
}

TEST_F(HeroFixture, LevelFollowsTheCurveAndTranscendence) {
    struct Case {
        int grade;
        std::uint32_t exp;
        std::uint8_t transcendence;
        int level;
        int maxLevel;
    };
    // The cases sit on both sides of a threshold: 3 experience is level 1 and 4 is level 2. The
    // cap cuts the level as well: 243853 gives level 30 at transcendence 0, where the cap is 30,
    // and 31 at transcendence 1, where it is 32. A transcendence of 9 counts as 5, so the cap ends
    // at 40, and the largest 32-bit experience also stops there.
    const Case cases[] = {
        {3, 0, 0, 1, 30},
        {3, 3, 0, 1, 30},
        {3, 4, 0, 2, 30},
        {3, 16594, 0, 29, 30},
        {3, 16595, 0, 30, 30},
        {3, 50956, 5, 30, 40},
        {6, 243853, 0, 30, 30},
        {6, 243853, 1, 31, 32},
        {6, 660697, 3, 36, 36},
        {6, 660697, 9, 40, 40},
        {6, 0xFFFFFFFFu, 5, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "grade " << c.grade << " exp " << c.exp << " t " << +c.transcendence);
        NCardInstance hero = Hero(c.grade, 1, c.exp, c.transcendence);
        EXPECT_EQ(hero.Level(), c.level);
        EXPECT_EQ(hero.MaxLevel(), c.maxLevel);
        EXPECT_EQ(hero.IsPossibleLevelUp(), c.level < c.maxLevel);
    }
    // MaxLevel reaches 40 at transcendence 5, while this static function returns 30 for 5 and 40
    // for 6. The two cannot stand in for each other.
    EXPECT_EQ(NCardInstance::MaxLevelFromTranscendence(5), 30);
    EXPECT_EQ(NCardInstance::MaxLevelFromTranscendence(6), 40);
    EXPECT_EQ(NCardInstance::MaxLevelFromTranscendence(-1), 30);
}

TEST_F(HeroFixture, TheRecordLevelFollowsEveryChangeOfTheRecordWhateverLevelWasSet) {
    NCardInstance hero = Hero(6, 1, 0, 0);
    // Level 20 is set on the instance only; the record still holds 0 experience.
    hero.SetLevel(20);
    EXPECT_EQ(hero.RecordLevel(), 1) << "a level set apart from the record leaves the record's own";
    // Written straight into the record, as replies and screens do, without the setters.
    hero.BaseInfo().card_exp = 243853;
    EXPECT_EQ(hero.RecordLevel(), 30);
    // The same 243853 experience is now worth level 31, because the cap has moved from 30 to 32.
    hero.BaseInfo().card_transcendence = 1;
    EXPECT_EQ(hero.RecordLevel(), 31);
    const NCardInstance copy(hero);
    EXPECT_EQ(copy.RecordLevel(), 31);
    // Only this hero loses its row. The copy keeps its own reference to it and still reads 31.
    hero.SetCardData(nullptr);
    EXPECT_EQ(hero.RecordLevel(), 30) << "without a row the grade is 0: the cap, which it cannot pass";
    EXPECT_EQ(copy.RecordLevel(), 31);
}

TEST_F(HeroFixture, ExperienceSetterRaisesUnlockEffectsOnce) {
    NCardInstance hero = Hero(6, 1, 88893, 1);  // level 24
    ASSERT_EQ(hero.Level(), 24);
    EXPECT_FALSE(hero.IsRingUnLock());
    hero.SetCardExp(243853);  // level 31: both 25 and 30 crossed
    EXPECT_EQ(hero.Level(), 31);
    EXPECT_TRUE(hero.IsRingUnLock() && hero.IsNecklaceUnLock());
    EXPECT_TRUE(hero.m_IsRingUnLockEffect && hero.m_IsNecklaceUnLockEffect);

    // The setter raises these flags but does not lower them, so they are cleared by hand.
    // Otherwise a flag left from the first jump would look like a new one below.
    hero.m_IsRingUnLockEffect = false;
    hero.m_IsNecklaceUnLockEffect = false;
    hero.SetCardExp(311603);  // 31 to 32: nothing crossed
    EXPECT_FALSE(hero.m_IsRingUnLockEffect || hero.m_IsNecklaceUnLockEffect);

    hero.m_IsRingUnLockEffect = true;
    hero.SetCardExp(0);  // lowering never clears a pending effect
    EXPECT_EQ(hero.Level(), 1);
    EXPECT_TRUE(hero.m_IsRingUnLockEffect);
    EXPECT_EQ(hero.m_NetCardInfo.card_exp, 0u);
}

TEST_F(HeroFixture, UnknownCardIndexHasNoRowAndAPlaceholderLook) {
    for (int index : {9999, -5}) {
        SCOPED_TRACE(index);
        NCardInstance fromIndex(index);
        // The cast also keeps this a variable: NCardInfo(index) in its place would be read as a
        // parameter named index, and the line would declare a function.
        NCardInstance fromRecord(NCardInfo(static_cast<std::int32_t>(index)));
        for (const NCardInstance* hero : {&fromIndex, &fromRecord}) {
            // Not card 1's row (grade 5): no row at all.
            EXPECT_EQ(hero->CardData(), nullptr);
            EXPECT_EQ(hero->GetCardGrade(), 0);
            EXPECT_EQ(hero->GetCardName(), "");
            EXPECT_EQ(hero->GetModelPath(), "");
            EXPECT_EQ(hero->GetJobType(), NJobType::None);
            EXPECT_EQ(hero->GetAbilityData(), nullptr);
            eng::Color colour = hero->GetCardGradeColor();
            // A sum of 3 is plain white, with each channel at 1.
            EXPECT_EQ(colour.r + colour.g + colour.b, 3.0f);
            EXPECT_FALSE(hero->IsHighCard() || hero->IsMainCard());
        }
        // The message prints the index as an unsigned 32-bit number, so -5 is logged as
        // 4294967291.
        EXPECT_TRUE(
            Logged("not exist card : card index : " + std::to_string(static_cast<std::uint32_t>(index))));
    }
}

TEST_F(HeroFixture, GuidTextOtherThanADecimalSequenceIsNotFound) {
    NCardInstance hero = Hero(3, 42);
    // A lenient number parser would accept several of these, such as the leading blank or the
    // digits before the "a". The value 18446744073709551616 is one more than 64 bits can hold and
    // must be refused, not wrapped to 0. After a refusal the old sequence number 42 stays.
    for (std::string_view text : {"", "12a", "-1", " 7", "18446744073709551616", "0x10"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(hero.SetCardGuid(text));
        EXPECT_EQ(hero.Card_Seq(), 42u);
        EXPECT_EQ(hero.CardGuid(), "42");
    }
    EXPECT_TRUE(hero.SetCardGuid("18446744073709551615"));
    EXPECT_EQ(hero.Card_Seq(), 18446744073709551615u);
    EXPECT_EQ(NCardInstance("77").Card_Seq(), 77u);
}

TEST_F(HeroFixture, CopiesOwnTheirSkillsAndTroops) {
    NCardInstance hero(NCardInfo::ConverToNCardInfo(Recorded()));
    // These values are the opposite of what a copy should start with, which shows that copying
    // resets both flags. Level 12 differs from the 30 the record is worth, so it shows that a
    // level set by hand is carried over.
    hero.newCard = true;
    hero.DirtyFlag = false;
    hero.SetLevel(12);

    NCardInstance copy(hero);
    EXPECT_EQ(copy.Level(), 12);
    EXPECT_EQ(copy.GetCardEnhance(), hero.GetCardEnhance());
    EXPECT_EQ(copy.CardData(), hero.CardData());
    EXPECT_FALSE(copy.newCard);
    EXPECT_TRUE(copy.DirtyFlag);

    copy.m_NetCardInfo.SetSkillLevel(2001, 4);
    copy.m_NetCardInfo.RemoveNetSkillInfo(2002);
    copy.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 1);
    EXPECT_EQ(hero.m_NetCardInfo.GetNetSkillInfo(2001)->skill_level, 3);
    EXPECT_NE(hero.m_NetCardInfo.GetNetSkillInfo(2002), nullptr);
    EXPECT_EQ(hero.GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2), 4);

    NCardInstance assigned = Hero(1);
    // Assignment has to separate the lists just as the copy constructor does: setting the skill to
    // 2 here leaves the 4 in the source.
    assigned = copy;
    assigned.m_NetCardInfo.SetSkillLevel(2001, 2);
    EXPECT_EQ(copy.m_NetCardInfo.GetNetSkillInfo(2001)->skill_level, 4);
}

TEST_F(HeroFixture, MergesTroopPlacementsOfTheSameHero) {
    NCardInstance hero = Hero(3, 8);
    hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 1);

    NCardInfo incoming(std::uint32_t{103});
    incoming.card_seq = 8;
    incoming.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 4);
    incoming.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 2);
    // Writing to the optional list directly works only because the SetDeckSlotPos calls above have
    // created it. These two entries lack a troop type or a troop number.
    incoming.card_troop_info->push_back({TroopType::None, NTroopsNo::TroopsNo_1, 3});
    incoming.card_troop_info->push_back({TroopType::Troop_Raid, NTroopsNo::TroopsNo_None, 3});
    // Of the four incoming entries only the PvP one is added. Base troop 2 is already known and
    // keeps its slot 1 instead of taking 4, and the two incomplete entries are skipped.
    hero.UpdateTroopInfo(incoming);
    EXPECT_EQ(hero.GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2), 1);
    EXPECT_EQ(hero.GetDeckSlotPos(TroopType::Troop_Pvp), 2);
    EXPECT_EQ(hero.m_NetCardInfo.card_troop_info->size(), 2u);

    NCardInfo other = incoming;
    other.card_seq = 9;
    NCardInstance fresh = Hero(3, 8);
    fresh.UpdateTroopInfo(other);
    EXPECT_FALSE(fresh.m_NetCardInfo.Exist_Card_troop_info());
    // A hero without a troop list takes over the incoming one whole, including the two incomplete
    // entries that a merge leaves out, hence 4. The record with sequence number 9 before it was
    // ignored, since it belongs to another hero.
    fresh.UpdateTroopInfo(incoming);
    EXPECT_EQ(fresh.m_NetCardInfo.card_troop_info->size(), 4u);
}

TEST_F(HeroFixture, DeckMembershipCountsPlacedTroopsUpToArena) {
    struct Case {
        TroopType type;
        std::uint8_t slot;
        bool deck;
        bool gate;
    };
    for (const Case& c :
         {Case{TroopType::Troop_Base, 2, true, false}, Case{TroopType::Troop_Arena, 1, true, false},
          Case{TroopType::Troop_GuildGate, 3, false, true}, Case{TroopType::Troop_Pvp, 0, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        NCardInstance hero = Hero(2);
        hero.SetTroopNo(c.type, NTroopsNo::TroopsNo_1);
        // The slot is written into the entry that SetTroopNo has just created. Slot 0 means not
        // placed, so the PvP case counts for no deck although it has a troop number, and the guild
        // gate counts only as a gate deck.
        hero.m_NetCardInfo.FindCardTroopInfo(c.type)->troop_slot = c.slot;
        EXPECT_EQ(hero.IsEquipDeck(), c.deck);
        EXPECT_EQ(hero.IsEquipGateDeck(), c.gate);
    }
}

}  // namespace
