#include "client/base/NConfigManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/wire/NFormationLevel.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/model/HeroSeqs.h"
#include "tests/support/StandInServerTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::Seqs;
using Seq = std::vector<std::uint64_t>;

using namespace heroes::troops;

// Items and skills left out become empty lists, not absent ones. The difference matters because
// the optional fields separate "has none" from "not received yet".
NetCardInfo TroopHero(std::uint64_t seq, std::uint32_t index, std::vector<NetCardTroopInfo> troops,
                      std::vector<NetItemInfo> items = {}, std::vector<NetCardSkillInfo> skills = {}) {
    NetCardInfo hero(index);
    hero.card_seq = seq;
    hero.card_troop_info = std::move(troops);
    hero.equip_items = std::move(items);
    hero.card_skill_info = std::move(skills);
    return hero;
}

// The stand-in's account: base troop 1 holds 101 (also in the PvP troop, a ring and a skill), 102 (a
// necklace and a skill) and 104 (nothing worn); 103 stands in base troop 2.
std::vector<NetCardInfo> AccountHeroes() {
    // 103 and 104 share the card index 1003, so heroes have to be told apart by sequence number;
    // the index merely names their table row.
    return {
        TroopHero(101, 1001, {{Base, T1, 1}, {Pvp, T1, 2}}, {heroes::WornItem(901, 5001)}, {{0, 2001, 3}}),
        TroopHero(102, 1002, {{Base, T1, 2}}, {heroes::WornItem(902, 5003)}, {{0, 2002, 2}}),
        TroopHero(103, 1003, {{Base, NTroopsNo::TroopsNo_2, 1}}, {heroes::WornItem(903, 5001)}),
        TroopHero(104, 1003, {{Base, T1, 3}}),
    };
}

// A logged-in player of the stand-in with the hero, ring and necklace rows, every troop unrequested.
class TroopRequestTest : public testsupport::StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        NCardTroopInven::Clear();
        NConfigManager::SetLastDeck(1);
        MakeScreen();
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr);
        // Capturing starts before the first login, so that its messages are held too.
        m_Log = std::make_unique<eng::testing::LogCapture>();
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        data->m_SecurityData = m_Security;
        // Rows exist for indexes 1001 to 1003, which cover the whole account. A record with
        // another index, such as 4242, has no row and is not filed.
        std::vector<NCardData> cards(3);
        for (int i = 0; i < 3; ++i) {
            cards[static_cast<std::size_t>(i)].m_CardIndex = 1001 + i;
        }
        heroes::SetCardRows(*data, std::move(cards));
        heroes::SetRingAndNecklaceRows(*data);
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
        // The account must be in place before the login, because the login reply already files the
        // heroes of the troop in use.
        m_Server->SetHeroes("troops", AccountHeroes());
        m_Session->StartTask(m_Session->Process_UserLogin("troops"));
        ASSERT_TRUE(RunQueue());
        ASSERT_FALSE(m_Session->SessoinKey().empty());
        // The login filed the troop in use; each test starts from an empty collection and files what it
        // needs.
        NCardTroopInven::Clear();
    }
    // Logs in again for a test that has changed the account or the saved deck since SetUp. Wrap
    // the call in ASSERT_NO_FATAL_FAILURE, as a failed ASSERT returns from this helper alone.
    void Login() {
        m_Session->StartTask(m_Session->Process_UserLogin("troops"));
        ASSERT_TRUE(RunQueue());
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        m_Log.reset();
        StandInServerTest::TearDown();
    }
    // Null when the hero is not filed. Tests also compare the returned pointers to learn whether a
    // hero was kept or built anew.
    NTroopDic::CardPtr Filed(std::uint64_t seq) const {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }
    static std::vector<std::uint64_t> WornSeqs(const NCardInstance& hero) {
        std::vector<std::uint64_t> seqs;
        for (const auto& item : hero.EquipList()) {
            seqs.push_back(item->ItemSeq());
        }
        return seqs;
    }
    std::string LastPosted(const std::string& packet) const {
        std::string json;
        // Later matches overwrite earlier ones, so the last request with this name wins. If there
        // was none the result is empty, and a search for any expected text in it fails.
        for (const auto& request : m_Server->Requests()) {
            if (request.packet == packet) {
                json = request.json;
            }
        }
        return json;
    }

    NSession* m_Session = nullptr;
    NUserInstance* m_User = nullptr;
    std::unique_ptr<eng::testing::LogCapture> m_Log;
};

