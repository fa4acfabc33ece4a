/*
 * Exercises the client's static troop state in two stages: first through direct calls to
 * NCardTroopInven with no login, then by sending recorded login replies through a real NSession
 * and checking where the data lands. TroopInventoryTest clears the inventory and sets the saved
 * deck to 1 before a test; TroopLoginTest builds on it with the screen, data, user and game server
 * that a login needs. Inventory, saved deck and packet queue are static and outlive a test, so
 * expectations about unrequested troops rest on that clearing. Heroes are compared as sequence
 * numbers in slot order.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/NGameManager.h"
#include "client/data/NDataManager.h"
#include "client/heroes/NHeroManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/GameServer.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/model/HeroSeqs.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// A deck screen of any troop type.
class DeckScreen : public NHeroManager {
    ENG_CLASS(DeckScreen, NHeroManager)
public:
    // Changed by a test while the screen is live; the next call to SelectedTroopsNo has to see the
    // new value.
    TroopType m_Type = TroopType::Troop_Base;
    TroopType GetTroopType() const override { return m_Type; }
};

ENG_OPERATIONS(DeckScreen)

namespace {

using modeltest::Seqs;

using namespace heroes::troops;

class TroopInventoryTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Heroes, request marks and formations sit in static storage, so without this a test would
        // start with whatever ran before it.
        NCardTroopInven::Clear();
        // The saved deck belongs to the config and not to the inventory, so it is set on its own.
        // Tests that treat T1 as the base troop in use depend on this value.
        NConfigManager::SetLastDeck(1);
    }
    void TearDown() override {
        // Drops the filed heroes while everything the base fixture set up still exists.
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }
};

TEST_F(TroopInventoryTest, RequestMarksPerTypeAndNumber) {
    // GetDirty is true while a troop still has to be asked for, and SetDirty makes it false. Read
    // the pair as "needs a request" and "has been requested".
    EXPECT_TRUE(NCardTroopInven::GetDirty(Base, T1));
    NCardTroopInven::SetDirty(Base, NTroopsNo::TroopsNo_None);
    EXPECT_FALSE(NCardTroopInven::GetDirty(Base, T1)) << "no troop counts as troop 1";
    EXPECT_TRUE(NCardTroopInven::GetDirty(Base, T2));
    EXPECT_TRUE(NCardTroopInven::GetDirty(TroopType::Troop_Pvp, T1));

    // Types without marks and numbers without flags always read as unrequested and are never marked.
    NCardTroopInven::SetDirty(TroopType::Troop_GuildGate, T1);
    EXPECT_TRUE(NCardTroopInven::GetDirty(TroopType::Troop_GuildGate, T1));
    NCardTroopInven::SetDirty(Base, NTroopsNo::TroopsNo_Max);
    EXPECT_TRUE(NCardTroopInven::GetDirty(Base, NTroopsNo::TroopsNo_Max));

    // DirtyFlag is a separate flag beside the marks per troop, and ClearDirty has to put both
    // back: the mark of base troop 1 set above and the flag set false here.
    NCardTroopInven::SetDirtyFlag(false);
    NCardTroopInven::ClearDirty();
    EXPECT_TRUE(NCardTroopInven::GetDirty(Base, T1));
    EXPECT_TRUE(NCardTroopInven::DirtyFlag());
}

// Without a session a troop is still marked as asked, and nothing is sent.
TEST_F(TroopInventoryTest, TroopRequestsWithoutASessionMarkButSendNothing) {
    ASSERT_EQ(NSession::Existing(), nullptr);
    // The result says that the troop was not yet marked, not that a packet left: true on the first
    // call, false on the second, with no session in either case.
    EXPECT_TRUE(NCardTroopInven::Request_TroopsInfo(TroopType::Troop_Raid));
    EXPECT_FALSE(NCardTroopInven::GetDirty(TroopType::Troop_Raid, T1));
    EXPECT_FALSE(NCardTroopInven::Request_TroopsInfo(TroopType::Troop_Raid));
    // A hero is filed first so that the refusal below is not simply the one an empty troop gets.
    NCardTroopInven::TroopDic().PlacementCard(heroes::Record(101, 1001, {{Base, T1, 1}}));
    EXPECT_FALSE(NCardTroopInven::Request_TroopsDetailInfo(Base));
    EXPECT_EQ(NSession::PendingCount(), 0u);
    // Asking must not create a session as a side effect.
    EXPECT_EQ(NSession::Existing(), nullptr);
}

TEST_F(TroopInventoryTest, LastDeckIsSavedClampedAndRead) {
    struct Case {
        int saved;
        int read;
    };
    // Deck numbers are held to the range 1 to 4: 9 comes back as 4, and both 0 and -2 come back as
    // 1. The config and the inventory must agree on the result.
    for (const Case& c : {Case{3, 3}, Case{9, 4}, Case{0, 1}, Case{-2, 1}}) {
        NCardTroopInven::SetSelectedTroopsNo(c.saved);
        EXPECT_EQ(NConfigManager::LastDeck(), c.read) << c.saved;
        EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), c.read) << c.saved;
    }
    NConfigManager::SetLastGuildGate(7);
    EXPECT_EQ(NConfigManager::LastGuildGate(), 4);
}

TEST_F(TroopInventoryTest, SelectedTroopFollowsTheScreenAndTheBattle) {
    // Deck 3 differs from the 1 expected for Raid and Arena, so a type that took the wrong source
    // would show. Invade and Base follow the saved deck.
    NCardTroopInven::SetSelectedTroopsNo(3);
    auto* screen = MakeScreen<DeckScreen>();
    struct TypeCase {
        TroopType type;
        int no;
    };
    for (const TypeCase& c : {TypeCase{TroopType::Troop_Raid, 1}, TypeCase{TroopType::Troop_Invade, 3},
                              TypeCase{TroopType::Troop_Arena, 1}, TypeCase{Base, 3}}) {
        screen->m_Type = c.type;
        EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), c.no) << eng::EnumToString(c.type);
    }
    // The screen has to be gone at once, because the second half checks the number taken from the
    // battle mode when no screen is up. The assertion below confirms that no instance is left.
    eng::World::DestroyImmediate(screen);
    ASSERT_FALSE(NHeroManager::sm_Instance);

    eng::SceneObject::Create("Game")->AddComponent<NGameManager>();
    struct ModeCase {
        NGameMode mode;
        int no;
    };
    // Same split as for the screens: Adventure uses the saved deck 3, while Challenge and
    // RoadTrial use troop 1.
    for (const ModeCase& c : {ModeCase{NGameMode::Challenge, 1}, ModeCase{NGameMode::Adventure, 3},
                              ModeCase{NGameMode::RoadTrial, 1}}) {
        testsupport::SetTriedMode(c.mode);
        EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), c.no) << eng::EnumToString(c.mode);
    }
}

TEST_F(TroopInventoryTest, FormationsPerMode) {
    EXPECT_EQ(NCardTroopInven::GetCampFormation(Base, T1, 0), NFormationType::FormationType_32)
        << "no disposition yet";
    // Each byte holds the numeric value of an NFormationType: 2 is FormationType_23, 3 is
    // FormationType_41 and 4 is FormationType_14. The 0 and the 9 are there to show the fallback
    // to FormationType_32.
    NetTroopsDisposition troops;
    troops.formation_1 = 2;
    troops.formation_2 = 3;
    troops.formation_3 = 0;
    troops.formation_pvp = 4;
    troops.formation_invade_2 = 3;
    troops.formation_arena = 9;
    NCardTroopInven::Organized(troops);

    struct Case {
        TroopType type;
        NTroopsNo no;
        NFormationType formation;
    };
    // The field is picked by type and number together: Invade with T2 reads formation_invade_2,
    // whose 3 gives FormationType_41. Types with no field set here, GuildGate and None, fall back
    // to FormationType_32.
    const Case cases[] = {
        {Base, T1, NFormationType::FormationType_23},
        {Base, T2, NFormationType::FormationType_41},
        {Base, T3, NFormationType::FormationType_32},                     // stored 0
        {Base, NTroopsNo::TroopsNo_4, NFormationType::FormationType_23},  // troop 1's
        {TroopType::Troop_Pvp, T1, NFormationType::FormationType_14},
        {TroopType::Troop_Invade, T2, NFormationType::FormationType_41},
        {TroopType::Troop_Arena, T1, NFormationType::FormationType_32},  // unreadable byte
        {TroopType::Troop_GuildGate, T1, NFormationType::FormationType_32},
        {TroopType::None, T1, NFormationType::FormationType_32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NCardTroopInven::GetCampFormation(c.type, c.no, 0), c.formation)
            << eng::EnumToString(c.type) << " " << eng::EnumToString(c.no);
    }

    // Reading troop 4 borrows troop 1's formation, but writing must not follow the same fallback:
    // it would turn formation_1 from 2 into 4.
    NCardTroopInven::SetCampFormation(Base, NTroopsNo::TroopsNo_4, NFormationType::FormationType_14);
    EXPECT_EQ(NCardTroopInven::TroopsDisposition()->formation_1, 2) << "troop 4 has no formation of its own";
    NCardTroopInven::SetCampFormation(TroopType::Troop_Raid, T1, NFormationType::FormationType_41);
    EXPECT_EQ(NCardTroopInven::GetCampFormation(TroopType::Troop_Raid, T1, 0),
              NFormationType::FormationType_41);
}

TEST_F(TroopInventoryTest, SortNeighboursSkipHeroesAwayOrGone) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    NTroopDic::CardList shown;
    // Heroes 1 to 3 are filed in the collection, while 4 is on the sort list alone and so counts
    // as gone.
    for (std::uint64_t seq : {1u, 2u, 3u, 4u}) {
        shown.push_back(heroes::Card(seq, 1001));
        if (seq != 4) {
            heroes.TroopJoin(shown.back());
        }
    }
    // Hero 2 is away with a guild troop. That leaves 1 and 3 as the heroes that can be offered as
    // neighbours.
    shown[1]->m_NetCardInfo.card_guild_troop = 1;
    NCardTroopInven::AddSortCard(shown);
    // Adding the same list again must leave 4 entries, not 8.
    NCardTroopInven::AddSortCard(shown);
    EXPECT_EQ(NCardTroopInven::SortCardList().size(), 4u);

    struct Case {
        const char* guid;
        const char* previous;
        const char* next;
    };
    // From 1 the next is 3, since 2 is away; from 3 there is no next, since 4 is gone. Hero 2 may
    // still be the starting point and finds 1 and 3 around it. A guid that is not listed, such as
    // 9, has no neighbours.
    for (const Case& c :
         {Case{"1", "", "3"}, Case{"3", "1", ""}, Case{"2", "1", "3"}, Case{"9", "", ""}, Case{"", "", ""}}) {
        EXPECT_EQ(NCardTroopInven::FindPrepSortCard(c.guid), c.previous) << c.guid;
        EXPECT_EQ(NCardTroopInven::FindNextSortCard(c.guid), c.next) << c.guid;
    }
    NCardTroopInven::Clear();
    EXPECT_TRUE(NCardTroopInven::SortCardList().empty());
}

TEST_F(TroopInventoryTest, SelectionAndNotifyListsHoldEachOnce) {
    NCardTroopInven::SetSelected(5, true);
    NCardTroopInven::SetSelected(5, true);
    EXPECT_EQ(NCardTroopInven::SelectionCardList().size(), 1u);
    NCardTroopInven::SetSelected(5, false);
    EXPECT_FALSE(NCardTroopInven::IsSelectedCard(5));

    auto hero = std::make_shared<NCardInstance>("8");
    NCardTroopInven::AddCardNotifyList(hero);
    NCardTroopInven::AddCardNotifyList(hero);
    // A null hero is ignored, as is the second add of the same one, so the list stays at one
    // entry.
    NCardTroopInven::AddCardNotifyList(nullptr);
    EXPECT_EQ(NCardTroopInven::CardNotifyList().size(), 1u);
    EXPECT_TRUE(NCardTroopInven::IsRemainCardNotify());
    // Leaves no hero waiting in the static list for a later test.
    NCardTroopInven::CardNotifyList().clear();
}

// A recorded login reply: three heroes (one in base troops 1 and 2, one in PvP troop 1, one free) and the
// formations.
constexpr const char* kLoginReply = R"({"ret_code":0,"session_key":"21:abc","user_info":{"nick_name":"Rhea"},
"card_list":[
 {"card_seq":101,"card_index":1001,"card_troop_info":[{"troop_type":1,"troop_no":1,"troop_slot":2},
                                                      {"troop_type":1,"troop_no":2,"troop_slot":1}]},
 {"card_seq":102,"card_index":1002,"card_troop_info":[{"troop_type":2,"troop_no":1,"troop_slot":1}]},
 {"card_seq":103,"card_index":1003},
 {"card_seq":104,"card_index":1011,"card_troop_info":[{"troop_type":1,"troop_no":1,"troop_slot":1}]}],
"troops_info":{"formation_1":3,"formation_pvp":2,"fmt_32_level":5},"stage_info":{"adv_step":7,"story_step":3},
"haveCompletedAchievement":true,"haveCompletedAchievementSchool":false})";

class TroopLoginTest : public TroopInventoryTest {
protected:
    void SetUp() override {
        TroopInventoryTest::SetUp();
        MakeScreen();
        // The order matters from here on: the security data must be loaded before the server is
        // built from it, and the server must be running before the session can be given its
        // address.
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        data->m_SecurityData = NSecurityData::LoadFile("samples/Security/NSecurityData.json");
        ASSERT_TRUE(data->m_SecurityData);
        eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_Server = std::make_unique<testing_gameserver::GameServer>(*data->m_SecurityData);
        ASSERT_TRUE(m_Server->Start());
        ASSERT_TRUE(NSession::sm_Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
        NSession::ClearPacket();
    }
    void TearDown() override {
        // The queue is emptied while the server still exists, so no packet stays behind for a
        // server that is gone.
        NSession::ClearPacket();
        m_Server.reset();
        eng::Http::SetClient(nullptr);
        TroopInventoryTest::TearDown();
    }
    // Call this inside ASSERT_NO_FATAL_FAILURE: a failed ASSERT here leaves this helper but not
    // the test that called it.
    void Login(const char* reply = kLoginReply) {
        m_Server->SetReply("UserLogin", reply);
        NSession* session = NSession::sm_Session();
        session->StartTask(session->Process_UserLogin("player"));
        // Frames move the session's task forward and the short sleep gives the server time to
        // answer. With 2000 rounds of at least 300 microseconds, the wait gives up after 0.6
        // seconds or more.
        for (int i = 0; i < 2000 && NSession::IsWait2S(); ++i) {
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ASSERT_FALSE(NSession::IsWait2S());
    }
    std::unique_ptr<testing_gameserver::GameServer> m_Server;
};

TEST_F(TroopLoginTest, LoginFilesHeroesByTroopAndKeepsFormations) {
    // Deck 2 makes base troop 2 the troop in use, so the marks checked at the end tell it apart
    // from the default troop 1.
    NConfigManager::SetLastDeck(2);
    ASSERT_NO_FATAL_FAILURE(Login());
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    EXPECT_EQ(heroes.Count(), 4u);
    EXPECT_EQ(heroes.TroopCount(NTroopsNo::TroopsNo_None), 1u);
    // The lists go by troop number and not by type: 101 and 104 from the base troop and 102 from
    // the PvP troop make 3. Hero 101 is also in list 2, so the lists add up to 5 while Count stays
    // at 4 distinct heroes.
    EXPECT_EQ(heroes.TroopCount(T1), 3u);
    EXPECT_EQ(heroes.TroopCount(T2), 1u);
    EXPECT_EQ(Seqs(heroes.GetDeckCardList(Base, T1)), (std::vector<std::uint64_t>{104, 101}));
    EXPECT_EQ(Seqs(heroes.GetDeckCardList(TroopType::Troop_Pvp, T1)), (std::vector<std::uint64_t>{102}));

    EXPECT_EQ(NCardTroopInven::GetCampFormation(Base, T1, 0), NFormationType::FormationType_41);
    EXPECT_EQ(NCardTroopInven::GetCampFormation(TroopType::Troop_Pvp, T1, 0),
              NFormationType::FormationType_23);
    // The base troop in use came with the login; the others are still to ask for.
    EXPECT_FALSE(NCardTroopInven::GetDirty(Base, T2));
    EXPECT_TRUE(NCardTroopInven::GetDirty(Base, T1));
    EXPECT_TRUE(NCardTroopInven::DirtyFlag());
}

TEST_F(TroopLoginTest, LoginTellsTheAchievementStoreWhichRewardsWait) {
    auto* achieves = eng::SceneObject::Create("Achieves")->AddComponent<NAchieveInven>();
    // Starts as true so that the false in the reply is seen to overwrite it.
    achieves->NewAchievementSchoolFromServer = true;
    ASSERT_NO_FATAL_FAILURE(Login());
    EXPECT_TRUE(achieves->NewAchievementFromServer);
    EXPECT_FALSE(achieves->NewAchievementSchoolFromServer);
}

TEST_F(TroopLoginTest, TroopChangeRefilesTheHeroes) {
    ASSERT_NO_FATAL_FAILURE(Login());
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    auto free = heroes.FindCardInst(std::uint64_t{103});
    auto slotOne = heroes.FindCardInst(std::uint64_t{104});
    ASSERT_TRUE(free && slotOne);

    // The free hero takes slot 1 of base troop 1; the hero there leaves the troop for list 0.
    NSession::ProcTroopCardChange(*free, Base, T1, 1);
    // Hero 101 was in slot 2 and stays there, so it follows the newcomer.
    EXPECT_EQ(Seqs(heroes.GetDeckCardList(Base, T1)), (std::vector<std::uint64_t>{103, 101}));
    EXPECT_EQ(Seqs(*heroes.GetTroopInfoList(NTroopsNo::TroopsNo_None)), (std::vector<std::uint64_t>{104}));

    // Moving inside the troop swaps the two slots.
    auto inTwo = heroes.FindCardInst(std::uint64_t{101});
    NSession::ProcTroopCardChange(*inTwo, Base, T1, 1);
    EXPECT_EQ(Seqs(heroes.GetDeckCardList(Base, T1)), (std::vector<std::uint64_t>{101, 103}));

    // Taking a hero out of troop 1 leaves it filed under troop 2 only.
    NSession::ProcTroopCardChange(*inTwo, Base, T1, 0);
    // Slot 0 in the call above means leaving the troop. Just the entry for base troop 1 goes; the
    // one for troop 2 came with the login and is untouched.
    EXPECT_EQ(heroes.FindCardInst(T1, std::uint64_t{101}), nullptr);
    EXPECT_NE(heroes.FindCardInst(T2, std::uint64_t{101}), nullptr);
    EXPECT_EQ(heroes.Count(), 4u);
}

TEST_F(TroopLoginTest, LoginReplacesTheStageProgressCounters) {
    NStageInstance* stages = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
    NetStageInfo stale;
    // The reply carries adv_step and story_step but no infi_step, so a merge would leave this 9
    // standing.
    stale.infi_step = 9;
    stages->SetBaseInfo(stale);
    ASSERT_NO_FATAL_FAILURE(Login());
    EXPECT_EQ(stages->BaseInfo().adv_step, 7);
    EXPECT_EQ(stages->BaseInfo().story_step, 3);
    EXPECT_EQ(stages->BaseInfo().infi_step, 0);  // replaced, not merged
}

TEST_F(TroopLoginTest, LoginQueuesTheRegionalPurchasesStillToCheck) {
    auto* store = eng::SceneObject::Create("Store")->AddComponent<NInAppBillingManager>();
    NetTWPurchaseRequestInfo earlier;
    earlier.order_id_hubkit = "A-0";
    // An entry queued before the login shows that the reply's purchases are appended in their own
    // order: A-0 stays at index 0, followed by A-1 and A-2.
    store->TWRequestInfos.push_back(earlier);
    ASSERT_NO_FATAL_FAILURE(Login(R"({"ret_code":0,"session_key":"21:abc","user_info":{"nick_name":"Rhea"},
"TWRequestInfos":[{"market_product_id":"ruby_100","order_id_hubkit":"A-1"},
                  {"market_product_id":"ruby_500","order_id_hubkit":"A-2"}]})"));
    ASSERT_EQ(store->TWRequestInfos.size(), 3u);
    EXPECT_EQ(store->TWRequestInfos[0].order_id_hubkit, "A-0");
    EXPECT_EQ(store->TWRequestInfos[1].order_id_hubkit, "A-1");
    EXPECT_EQ(store->TWRequestInfos[2].market_product_id, "ruby_500");
}

}  // namespace
