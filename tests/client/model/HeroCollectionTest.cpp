/*
 * Exercises the hero collection, which files shared hero objects into lists 0 to 4 according to
 * their troop entries, list 0 holding those without an entry. Heroes enter singly through
 * TroopJoin or from server records through PlacementCard, and one hero may stand in several lists
 * at once. Queries therefore have to drop repeats, or filter by troop type and slot, and the tests
 * pin down which of them do. Grade and group queries also need the card table, so they run on a
 * fixture of their own.
 */
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NTroopDic.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetLobbyInfo.h"
#include "engine/core/SceneObject.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/model/HeroSeqs.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using modeltest::Seqs;

using namespace heroes::troops;
using heroes::Card;
using heroes::Record;

TEST(HeroCollection, FilesHeroesUnderEveryTroopNumberOnce) {
    struct Case {
        const char* name;
        std::initializer_list<Entry> troops;
        std::vector<std::size_t> counts;  // lists 0..4
    };
    // A hero goes by troop number alone, so a base and a pvp entry for troop 1 give one place in
    // list 1. An entry with a number outside the lists does not send the hero back to list 0: it
    // is not filed at all.
    const Case cases[] = {
        {"no troop", {}, {1, 0, 0, 0, 0}},
        {"base 2 and pvp 1", {{Base, T2, 1}, {Pvp, T1, 3}}, {0, 1, 1, 0, 0}},
        {"base 1 and pvp 1 share list 1", {{Base, T1, 1}, {Pvp, T1, 2}}, {0, 1, 0, 0, 0}},
        {"troop 4", {{Base, T4, 1}}, {0, 0, 0, 0, 1}},
        {"number 7 is filed nowhere", {{Base, static_cast<NTroopsNo>(7), 1}}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NTroopDic dic;
        auto hero = Card(10, 1001, c.troops);
        // Joining the same object again, or another object with the same seq, must leave the
        // counts unchanged.
        dic.TroopJoin(hero);
        dic.TroopJoin(hero);
        dic.TroopJoin(Card(10, 1001, c.troops));
        for (int list = 0; list < 5; ++list) {
            EXPECT_EQ(dic.TroopCount(static_cast<NTroopsNo>(list)), c.counts[static_cast<std::size_t>(list)]);
        }
    }
}

TEST(HeroCollection, DeckQueriesNeedFilingAndSlot) {
    NTroopDic dic;
    dic.TroopJoin(Card(1, 1001, {{Base, T2, 1}, {Pvp, T1, 3}}));
    dic.TroopJoin(Card(2, 1002, {{Base, T1, 3}}));
    dic.TroopJoin(Card(3, 1003, {{Base, T1, 1}, {Base, T2, 2}}));
    dic.TroopJoin(Card(4, 1011, {{Base, T4, 1}}));
    dic.TroopJoin(Card(5, 1001));

    // Slot order, whatever the order of filing.
    EXPECT_EQ(Seqs(dic.GetDeckCardList(Base, T1)), (std::vector<std::uint64_t>{3, 2}));
    // List 1 also holds heroes 2 and 3 through their base entries, so the query has to check the
    // troop type as well as the list.
    EXPECT_EQ(Seqs(dic.GetDeckCardList(Pvp, T1)), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(Seqs(dic.GetDeckCardList(Base, T2)), (std::vector<std::uint64_t>{1, 3}));
    // Troops 1 to 3 only; hero 3 stands in two of them.
    EXPECT_EQ(Seqs(dic.GetDeckCardList(Base)), (std::vector<std::uint64_t>{3, 2, 1, 3}));
    // Troop heroes once each, then the free ones; troop 4 only is left out.
    EXPECT_EQ(Seqs(dic.GetDeckCardList()), (std::vector<std::uint64_t>{1, 2, 3, 5}));
    // Heroes 1, 2 and 3 count once each. Hero 4, in troop 4 only, and the free hero 5 appear just
    // in the full count of 5.
    EXPECT_EQ(dic.TroopTotalCount(), 3u);
    EXPECT_EQ(dic.Count(), 5u);

    EXPECT_EQ(dic.FindCardInst(Base, T1, 3)->CardSeq(), 2u);
    // A free slot gives null, as does a troop number past the last list.
    EXPECT_EQ(dic.FindCardInst(Base, T1, 2), nullptr);
    EXPECT_EQ(dic.FindCardInst(Base, NTroopsNo::TroopsNo_Max, 1), nullptr);
    EXPECT_FALSE(dic.EmptyTroop(Base));
    EXPECT_TRUE(dic.EmptyTroop(TroopType::Troop_Raid));
    // For a number without a list, Empty answers false while TroopCount answers 0, so a false from
    // Empty does not prove that a hero is there.
    EXPECT_FALSE(dic.Empty(NTroopsNo::TroopsNo_Max));
    EXPECT_EQ(dic.TroopCount(NTroopsNo::TroopsNo_Max), 0u);
}

TEST(HeroCollection, LookupsBySeqTextAndIndex) {
    NTroopDic dic;
    // Seq 0 is a real hero here, which shows where a lookup falls back to 0 instead of failing.
    dic.TroopJoin(Card(0, 1001));
    dic.TroopJoin(Card(7, 1002, {{Base, T2, 1}}));
    dic.TroopJoin(Card(8, 1002, {{Base, T1, 1}}));

    EXPECT_EQ(dic.FindCardInst(std::string_view("7"))->CardSeq(), 7u);
    // The whole text must be an unsigned number that fits 64 bits. Trailing blanks, signs and
    // overflow give null instead of a partly read seq.
    for (const char* bad : {"", "x7", "7 ", "-1", "99999999999999999999"}) {
        EXPECT_EQ(dic.FindCardInst(std::string_view(bad)), nullptr) << bad;
    }
    EXPECT_EQ(dic.FindCardInst(T0, std::uint64_t{0})->CardSeq(), 0u);
    // Hero 7 exists but stands in troop 2; a lookup with a troop number does not search the other
    // lists.
    EXPECT_EQ(dic.FindCardInst(T1, std::uint64_t{7}), nullptr);
    EXPECT_EQ(dic.FindCardInst(T0, std::string_view("x"))->CardSeq(), 0u);  // no number reads as 0
    EXPECT_EQ(dic.FindCardInst(T2, std::string_view("7"))->CardSeq(), 7u);
    // Search order is list 0 to 4: seq 8 (list 1) before seq 7 (list 2).
    EXPECT_EQ(dic.FindCardInst(1002)->CardSeq(), 8u);
    // A plain integer searches by card index, which several heroes may share, whereas the
    // std::uint64_t overloads search by seq.
    EXPECT_EQ(Seqs(dic.FindCardInstList(1002)), (std::vector<std::uint64_t>{8, 7}));
    EXPECT_TRUE(dic.FindCardInstList(4242).empty());
}

TEST(HeroCollection, WithdrawRemovesTheObjectFromItsLists) {
    NTroopDic dic;
    auto hero = Card(1, 1001, {{Base, T1, 1}, {Base, T2, 1}});
    dic.TroopJoin(hero);
    // With a troop number the hero leaves that list only and keeps its place in list 1.
    dic.Withdraw(hero.get(), T2);
    EXPECT_TRUE(dic.Empty(T2));
    EXPECT_EQ(dic.TroopCount(T1), 1u);
    // A second object with the same seq is not the filed hero.
    auto twin = Card(1, 1001, {{Base, T1, 1}});
    // Joining compares seqs, but withdrawing by pointer compares objects, so the twin removes
    // nothing.
    dic.Withdraw(twin.get());
    EXPECT_EQ(dic.TroopCount(T1), 1u);
    dic.Withdraw(std::string_view("1"));
    EXPECT_TRUE(dic.Empty());
    EXPECT_EQ(dic.Count(), 0u);
    // Null is accepted and ignored.
    dic.Withdraw(nullptr);
}

TEST(HeroCollection, PlacementTakesRecordsOnlyWhileDetailsAreMissing) {
    NTroopDic dic;
    dic.PlacementCard(std::vector<NetCardInfo>{Record(1, 1001), Record(2, 1002, {{Base, T1, 2}})});
    auto first = dic.FindCardInst(std::uint64_t{1});
    ASSERT_NE(first, nullptr);

    // Still dirty: the fresh record replaces the old one, the hero's derived values follow it, and the hero
    // is refiled under its troop.
    NetCardInfo fresh = Record(1, 1001, {{Base, T2, 4}});
    fresh.expire_type = NItemExpireType::PeriodEnable;
    fresh.reg_date = *eng::DateTime::FromParts(2031, 1, 1, 0, 0, 0);
    fresh.expire_date = *eng::DateTime::FromParts(2031, 1, 2, 0, 0, 0);
    dic.PlacementCard(fresh);
    // The record is replaced inside the existing object, so pointers handed out earlier still
    // refer to the filed hero.
    EXPECT_EQ(dic.FindCardInst(std::uint64_t{1}), first);
    // From 1 to 2 January is one day, 86400 seconds, which shows the period was worked out again
    // from the new dates.
    EXPECT_EQ(first->GetPeriodTotalTimeSeconds(), 86400.0);
    EXPECT_TRUE(dic.Empty(T0));
    EXPECT_EQ(Seqs(dic.GetDeckCardList(Base, T2)), (std::vector<std::uint64_t>{1}));

    // Details came: the hero keeps its record.
    dic.SetDirtyFlag(true);
    EXPECT_FALSE(first->DirtyFlag);
    NetCardInfo later = Record(1, 1001, {{Base, T2, 4}});
    later.card_exp = 999;
    dic.PlacementCard(later);
    EXPECT_EQ(first->m_NetCardInfo.card_exp, 0u);
    EXPECT_EQ(dic.Count(), 2u);
}

TEST(HeroCollection, LobbySnapshotHeroesJoinWithoutTroops) {
    NTroopDic dic;
    dic.TroopJoin(Card(1, 1001, {{Base, T1, 1}}));
    NetLobbyInfo lobby;
    // Both records carry troop entries, yet neither is used: hero 1 keeps troop 1 and hero 2 goes
    // to list 0.
    lobby.LobbyCardList = {Record(1, 1001, {{Base, T2, 2}}), Record(2, 1003, {{Base, T1, 3}})};
    dic.PlacementCard(lobby);
    // The known hero is left alone; the new one stands in no troop and keeps only index and seq.
    EXPECT_EQ(Seqs(dic.GetDeckCardList(Base, T1)), (std::vector<std::uint64_t>{1}));
    ASSERT_EQ(dic.TroopCount(T0), 1u);
    EXPECT_EQ(dic.GetCardInstAt(T0, 0)->CardIndex(), 1003u);
    EXPECT_FALSE(dic.GetCardInstAt(T0, 0)->m_NetCardInfo.Exist_Card_troop_info());
}

TEST(HeroCollection, FlagClearingReachesEveryHero) {
    NTroopDic dic;
    auto hero = Card(1, 1001, {{Base, T1, 1}});
    hero->newCard = true;
    hero->m_NetCardInfo.card_guild_troop = 1;
    hero->m_NetCardInfo.card_guild_training = 1;
    // The collection shares this object, so the flags it clears can be read through hero
    // afterwards.
    dic.TroopJoin(hero);
    EXPECT_TRUE(dic.IsNewCardInTroopInven());
    dic.ClearCardFlag(NTroopFlagClear::NewMark);
    EXPECT_FALSE(dic.IsNewCardInTroopInven());
    // Each kind of clearing touches its own flags: NewMark leaves the guild flags alone, SendGuild
    // resets both of them.
    EXPECT_EQ(hero->m_NetCardInfo.card_guild_troop, 1);
    dic.ClearCardFlag(NTroopFlagClear::SendGuild);
    EXPECT_EQ(hero->m_NetCardInfo.card_guild_troop, 0);
    EXPECT_EQ(hero->m_NetCardInfo.card_guild_training, 0);
}

// Grade and card group are looked up in the card table by card index, so the rows must be loaded
// before a query runs.
class HeroCollectionTableTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        heroes::SetCardRows(*m_Data, heroes::GroupedRows());
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(HeroCollectionTableTest, GradeSixHeroesCountOnceHoweverManyTroopsTheyStandIn) {
    NTroopDic dic;
    // Three entries put this hero in lists 1 and 2, so adding up the lists would count it twice.
    dic.TroopJoin(Card(1, 1001, {{Base, T1, 1}, {Base, T2, 1}, {Pvp, T1, 1}}));
    dic.TroopJoin(Card(2, 1003));
    dic.TroopJoin(Card(3, 1002, {{Base, T1, 2}}));
    EXPECT_EQ(dic.Have6GradeCard(), 2);
}

TEST_F(HeroCollectionTableTest, GroupQueries) {
    NTroopDic dic;
    dic.TroopJoin(Card(1, 1003));
    dic.TroopJoin(Card(2, 1001, {{Base, T1, 1}, {Base, T2, 1}}));
    dic.TroopJoin(Card(3, 1002, {{Pvp, T1, 1}}));
    // The single lookup starts at list 0 and meets the free hero 1 first. The list query puts
    // troop heroes before free ones and names hero 2 once, though it stands in two lists.
    EXPECT_EQ(dic.FindCardInstByGroup(40)->CardSeq(), 1u);
    EXPECT_EQ(Seqs(dic.GetDeckCardListByCardGroup(40)), (std::vector<std::uint64_t>{2, 1}));
    EXPECT_TRUE(dic.ExistCardGroup(T1, 41));
    // Hero 3 is in list 1 through its pvp entry only, so the answer depends on whether a troop
    // type is given.
    EXPECT_FALSE(dic.ExistCardGroup(Base, T1, 41));
    EXPECT_TRUE(dic.ExistCardGroup(Pvp, T1, 41));
}

}  // namespace