TEST_F(TroopRequestTest, EachTroopIsAskedForOnceUntilTheMarksAreCleared) {
    EXPECT_TRUE(NCardTroopInven::Request_TroopsInfo(Pvp));
    EXPECT_FALSE(NCardTroopInven::Request_TroopsInfo(Pvp));
    ASSERT_TRUE(RunQueue());
    EXPECT_NE(LastPosted("TroopsInfo").find(R"("troops_type":2,"troops_no":1)"), std::string::npos)
        << LastPosted("TroopsInfo");
    // The base troop in use is its own troop: troop 3 of the saved deck.
    NConfigManager::SetLastDeck(3);
    // The mark for base troop 1 would not stop this call, because the number is taken from the
    // saved deck at the moment of asking.
    EXPECT_TRUE(NCardTroopInven::Request_TroopsInfo(Base));
    EXPECT_FALSE(NCardTroopInven::GetDirty(Base, NTroopsNo::TroopsNo_3));
    ASSERT_TRUE(RunQueue());
    EXPECT_NE(LastPosted("TroopsInfo").find(R"("troops_type":1,"troops_no":3)"), std::string::npos);
    // Three calls made two posts: the repeated PvP request was stopped by its mark before anything
    // was queued.
    EXPECT_EQ(m_Server->PostCount("TroopsInfo"), 2u);

    NCardTroopInven::ClearDirty();
    EXPECT_TRUE(NCardTroopInven::Request_TroopsInfo(Pvp));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TroopsInfo"), 3u);
}

TEST_F(TroopRequestTest, TheLoginFillsTheAccountAndFilesTheBaseTroopInUse) {
    NetUserInfo info;
    info.gold = 1200000;
    info.ruby = 30;
    info.crystal = 12;
    m_Server->SetUserInfo("troops", info);
    // Must come before the login, which files the heroes of whichever base troop is in use at that
    // time.
    NConfigManager::SetLastDeck(2);
    ASSERT_NO_FATAL_FAILURE(Login());
    EXPECT_EQ(m_User->Gold(), 1200000);
    EXPECT_EQ(m_User->Ruby(), 30u);
    EXPECT_EQ(m_User->Crystal(), 12u);
    // Only base troop 2 came, without its worn items: the troop is not asked again, its details are.
    EXPECT_EQ(Seqs(NCardTroopInven::TroopDic().GetDeckCardList(Base, NTroopsNo::TroopsNo_2)), (Seq{103}));
    EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 1u);
    EXPECT_FALSE(NCardTroopInven::Request_TroopsInfo(Base));
    // The account does have ring 903 for this hero, so an empty list here means that the login
    // leaves worn items to the details request.
    EXPECT_TRUE(Filed(103)->EquipList().empty());
    EXPECT_TRUE(NCardTroopInven::Request_TroopsDetailInfo(Base));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(WornSeqs(*Filed(103)), (Seq{903}));
}

TEST_F(TroopRequestTest, TypesWithoutATroopOfTheirOwnAreRefusedAndLogged) {
    for (TroopType type : {TroopType::None, TroopType::Troop_Max, TroopType::Troop_GuildGate}) {
        // The log line is matched word for word, with the enumerator's name at its end, so
        // rewording the message means changing this text too.
        const std::string line =
            std::string("add implementation coding ( TroopsDetailInfo ). troop type is ") +
            std::string(eng::EnumToString(type));
        EXPECT_FALSE(NCardTroopInven::Request_TroopsInfo(type)) << line;
        EXPECT_TRUE(m_Log->Contains(eng::LogLevel::Error, line)) << line;
    }
    ASSERT_TRUE(RunQueue());
    // The queue is run before counting so that a packet queued despite the refusal would show up
    // here.
    EXPECT_EQ(m_Server->PostCount("TroopsInfo"), 0u);
}

