/*
 * Follows changes to a single hero into the objects around it: the account's library of known hero
 * kinds, the master hero and the shared collection. Experience gains and newly obtained heroes
 * update the library under different rules. A detail reply adds items and troop placements to a
 * hero and refiles it if that very object is in the collection. The collection is static state, so
 * each test has to start and end with it empty.
 */
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "tests/client/model/HeroFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace heroes::troops;

// The account (for the hero library and the master hero), the collection, and two items: 5001 a ring,
// 5003 a necklace.
class HeroDetailTest : public heroes::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        heroes::SetRingAndNecklaceRows(*m_Data);
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        NCardTroopInven::Clear();
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        HeroFixture::TearDown();
    }
    // A filed hero of grade 3 with the given troop entries.
    static std::shared_ptr<NCardInstance> Filed(std::uint64_t seq, std::vector<Entry> troops) {
        // The caller and the collection share this object, so later changes through the returned
        // pointer reach the filed hero.
        auto hero = heroes::Card(seq, 103, std::move(troops));
        NCardTroopInven::TroopDic().TroopJoin(hero);
        return hero;
    }
    // Compares addresses, so a copy with the same seq does not count as filed. The number must
    // belong to an existing list, because the pointer is used without a null check.
    static bool InList(NTroopsNo no, const NCardInstance* hero) {
        const NTroopDic::CardList* list = NCardTroopInven::TroopDic().GetTroopInfoList(no);
        return std::any_of(list->begin(), list->end(),
                           [hero](const auto& card) { return card.get() == hero; });
    }

    NUserInstance* m_User = nullptr;
};

TEST_F(HeroDetailTest, ReachingTheTopLevelMarksTheKnownHeroKind) {
    struct Case {
        const char* name;
        std::uint32_t fromExp;
        std::uint32_t toExp;
        bool known;
        bool marked;
    };
    // A grade-6 hero with one transcendence step: 88893 is level 24, 243853 level 31, 311603 level 32.
    const Case cases[] = {
        {"crossing 30 marks the kind", 88893, 243853, true, true},
        {"already past 30 leaves it", 243853, 311603, true, false},
        {"below 30 leaves it", 0, 88893, true, false},
        {"an unknown kind is not added", 88893, 243853, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new empty library for each case keeps an earlier mark from carrying over.
        m_User->ExistedCardData.emplace();
        if (c.known) {
            m_User->ExistedCardData->emplace(106u, NUserInstance::NCardLIbraryInfo{106, false});
        }
        NCardInstance hero = Hero(6, 1, c.fromExp, 1);
        hero.SetCardExp(static_cast<std::int32_t>(c.toExp));
        // A gain in experience may change an entry but must not create one.
        ASSERT_EQ(m_User->ExistedCardData->count(106u), c.known ? 1u : 0u);
        if (c.known) {
            EXPECT_EQ(m_User->ExistedCardData->at(106u).is_max_level, c.marked);
        }
    }
    // An empty optional means not loaded, which differs from a loaded library without entries.
    m_User->ExistedCardData.reset();
    Hero(6, 1, 88893, 1).SetCardExp(243853);
    EXPECT_FALSE(m_User->ExistedCardData.has_value()) << "a library not yet loaded stays unloaded";
}

TEST_F(HeroDetailTest, AnObtainedHeroAtTheTopLevelMarksItsKindForGood) {
    m_User->m_Dirty_ExistedCard = false;
    m_User->ExistedCardData.emplace();
    NCardInstance top = Hero(6, 1, 243853, 1);  // level 31
    // Unlike a gain in experience, obtaining a hero adds its kind when it is missing, and marks it
    // at once if the level is high enough.
    m_User->UpdateExistedCard(&top);
    ASSERT_EQ(m_User->ExistedCardData->count(106u), 1u);
    EXPECT_TRUE(m_User->ExistedCardData->at(106u).is_max_level);
    NCardInstance low = Hero(6, 2, 88893, 1);  // level 24 of the same kind
    m_User->UpdateExistedCard(&low);
    EXPECT_TRUE(m_User->ExistedCardData->at(106u).is_max_level);
    // With the old entry gone, the same low hero adds its kind unmarked. The mark above therefore
    // survived through the entry, not through this hero.
    m_User->ExistedCardData->clear();
    m_User->UpdateExistedCard(&low);
    EXPECT_FALSE(m_User->ExistedCardData->at(106u).is_max_level);
}

TEST_F(HeroDetailTest, MasterHeroIsAskedOfTheAccount) {
    NCardInstance hero = Hero(3, 77);
    EXPECT_FALSE(hero.IsMasterCard());
    // The master is another object of another grade, so the match rests on seq 77 alone. With no
    // master set the answer is false.
    m_User->MasterCardInst = std::make_shared<NCardInstance>(Hero(5, 77));
    EXPECT_TRUE(hero.IsMasterCard());
    EXPECT_FALSE(Hero(3, 78).IsMasterCard());
}

TEST_F(HeroDetailTest, DetailReplyWearsNewItemsAndRefilesTheHero) {
    std::shared_ptr<NCardInstance> hero = Filed(5, {});
    ASSERT_TRUE(hero->EquipItem(heroes::WornItem(11, 5001)));
    ASSERT_TRUE(InList(T0, hero.get()));

    NCardInfo reply(std::uint32_t{103});
    reply.card_seq = 5;
    // Item 11 is already worn, 5999 has no row and 13 is new, so of three items only one is added,
    // making two with the ring.
    reply.equip_items = NItemInfo::ConverToNItemInfoList(std::vector<NetItemInfo>{
        heroes::WornItem(11, 5001), heroes::WornItem(12, 5999), heroes::WornItem(13, 5003)});
    reply.card_troop_info = std::vector<Entry>{{Base, T2, 3}};
    hero->AppendNetCardInfo(reply);

    EXPECT_EQ(hero->EquipList().size(), 2u) << "a worn item and one without a row are skipped";
    EXPECT_NE(hero->FindEquipItem(13), nullptr);
    EXPECT_EQ(hero->GetDeckSlotPos(Base, T2), 3);
    EXPECT_TRUE(InList(T2, hero.get()));
    EXPECT_FALSE(InList(T0, hero.get())) << "a hero placed in a troop no longer stands in no troop";
    // Moving from list 0 to list 2 must neither lose nor duplicate the hero.
    EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 1u);
}