TEST_F(TroopRequestTest, TroopHeroesThenTheirDetailsFromTheAccount) {
    ASSERT_TRUE(NCardTroopInven::Request_TroopsInfo(Base));
    ASSERT_TRUE(RunQueue());
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    EXPECT_EQ(Seqs(heroes.GetDeckCardList(Base, T1)), (Seq{101, 102, 104}));
    // Hero 101's record names both of its troops, so asking for the base troop also files it in
    // the PvP list, although PvP was not requested.
    EXPECT_EQ(Seqs(heroes.GetDeckCardList(Pvp, T1)), (Seq{101}));
    EXPECT_EQ(Filed(103), nullptr) << "a hero of another troop";
    ASSERT_TRUE(Filed(101) && Filed(102) && Filed(104));
    EXPECT_TRUE(Filed(101)->EquipList().empty());

    // A hero that has its details already keeps them; one whose own entries the reply lacks loses them.
    Filed(102)->DirtyFlag = false;
    // Skill 2009 exists on the client alone. The account lists no skills for 104, so the details
    // reply has to wipe it.
    Filed(104)->SetSkillInfo({{104, 2009, 4}});
    EXPECT_TRUE(NCardTroopInven::Request_TroopsDetailInfo(Base));
    ASSERT_TRUE(RunQueue());
    EXPECT_NE(LastPosted("TroopsDetailInfo").find(R"("troops_type":1,"troops_no":1)"), std::string::npos);

    const NCardInstance& first = *Filed(101);
    EXPECT_EQ(WornSeqs(first), (Seq{901}));
    ASSERT_TRUE(first.BaseInfo().card_skill_info);
    ASSERT_EQ(first.BaseInfo().card_skill_info->size(), 1u);
    EXPECT_EQ(first.GetSkillLevel(2001), 3);
    EXPECT_FALSE(first.DirtyFlag);
    // The account holds necklace 902 and skill 2002 for this hero. With its DirtyFlag false, the
    // details are left as they were, which here means without either.
    EXPECT_TRUE(WornSeqs(*Filed(102)).empty());
    // No value means that skills were not received for 102, whereas the empty list of 104 below
    // means that its details came and it has none.
    EXPECT_EQ(Filed(102)->BaseInfo().card_skill_info, std::nullopt);
    EXPECT_TRUE(Filed(104)->BaseInfo().card_skill_info->empty());
    EXPECT_FALSE(Filed(104)->DirtyFlag);

    // Every hero of the troop has its details now: nothing more is asked.
    EXPECT_FALSE(NCardTroopInven::Request_TroopsDetailInfo(Base));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TroopsDetailInfo"), 1u);
}

TEST_F(TroopRequestTest, DetailsAreAskedOnlyForATroopWithAHeroLackingThem) {
    EXPECT_FALSE(NCardTroopInven::Request_TroopsDetailInfo(Base)) << "an empty troop";
    NCardTroopInven::TroopDic().PlacementCard(TroopHero(101, 1001, {{Base, T1, 1}}));
    // The same hero is switched between the two states, so the flag alone accounts for the
    // different results. The base troop was not requested in this test either, which shows that
    // the details request does not wait for the troop's mark.
    Filed(101)->DirtyFlag = false;
    EXPECT_FALSE(NCardTroopInven::Request_TroopsDetailInfo(Base));
    Filed(101)->DirtyFlag = true;
    EXPECT_TRUE(NCardTroopInven::Request_TroopsDetailInfo(Base));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TroopsDetailInfo"), 1u);
}

// A recorded troop list: the held hero 101 with other values, a null entry, a hero without a table row
// and the new hero 105.
constexpr const char* kTroopReply = R"({"ret_code":0,"troop_card_list":[
 {"card_seq":101,"card_index":1001,"card_exp":999,"card_troop_info":[{"troop_type":2,"troop_no":1,"troop_slot":1}]},
 null,
 {"card_seq":106,"card_index":4242,"card_troop_info":[{"troop_type":2,"troop_no":1,"troop_slot":3}]},
 {"card_seq":105,"card_index":1002,"card_exp":77,"card_troop_info":[{"troop_type":2,"troop_no":1,"troop_slot":2}]}]})";

TEST_F(TroopRequestTest, TroopListKeepsHeldHeroesAndSkipsBadRecords) {
    NCardTroopInven::TroopDic().PlacementCard(TroopHero(101, 1001, {{Base, T1, 1}}));
    // Kept to show later that the very same object is still filed.
    NTroopDic::CardPtr held = Filed(101);
    held->SetCardExp(50);
    // The master hero shown apart from the collection, still lacking its details.
    m_User->MasterCardInst = std::make_shared<NCardInstance>(NCardInfo(TroopHero(105, 1002, {})));
    m_Server->SetReply("TroopsInfo", kTroopReply);
    ASSERT_TRUE(NCardTroopInven::Request_TroopsInfo(Pvp));
    ASSERT_TRUE(RunQueue());

    // A hero already held is skipped as a whole: it keeps its experience of 50 against the 999 in
    // the reply, and it is not added to the PvP list even though the reply puts it in slot 1
    // there.
    EXPECT_EQ(Filed(101), held);
    EXPECT_EQ(held->m_CardExp(), 50) << "the held hero keeps its own record";
    EXPECT_EQ(Seqs(NCardTroopInven::TroopDic().GetDeckCardList(Base, T1)), (Seq{101}));
    EXPECT_EQ(Seqs(NCardTroopInven::TroopDic().GetDeckCardList(Pvp, T1)), (Seq{105}));
    EXPECT_EQ(Filed(106), nullptr);
    EXPECT_TRUE(m_Log->Contains(eng::LogLevel::Error, "Process_TroopsInfo NetCardInfo is null"));
    EXPECT_TRUE(m_Log->Contains(eng::LogLevel::Error, "not exist card : card index : 4242"));
    // 105 comes last in the reply, after the null entry and the unknown index, so finding it shows
    // that a bad record does not end the loop.
    ASSERT_TRUE(Filed(105));
    // The separate master hero takes over the 77 from the reply but stays an object of its own, as
    // the next check confirms.
    EXPECT_EQ(m_User->MasterCardInst->m_CardExp(), 77);
    EXPECT_NE(m_User->MasterCardInst, Filed(105));
}