TEST_F(HeroDetailTest, DetailReplyAddsPlacementsAndKeepsTheOldOnes) {
    std::shared_ptr<NCardInstance> hero = Filed(6, {{Base, T1, 1}});
    NCardInfo reply(std::uint32_t{103});
    reply.card_seq = 6;
    // The first entry repeats a held placement with slot 4 instead of 1 and is ignored; the second
    // is new and adds list 3.
    reply.card_troop_info = std::vector<Entry>{{Base, T1, 4}, {Invade, T3, 2}};
    hero->AppendNetCardInfo(reply);
    EXPECT_EQ(hero->GetDeckSlotPos(Base, T1), 1) << "a placement already held keeps its slot";
    EXPECT_TRUE(InList(T1, hero.get()) && InList(T3, hero.get()));

    // A copy outside the collection takes the placements; the collection and its hero stay as they were.
    NCardInstance copy(*hero);
    reply.card_troop_info = std::vector<Entry>{{Base, T2, 5}};
    copy.AppendNetCardInfo(reply);
    EXPECT_EQ(copy.GetDeckSlotPos(Base, T2), 5);
    EXPECT_EQ(NCardTroopInven::TroopDic().TroopCount(T2), 0u);
    // Slot 0 means the hero has no place in that troop; the slots in use here start at 1.
    EXPECT_EQ(hero->GetDeckSlotPos(Base, T2), 0);

    // Without troop entries the reply only brings items.
    reply.card_troop_info.reset();
    reply.equip_items =
        NItemInfo::ConverToNItemInfoList(std::vector<NetItemInfo>{heroes::WornItem(21, 5001)});
    hero->AppendNetCardInfo(reply);
    EXPECT_NE(hero->FindEquipItem(21), nullptr);
    EXPECT_TRUE(InList(T1, hero.get()) && InList(T3, hero.get()));
}

}  // namespace