TEST_F(TroopRequestTest, TheHeroInventoryKeepsTroopHeroesAndMarksTheSpareOnesNew) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    // 101 stands in a troop and has its details; 104 and 102 stand in none as far as the client knows, 102
    // being the master hero; 103 is not filed yet.
    heroes.PlacementCard(std::vector<NetCardInfo>{TroopHero(101, 1001, {{Base, T1, 1}}),
                                                  TroopHero(104, 1003, {}), TroopHero(102, 1002, {})});
    NTroopDic::CardPtr troopHero = Filed(101);
    troopHero->DirtyFlag = false;
    NTroopDic::CardPtr spare = Filed(104);
    m_User->MasterCardInst = Filed(102);
    // The flag must be true beforehand, or its being false after the reply would prove nothing.
    ASSERT_TRUE(NCardTroopInven::DirtyFlag());
    m_Session->StartTask(m_Session->Process_CardInvenInfo());
    ASSERT_TRUE(RunQueue());

    EXPECT_FALSE(NCardTroopInven::DirtyFlag());
    EXPECT_EQ(heroes.Count(), 4u);
    // A hero that stands in a troop survives the reply as the same object, and so keeps the
    // details it already had.
    EXPECT_EQ(Filed(101), troopHero);
    EXPECT_FALSE(troopHero->DirtyFlag);
    ASSERT_TRUE(Filed(104));
    EXPECT_NE(Filed(104), spare) << "a spare hero is filed anew";
    EXPECT_TRUE(Filed(104)->DirtyFlag);
    // 102 and 104 were filed without a troop and get their places from the reply, in slots 2 and
    // 3.
    EXPECT_EQ(Seqs(heroes.GetDeckCardList(Base, T1)), (Seq{101, 102, 104}));
    EXPECT_EQ(Seqs(heroes.GetDeckCardList(Base, NTroopsNo::TroopsNo_2)), (Seq{103}));
    struct Mark {
        std::uint64_t seq;
        bool isNew;
    };
    // The mark depends on what the client held before, not on the account. 104 was a spare hero,
    // so it is marked new although the reply puts it in base troop 1. The master hero 102 was
    // spare too but is exempt, and 103, which was not filed at all, is not marked either.
    for (Mark mark : {Mark{101, false}, Mark{102, false}, Mark{103, false}, Mark{104, true}}) {
        ASSERT_TRUE(Filed(mark.seq)) << mark.seq;
        EXPECT_EQ(Filed(mark.seq)->newCard, mark.isNew) << mark.seq;
    }
}

TEST_F(TroopRequestTest, TheWholeHeroListRebuildsEveryHero) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    heroes.PlacementCard(
        std::vector<NetCardInfo>{TroopHero(101, 1001, {{Base, T1, 1}}), TroopHero(104, 1003, {})});
    NTroopDic::CardPtr before = Filed(101);
    before->DirtyFlag = false;
    // In contrast to the inventory reply, this one keeps no held hero: 101 comes back as a
    // different object that lacks its details again, although its flag had been false.
    m_Session->StartTask(m_Session->Process_CardAllList());
    ASSERT_TRUE(RunQueue());

    EXPECT_FALSE(NCardTroopInven::DirtyFlag());
    EXPECT_EQ(heroes.Count(), 4u);
    EXPECT_NE(Filed(101), before);
    EXPECT_EQ(Seqs(heroes.GetDeckCardList(Base, T1)), (Seq{101, 102, 104}));
    for (std::uint64_t seq : {101, 102, 103, 104}) {
        ASSERT_TRUE(Filed(seq)) << seq;
        EXPECT_FALSE(Filed(seq)->newCard) << seq;
        EXPECT_TRUE(Filed(seq)->DirtyFlag) << seq;
    }
}

TEST_F(TroopRequestTest, AFormationChangeIsStoredForTheTroopInUse) {
    struct Case {
        TroopType type;
        int lastDeck;
        const char* posted;
        NFormationType formation;
        // Names the byte in which each case must find its formation, so that one loop can check
        // different fields.
        std::uint8_t NetTroopsDisposition::*field;
    };
    const Case cases[] = {
        {Base, 3, R"("troop_type":1,"troops_no":3,"troops_fmt":4)", NFormationType::FormationType_14,
         &NetTroopsDisposition::formation_3},
        // Outside a league screen the league troop is asked with the saved deck's number.
        {Pvp, 3, R"("troop_type":2,"troops_no":3,"troops_fmt":2)", NFormationType::FormationType_23,
         &NetTroopsDisposition::formation_pvp},
        {Base, 1, R"("troop_type":1,"troops_no":1,"troops_fmt":3)", NFormationType::FormationType_41,
         &NetTroopsDisposition::formation_1},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty disposition, so that a value stored by the case before
        // cannot satisfy the check.
        NCardTroopInven::Organized(NetTroopsDisposition{});
        NConfigManager::SetLastDeck(c.lastDeck);
        m_Session->StartTask(m_Session->Process_TroopsFormationChange(c.formation, c.type));
        ASSERT_TRUE(RunQueue());
        EXPECT_NE(LastPosted("TroopsFormationChange").find(c.posted), std::string::npos)
            << LastPosted("TroopsFormationChange");
        ASSERT_TRUE(NCardTroopInven::TroopsDisposition());
        EXPECT_EQ((*NCardTroopInven::TroopsDisposition()).*c.field, static_cast<std::uint8_t>(c.formation))
            << c.posted;
        // For the PvP case the number is 3, yet the formation is still found, because that type
        // keeps a single formation whatever the troop number.
        EXPECT_EQ(NCardTroopInven::GetCampFormation(c.type, static_cast<NTroopsNo>(c.lastDeck), 0),
                  c.formation)
            << c.posted;
    }
}

TEST_F(TroopRequestTest, FormationLevelsReadFromTheirReplyRecord) {
    NFormationLevel levels;
    // 255 is the largest value of an unsigned byte; a field read as a signed byte would fail here.
    ASSERT_TRUE(eng::JsonCodec::Decode(
        R"({"Formation_32":4,"Formation_23":1,"Formation_41":255,"Formation_14":0})", levels));
    EXPECT_EQ(levels.Formation_32, 4);
    EXPECT_EQ(levels.Formation_23, 1);
    EXPECT_EQ(levels.Formation_41, 255);
    EXPECT_EQ(levels.Formation_14, 0);
}

}  // namespace

namespace {

TEST_F(TroopRequestTest, ABattleStartAsksTheMasterHerosOwnDetailsWhenItFightsOutsideTheTroop) {
    struct Case {
        const char* name;
        std::uint64_t master;
        bool dirty;
        bool asked;
    };
    // A request of its own needs both conditions: the master hero stands outside the troop and
    // lacks its details. 101 is lacking them too, but the request for its troop already covers it.
    const Case cases[] = {
        {"outside the troop, without details", 103, true, true},
        {"in the troop", 101, true, false},
        {"outside the troop, with details", 103, false, false},
    };
    NStageInstance* stage = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case files the heroes afresh, because the replies of the case before have filled in
        // details and changed flags.
        NCardTroopInven::Clear();
        for (const NetCardInfo& record : AccountHeroes()) {
            NetCardInfo bare = record;
            // Resetting the fields makes them absent, as for heroes whose details have not
            // arrived. Otherwise ring 903 would be there from the start and finding it later would
            // prove nothing.
            bare.equip_items.reset();
            bare.card_skill_info.reset();
            NCardTroopInven::TroopDic().TroopJoin(
                std::make_shared<NCardInstance>(NCardInfo::ConverToNCardInfo(bare)));
        }
        // The login's own copy of the master hero, apart from the collection's.
        auto master = std::make_shared<NCardInstance>(*Filed(c.master));
        // Set on the copy alone, so the collection's hero keeps its own flag and the choice is
        // seen to rest on the master hero's.
        master->DirtyFlag = c.dirty;
        m_User->MasterCardInst = master;
        // The server's counts run on through the loop, so each case compares with the count at its
        // start.
        const std::size_t before = m_Server->PostCount("CardDetailInfo");

        EXPECT_TRUE(stage->Request_InGameCardInfos(Base));
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("CardDetailInfo"), before + (c.asked ? 1u : 0u));
        EXPECT_GE(m_Server->PostCount("TroopsDetailInfo"), 1u)
            << "the troop's details are asked in every case";
        if (c.asked) {
            EXPECT_NE(LastPosted("CardDetailInfo").find(R"("card_seq":103)"), std::string::npos);
            // The details go to the hero in the collection, and the master hero pointer is then
            // moved to that object, leaving the separate copy behind.
            EXPECT_EQ(WornSeqs(*Filed(103)), (Seq{903}));
            EXPECT_FALSE(Filed(103)->DirtyFlag);
            EXPECT_EQ(m_User->MasterCardInst, Filed(103)) << "the master hero is the collection's now";
        } else {
            // Without a request of its own the master hero stays the separate copy, even for 101,
            // which is in the troop.
            EXPECT_EQ(m_User->MasterCardInst, master);
        }
    }
}

}  // namespace
