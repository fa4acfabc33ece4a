/*
 * Checks how the session takes over a login snapshot and how Clear() and Reset() remove one
 * account's state before the next. A snapshot goes through the codec and ResetByServerData(),
 * after which the tests read the session, the user and the troop models. For the clearing side, a
 * table pairs a way to fill each store with a test that it is empty; the helpers fill by it, the
 * session clears, and the same table is read again. Most stores are reached through class-level
 * instances, so the table, the fixture and the session work on shared objects. The fixture
 * therefore clears the troops, the items and the packet queue both before and after a test.
 */
#include "client/base/NConfigManager.h"
#include "client/app/NTitleManager.h"
#include "client/data/NDataManager.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/items/NItemInven.h"
#include "client/model/items/NItemTradeInven.h"
#include "client/model/modes/NAdventureInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/model/modes/NDailyInven.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/model/modes/NQuestInven.h"
#include "client/model/modes/NRaidInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/modes/NStoryInven.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/model/social/NFriendInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/model/social/NPostInven.h"
#include "client/model/NSessionStores.h"
#include "client/net/session/NetSender.h"
#include "client/wire/NSnapshotCodec.h"
#include "client/social/NChatManager.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "testing/gameserver/GameServer.h"
#include "tests/support/ClientTest.h"

namespace {

// The store's class-level instance, made on its own object when there is none yet.
template <class T>
T& Store(const char* name) {
    // Reusing the current instance matters: the fill, the check and the session's own clearing
    // must all meet the same object. The name is used just for a newly made scene object and is
    // ignored when an instance exists.
    if (T* store = T::sm_Instance.Get()) {
        return *store;
    }
    return *eng::SceneObject::Create(name)->AddComponent<T>();
}

// One row per store of the reset's list, in its clearing order: how an account's state is put into the store
// and how the store reads once that state is gone.
struct StoreRow {
    // Must equal the store's name in NSessionStores::List(), which is compared with this column.
    const char* name;
    // A plain function pointer, so a row's lambda captures nothing and finds its store through
    // class-level access.
    void (*fill)();
    // Has to be false right after the fill and true after a clear; a row that breaks the first
    // half would prove nothing.
    bool (*emptied)();
};

// The order counts as well as the content. A store added to the session's list needs its row at
// the same position here.
const StoreRow kStoreRows[] = {
    {"NItemInven", [] { NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>()); },
     [] { return NItemInven::Instance().ItemCount() == 0; }},
    {"NItemTradeInven",
     [] {
         // This flag works the other way round: a cleared store has it set, so the fill switches
         // it off.
         NItemTradeInven& trade = NItemTradeInven::Instance();
         trade.SetMyTradeDirtyFlag(false);
         trade.AddItemTradeProductInfo(std::make_shared<NetTradeProductInfo>());
     },
     [] {
         const NItemTradeInven& trade = NItemTradeInven::Instance();
         // Both parts must be back, the flag set and the product map empty.
         return trade.MyTradeDirtyFlag() && trade.ItemTradeProductMap().empty();
     }},
    {"NFriendInven",
     [] {
         auto entry = std::make_shared<NFriendInstance>();
         Store<NFriendInven>("Friend").m_RequestRecvFriendDictionary.push_back(entry);
     },
     [] { return Store<NFriendInven>("Friend").m_RequestRecvFriendDictionary.empty(); }},
    {"NPostInven",
     [] {
         NPostInven& post = Store<NPostInven>("Post");
         // As with the trade store, set is the cleared state, so filling means switching it off.
         post.PostDirty = false;
         post.NewPostFromServer = true;
     },
     [] { return Store<NPostInven>("Post").PostDirty && !Store<NPostInven>("Post").IsUnreadPost(); }},
    {"NGuildInven", [] { Store<NGuildInven>("Guild").m_GuildSeq = 44; },
     [] { return !Store<NGuildInven>("Guild").ExistGuild(); }},
    {"NUserInstance", [] { Store<NUserInstance>("User").BaseInfo().gold = 5; },
     [] { return Store<NUserInstance>("User").BaseInfo().gold == 0; }},
    {"NCardTroopInven",
     [] {
         NetCardInfo card(std::uint32_t{10003});
         // A sequence of 3 identifies this card; the row itself just counts what the dictionary
         // holds.
         card.card_seq = 3;
         NCardTroopInven::TroopDic().PlacementCard(card);
     },
     [] { return NCardTroopInven::TroopDic().Count() == 0; }},
    {"NStageInstance", [] { Store<NStageInstance>("Stage").TryGameData().m_RandStageIdx = 2; },
     [] { return Store<NStageInstance>("Stage").TryGameData().m_RandStageIdx == 0; }},
    {"NDailyInven", [] { Store<NDailyInven>("Daily").LastInfoTime = eng::DateTime::Now(); },
     [] { return Store<NDailyInven>("Daily").LastInfoTime == eng::DateTime::MinValue(); }},
    {"NInfiniteInven", [] { Store<NInfiniteInven>("Towers").SetTowerData(NTowerData{}); },
     [] { return !Store<NInfiniteInven>("Towers").TowerData(); }},
    {"NInvadeInven",
     [] { Store<NInvadeInven>("Invade").InvadeTargetInfo = std::make_shared<NInvadeInfoInstance>(); },
     [] { return !Store<NInvadeInven>("Invade").InvadeTargetInfo; }},
    {"NChallengeInven",
     [] { Store<NChallengeInven>("League").m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>(); },
     [] { return !Store<NChallengeInven>("League").m_PvpEnemyInfo; }},
    {"NCrystalInven",
     [] {
         NCrystalInven& crystals = Store<NCrystalInven>("Crystal");
         // The chapter is set up first and then given its 40 points. After a clear the getter must
         // answer 0 for the same chapter.
         crystals.InitCrystalChapterInfo(1);
         crystals.SetCrystalChargePoint(1, 40);
     },
     [] { return Store<NCrystalInven>("Crystal").GetCrystalChargePoint(1) == 0; }},
    {"NQuestInven", [] { Store<NQuestInven>("Quests").TryQuestPage = 3; },
     [] { return Store<NQuestInven>("Quests").TryQuestPage == 0; }},
    {"NAchieveInven",
     [] {
         NAchieveInven& achieve = Store<NAchieveInven>("Achieve");
         AchievementParser::Achievement::Unit unit;
         unit.id = 7;
         unit.count = 2;
         // Three separate marks are left here: the achievement with id 7 and the two flags. The
         // check asks for all of them to be gone, so a single one left over fails the row.
         achieve.Recv_AchieveList({unit});
         achieve.NewAchievementFromServer = true;
         achieve.NewAchievementSchoolFromServer = true;
     },
     [] {
         NAchieveInven& achieve = Store<NAchieveInven>("Achieve");
         return !achieve.FindAchieveInstances(7) && !achieve.NewAchievementFromServer &&
                !achieve.NewAchievementSchoolFromServer;
     }},
    {"NRaidInven", [] { Store<NRaidInven>("Raids").m_SelectRaidSeq = 9; },
     [] { return Store<NRaidInven>("Raids").m_SelectRaidSeq == 0; }},
    {"NStoryInven",
     [] {
         NetStoryInfo info;
         // The difficulty stays at its default, which the check finds again under Easy.
         info.chapter_index = 2;
         Store<NStoryInven>("Story").AddStoryInfoDirty(info);
     },
     [] { return !Store<NStoryInven>("Story").FindStoryInfo(2, NLevelOfDifficulty::Easy); }},
    {"NRoadTrialInven",
     [] { Store<NRoadTrialInven>("RoadTrial").RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>(); },
     [] { return !Store<NRoadTrialInven>("RoadTrial").RoadTrialMatchInfo; }},
    {"NCollectionInven",
     [] {
         NCollectionInven& collection = Store<NCollectionInven>("Collection");
         // After a clear the list must be absent, not merely empty, which is why the check tests
         // m_TakeList itself and not its size.
         collection.m_TakeList = std::vector<std::uint32_t>{3};
         collection.NewReward = true;
     },
     [] {
         NCollectionInven& collection = Store<NCollectionInven>("Collection");
         return !collection.m_TakeList && !collection.NewReward;
     }},
    {"NShopInven",
     [] {
         NShopInven::Instance().DirtyFlag = false;
         NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Gold;
         // Null entries are enough, because the check asks whether the lists are empty and does
         // not look into them.
         NShopInven::Instance().m_TryShopCards.push_back(nullptr);
         NShopInven::Instance().m_TryShopItems.push_back(nullptr);
     },
     // Emptied here means marked for fetching again.
     [] {
         return NShopInven::Instance().DirtyFlag &&
                NShopInven::Instance().TryShopPage == NShopPage::ShopPage_Package &&
                NShopInven::Instance().m_TryShopCards.empty() &&
                NShopInven::Instance().m_TryShopItems.empty();
     }},
    {"NShopPackageInven", [] { NShopPackageInven::Instance().Show_CRM_ShortOfWealth(WealthType::Gold); },
     [] { return NShopPackageInven::Instance().ShortOfWealth() == WealthType::None; }},
    {"NCostumeInven", [] { Store<NCostumeInven>("Costume").SetCostumeData(1, 2); },
     [] { return !Store<NCostumeInven>("Costume").HasCostume(1, 2); }},
    {"NMercenaryInven", [] { Store<NMercenaryInven>("Mercenary").SetHireMercenary(std::make_shared<NCardInstance>(), 1); },
     [] { return !Store<NMercenaryInven>("Mercenary").HireInfo().card; }},
    {"NEventInven",
     [] {
         NEventInven& events = Store<NEventInven>("Events");
         // Both times need non-zero values, since zero is what a cleared store reads.
         events.m_TodayJoinTime = 30.0;
         events.m_StartTime = 4.0;
     },
     [] {
         NEventInven& events = Store<NEventInven>("Events");
         return events.m_TodayJoinTime == 0.0 && events.m_StartTime == 0.0;
     }},
    {"NNetBuffInven",
     [] {
         Store<NNetBuffInven>("Buffs").m_NetBuffInstance.push_back(
             std::make_shared<NNetBuffInven::NNetBuffInstance>(std::make_shared<NetBuffInfo>()));
     },
     [] { return Store<NNetBuffInven>("Buffs").m_NetBuffInstance.empty(); }},
    {"NNotifyInven",
     [] { Store<NNotifyInven>("Notify").AddNotify(NNotifyInven::NNotifyType::UserLevelUp, "7"); },
     [] { return Store<NNotifyInven>("Notify").NotifyInfoList().empty(); }},
    {"NSurvivalInven", [] { Store<NSurvivalInven>("DeathTemple").LAST_POINT = 12; },
     [] { return Store<NSurvivalInven>("DeathTemple").LAST_POINT == 0; }},
    {"NAdventureInven",
     [] { Store<NAdventureInven>("Adventure").SetEpicSpawnCharge(1, NLevelOfDifficulty::Easy, 30); },
     [] { return Store<NAdventureInven>("Adventure").GetEpicSpawnCharge(1, NLevelOfDifficulty::Easy) == 0; }},
    {"NVisitInven",
     [] {
         NetFriendInfo player;
         // The sequence is text here, so a cleared friend shows as an empty string and not as 0.
         player.user_seq = "42";
         NVisitInven& visit = Store<NVisitInven>("Visit");
         visit.SetFriendInfo(player);
         // Any origin other than Visit would do, as Visit is the value a clear goes back to.
         visit.FromMode = NVisitInven::From::PvpHOF;
     },
     [] {
         const NVisitInven& visit = Store<NVisitInven>("Visit");
         return visit.m_FriendInfo.user_seq.empty() && visit.FromMode == NVisitInven::From::Visit;
     }},
    {"NChatManager",
     [] {
         auto line = std::make_shared<tsChatData>();
         line->chat = "hello";
         Store<NChatManager>("Chat").Add(line);
     },
     [] { return Store<NChatManager>("Chat").ChatDatas().empty(); }},
    {"NRepeatGameInven",
     [] {
         NRepeatGameInven& repeat = Store<NRepeatGameInven>("Repeat");
         // Leaves two traces, a running repeat for the adventure mode and, below, a reward of 5
         // gold. Both must be gone for the row to count as emptied.
         repeat.StartRepeatGame(NGameMode::Adventure);
         NetRewardData gold;
         gold.RewardReposit = NRewardReposit::GoldInven;
         gold.RewardCount = 5;
         repeat.AddRepeatRewards({gold});
     },
     [] {
         const NRepeatGameInven& repeat = Store<NRepeatGameInven>("Repeat");
         return !repeat.IsRepeatGame(NGameMode::Adventure) && repeat.RepeatRewards().empty();
     }},
    // The developer console goes with its account, toggles and all.
    {"NCheatManager", [] { Store<NCheatManager>("NCheatManager").SetCommand("god", true); },
     [] { return NCheatManager::sm_Instance.Get() == nullptr; }},
};

// Puts one account's state into every store of the reset's list.
void FillEveryStore() {
    for (const StoreRow& row : kStoreRows) {
        row.fill();
        // Tested right after each fill, so that a later "emptied" cannot be true merely because
        // the fill did nothing. The assertion leaves this helper at the first such row.
        ASSERT_FALSE(row.emptied()) << row.name << " was not filled";
    }
}

void ExpectEveryStoreEmptied() {
    for (const StoreRow& row : kStoreRows) {
        // Expects rather than asserts, so one run names every store that was missed.
        EXPECT_TRUE(row.emptied()) << row.name << " still holds the previous account's state";
    }
}

class SessionResetTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Title = MakeScreen<NTitleManager>();
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Title);
        // Becomes the user store that the session writes to and that the tests read through
        // m_User.
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // Troops and items are reached through static access and can carry over from an earlier
        // test, so both start empty. The packets go as well, for the tests that count pending
        // ones.
        NCardTroopInven::Clear();
        NItemInven::Instance().Clear();
        NSession::ClearPacket();
    }
    void TearDown() override {
        // Cleared while the session and its world still exist; the base class takes its part down
        // last.
        NSession::ClearPacket();
        NCardTroopInven::Clear();
        NItemInven::Instance().Clear();
        eng::Http::SetClient(nullptr);
        ClientTest::TearDown();
    }
    // A snapshot as the binary transport delivers it: built and read back through the snapshot records.
    static NetLobbyInfo Snapshot(std::string nickName = "Rhea") {
        NetLobbyInfo info;
        info.NickName = std::move(nickName);
        info.SessionKey = "12:fresh";
        // Fourteen digits without separators, from the year down to the second: 2030-05-06
        // 07:08:09.
        info.ServerTime = "20300506070809";
        info.UserExp = 1500;
        info.Diamond = 4;
        info.Gold = 50000;
        info.Ruby = 30;
        info.Crystal = 7;
        // The sequence belongs to the first card below but the index does not: that card gets
        // 10901, not 10021. The leader can thus be found by its sequence alone.
        info.MasterCardSeq = 901;
        info.MasterCardIndex = 10021;
        for (std::uint64_t seq : {901u, 902u}) {
            // The index is 10000 plus the sequence, so the cards are 10901 and 10902.
            NetCardInfo& card = info.LobbyCardList.emplace_back(static_cast<std::uint32_t>(10000 + seq));
            card.card_seq = seq;
        }
        NetTroopsDisposition troops;
        troops.formation_1 = 2;
        // Set so that a test can show it is not taken over: the model's value must stay 0.
        troops.formation_2 = 3;
        // The levels run from 1 to 4 in the order 32, 23, 41, 14, so a swapped pair would show up.
        troops.fmt_32_level = 1;
        troops.fmt_23_level = 2;
        troops.fmt_41_level = 3;
        troops.fmt_14_level = 4;
        info.LobbyTroopInfo = troops;
        NetLobbyInfo read;
        EXPECT_TRUE(NSnapshotCodec::ReadLobbyInfo(NSnapshotCodec::BuildLobbyInfo(info), read));
        return read;
    }
    // An account already in the models, to see what a refused snapshot leaves.
    void SeedAccount() {
        // None of these values appears in Snapshot(), so any field a refused snapshot overwrote
        // would be noticed.
        m_Session->SetSessoinKey("3:old");
        m_User->BaseInfo().nick_name = "Old";
        m_User->BaseInfo().gold = 9;
        NetCardInfo old(std::uint32_t{77});
        // Sequence 5 is not among the snapshot's cards, so adding even one of those would raise
        // the count from 1 to 2.
        old.card_seq = 5;
        NCardTroopInven::TroopDic().PlacementCard(old);
    }
    void ExpectSeededAccount() {
        EXPECT_EQ(m_Session->SessoinKey(), "3:old");
        EXPECT_EQ(m_User->BaseInfo().nick_name, "Old");
        EXPECT_EQ(m_User->BaseInfo().gold, 9u);
        EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 1u);
        // From here on the checks cover what the seed leaves unset. A snapshot applied in part,
        // before its fault was found, would fill one of these.
        EXPECT_FALSE(NCardTroopInven::TroopsDisposition().has_value());
        EXPECT_EQ(m_User->MasterCardInst, nullptr);
        EXPECT_EQ(m_User->CampTypeLevel(NFormationType::FormationType_32), 0);
        EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_None);
    }

    // Plain pointers to components on scene objects; the fixture does not delete them, and they
    // are valid only while those objects exist.
    NTitleManager* m_Title = nullptr;
    NSession* m_Session = nullptr;
    NUserInstance* m_User = nullptr;
};

TEST_F(SessionResetTest, SnapshotAppliedInFull) {
    ASSERT_TRUE(m_Session->ResetByServerData(Snapshot()));

    EXPECT_EQ(m_Session->SessoinKey(), "12:fresh");
    // The clock is not fixed in this fixture, so the server time may have moved on a little since
    // it was set; one second is allowed either way.
    EXPECT_LE(std::abs((m_Session->GetServerTimeNow() - eng::DateTime(2030, 5, 6, 7, 8, 9)).TotalSeconds()),
              1.0);
    const NUserInfo& info = m_User->BaseInfo();
    EXPECT_EQ(info.nick_name, "Rhea");
    EXPECT_EQ(info.user_exp, 1500u);
    EXPECT_EQ(info.diamond, 4u);
    EXPECT_EQ(info.gold, 50000u);
    EXPECT_EQ(info.ruby, 30u);
    EXPECT_EQ(info.crystal, 7u);
    const NFormationType types[] = {NFormationType::FormationType_32, NFormationType::FormationType_23,
                                    NFormationType::FormationType_41, NFormationType::FormationType_14};
    for (int i = 0; i < 4; ++i) {
        // The types are listed in the order Snapshot() numbers them, so the first must have level
        // 1 and the last level 4.
        EXPECT_EQ(m_User->CampTypeLevel(types[i]), i + 1);
    }
    // Only the base formation and the levels are taken; the other formations stay 0.
    ASSERT_TRUE(NCardTroopInven::TroopsDisposition());
    EXPECT_EQ(NCardTroopInven::TroopsDisposition()->formation_1, 2);
    EXPECT_EQ(NCardTroopInven::TroopsDisposition()->formation_2, 0);
    EXPECT_EQ(NCardTroopInven::TroopsDisposition()->fmt_14_level, 4);
    EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 2u);
    ASSERT_NE(m_User->MasterCardInst, nullptr);
    EXPECT_EQ(m_User->MasterCardInst->CardSeq(), 901u);
    // Compares pointers: the leader must be the very instance in the troop dictionary, so that a
    // change to one is a change to the other.
    EXPECT_EQ(m_User->MasterCardInst, NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{901}));
    // The loading stage comes as the target and the lobby as its sub-stage; both must be set for
    // the change of screen.
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_LobbyLoading);
    EXPECT_EQ(m_Session->ToSubSceneStage(), NSceneStage::SceneStage_Lobby);
}

TEST_F(SessionResetTest, SnapshotWithoutNicknameGoesToRegistration) {
    // The snapshot is otherwise complete, so the empty nickname alone turns the target from the
    // lobby to registration.
    ASSERT_TRUE(m_Session->ResetByServerData(Snapshot("")));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_RegistLoading);
    EXPECT_EQ(m_Session->ToSubSceneStage(), NSceneStage::SceneStage_Regist);
}

TEST_F(SessionResetTest, LeaderHeroOnlyWhenSequenceAndIndexAreBothSet) {
    struct Case {
        std::uint64_t seq;
        std::int32_t index;
        bool leader;
    };
    // Zero means unset in either field. Of the four combinations only the first, with both set,
    // gives a leader.
    const Case cases[] = {{901, 10021, true}, {0, 10021, false}, {901, 0, false}, {0, 0, false}};
    for (const Case& c : cases) {
        // The first case leaves a leader behind, which would hide a wrong result in the later
        // ones, so user and troops are emptied in each round.
        m_User->Clear();
        NCardTroopInven::Clear();
        NetLobbyInfo info = Snapshot();
        // Cards 901 and 902 stay in the snapshot in each case. With {901, 0} the card therefore
        // exists, and it is the missing index that prevents a leader.
        info.MasterCardSeq = c.seq;
        info.MasterCardIndex = c.index;
        ASSERT_TRUE(m_Session->ResetByServerData(info));
        EXPECT_EQ(m_User->MasterCardInst != nullptr, c.leader) << c.seq << " " << c.index;
        // No hero of sequence 0 is ever made.
        EXPECT_EQ(NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{0}), nullptr);
    }
}

TEST_F(SessionResetTest, RefusedSnapshotLeavesTheModelsUntouched) {
    struct Case {
        const char* what;
        void (*spoil)(NetLobbyInfo&);
    };
    // Each entry spoils one thing in an otherwise good snapshot, so the refusal can have no other
    // cause. The times cover separators, one digit too few, one too many, the right length with an
    // impossible month, and no text at all.
    const Case cases[] = {
        {"no troop record", [](NetLobbyInfo& i) { i.LobbyTroopInfo.reset(); }},
        {"dashed time", [](NetLobbyInfo& i) { i.ServerTime = "2030-05-06 07:08:09"; }},
        {"13 digits", [](NetLobbyInfo& i) { i.ServerTime = "2030050607080"; }},
        {"15 digits", [](NetLobbyInfo& i) { i.ServerTime = "203005060708090"; }},
        {"month 13", [](NetLobbyInfo& i) { i.ServerTime = "20301306070809"; }},
        {"empty time", [](NetLobbyInfo& i) { i.ServerTime.clear(); }},
        {"negative gold", [](NetLobbyInfo& i) { i.Gold = -1; }},
    };
    // Seeded once, ahead of the loop: nothing repairs the models between cases, so damage done by
    // one case stays visible.
    SeedAccount();
    for (const Case& c : cases) {
        NetLobbyInfo info = Snapshot();
        c.spoil(info);
        // The return value alone would not be enough. The record has to be judged as a whole
        // before anything is written, which the next line checks.
        EXPECT_FALSE(m_Session->ResetByServerData(info)) << c.what;
        ExpectSeededAccount();
    }
}

TEST_F(SessionResetTest, ResetClearsEveryStoreWithoutTraffic) {
    // One account's state in every store that exists.
    ASSERT_TRUE(m_Session->ResetByServerData(Snapshot()));
    // Fills on top of the applied snapshot, so the stores hold both kinds of state when the reset
    // comes.
    FillEveryStore();
    m_User->SetLastAdvStage(3);
    m_User->SetLastRaid(3);
    m_User->SetLastStoryWorld(3);
    m_User->SetStageDepth(NStageDepth::Adventure, 4, false);
    NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>());
    // Made after the table's fill, and read through this pointer below, so the reset has to reach
    // this component too. The same goes for the stage and the towers.
    NGuildInven* guild = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    guild->m_GuildSeq = 44;
    // Set away from 1, because 1 and not 0 is the level of a guild store that has been reset.
    guild->m_GuildLevel = 5;
    NStageInstance* stage = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
    stage->TryGameData().m_RandStageIdx = 2;
    NInfiniteInven* towers = eng::SceneObject::Create("Towers")->AddComponent<NInfiniteInven>();
    towers->SetTowerData(NTowerData{});
    // True is the value after a reset, so it has to be switched off to show the change.
    towers->IsAngelTower = false;
    NPopupManager* popups = eng::SceneObject::Create("Popups")->AddComponent<NPopupManager>();
    popups->Add_Popup("Prefabs/UI/Popup/Attendance", NSceneStage::SceneStage_Lobby, 0.0f);
    // The popup must still be waiting in the list here, or finding the list empty later would say
    // nothing about the reset.
    ASSERT_FALSE(popups->m_PopupList.empty());
    m_Session->SetSelectCardGuid("901");
    m_Session->m_SelectItemGuid = "i-1";
    m_Session->m_SelectItemInstList.push_back(std::make_shared<NItemInstance>());
    m_Session->DevilcrystalInst = std::make_shared<NItemInstance>();
    m_Session->SelectChannel = 3;
    // The one entry that must survive: the stack is counted again at the end.
    m_Session->PushSceneStage(NSceneStage::SceneStage_Lobby);
    // These choices are moved off their defaults of 1, 1 and false, and the selected troop number
    // off its 1, so that going back can be seen.
    NConfigManager::SetLastDeck(3);
    NConfigManager::SetLastGuildGate(2);
    NConfigManager::SetAccount1stDone(true);
    NCardTroopInven::SetSelectedTroopsNo(3);

    // False asks for no logout, although a session key is set. The key must still be emptied,
    // without a packet being queued.
    m_Session->Reset(false);

    EXPECT_EQ(NSession::PendingCount(), 0u) << "no traffic at all";
    ExpectEveryStoreEmptied();
    EXPECT_TRUE(m_Session->SessoinKey().empty());
    EXPECT_EQ(m_Session->SelectChannel, 0);
    EXPECT_TRUE(m_User->BaseInfo().nick_name.empty());
    EXPECT_EQ(m_User->BaseInfo().gold, 0u);
    EXPECT_EQ(m_User->MasterCardInst, nullptr);
    EXPECT_EQ(m_User->CampTypeLevel(NFormationType::FormationType_41), 0);
    EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Adventure), 0);
    EXPECT_EQ(m_User->LastAdvStage() + m_User->LastStoryWorld(), 0);
    EXPECT_EQ(m_User->LastRaid(), 0u);
    EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 0u);
    EXPECT_FALSE(NCardTroopInven::TroopsDisposition());
    EXPECT_EQ(NItemInven::Instance().FindItemInst("i-1"), nullptr);
    EXPECT_FALSE(guild->ExistGuild());
    // Back to the lowest level, not to 0.
    EXPECT_EQ(guild->GuildLevel(), 1);
    EXPECT_EQ(stage->TryGameData().m_RandStageIdx, 0);
    EXPECT_FALSE(towers->TowerData());
    EXPECT_TRUE(towers->IsAngelTower);
    EXPECT_TRUE(popups->m_PopupList.empty());
    EXPECT_TRUE(m_Session->SelectCardGuid().empty());
    EXPECT_TRUE(m_Session->m_SelectItemGuid.empty());
    EXPECT_TRUE(m_Session->m_SelectItemInstList.empty());
    EXPECT_FALSE(m_Session->DevilcrystalInst);
    // The saved choices go back to their defaults; the stage stack stays.
    EXPECT_EQ(NConfigManager::LastDeck(), 1);
    EXPECT_EQ(NConfigManager::LastGuildGate(), 1);
    EXPECT_FALSE(NConfigManager::Account1stDone());
    EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), 1);
    EXPECT_EQ(m_Session->SceneStageStack().size(), 1u);
}

TEST_F(SessionResetTest, ClearEmptiesEveryStoreOfTheListInItsOrder) {
    // Every store of the list has its row here, in the list's order, so a store that joins the list is
    // filled and checked by this test.
    std::vector<std::string> listed;
    // Collects the names as the session clears them, to be compared with the table as whole lists.
    // A missing, surplus or moved row all fail.
    for (const NSessionStores::Store& store : NSessionStores::List()) {
        listed.emplace_back(store.name);
    }
    std::vector<std::string> rows;
    for (const StoreRow& row : kStoreRows) {
        rows.emplace_back(row.name);
    }
    EXPECT_EQ(listed, rows);

    FillEveryStore();
    // Called directly, without Reset(), to show that Clear() by itself empties the whole list.
    m_Session->Clear();
    ExpectEveryStoreEmptied();
}

TEST_F(SessionResetTest, ClearWithStoresNeverCreatedStillClearsTheOthers) {
    m_User->BaseInfo().gold = 5;
    // Destroys the scene object at once, so m_User points to nothing valid from here on and must
    // not be used again in this test.
    eng::World::DestroyImmediate(&m_User->Owner());
    // Makes sure the class-level instance really went with the object; otherwise Clear() would
    // find a user store and the case would not arise.
    ASSERT_EQ(NUserInstance::sm_Instance.Get(), nullptr);
    NCardTroopInven::TroopDic().PlacementCard(NetCardInfo(std::uint32_t{3}));
    m_Session->Clear();
    // The saved choices, too, must be reset without a user store being there.
    m_Session->ResetConfig();
    // The troops were filled above, so this shows that Clear() passed over the absent store and
    // went on to the ones that exist.
    EXPECT_EQ(NCardTroopInven::TroopDic().Count(), 0u);
}

TEST_F(SessionResetTest, ResetWithLogoutSendsTheKeyThenEmptiesIt) {
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    data->m_SecurityData = NSecurityData::LoadFile("samples/Security/NSecurityData.json");
    // The server below is built from this data, so a file that did not load has to stop the test
    // before the pointer is used.
    ASSERT_TRUE(data->m_SecurityData);
    testing_gameserver::GameServer server(*data->m_SecurityData);
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(m_Session->Set_SLV_Gameserver(server.BaseUrl()));
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);

    // There is a server to reach and a logout is asked for, so the empty key alone is what holds
    // the packet back.
    m_Session->Reset(true);
    EXPECT_EQ(server.PostCount("Logout"), 0u) << "no key, no logout";

    m_Session->SetSessoinKey("8:live");
    // No frames are run in between, so the packet has reached the server by the time Reset()
    // returns. It must carry the old key, which means the key is emptied only after sending.
    m_Session->Reset(true);
    ASSERT_EQ(server.PostCount("Logout"), 1u);
    EXPECT_NE(server.Requests()[0].json.find(R"("session_key":"8:live")"), std::string::npos);
    EXPECT_TRUE(m_Session->SessoinKey().empty());
}

TEST_F(SessionResetTest, SnapshotSenderPostsToTheSelectedServer) {
    // This test does not install the function itself; it has to be in place once the fixture has
    // made its session.
    ASSERT_TRUE(NetSender::sm_GameServer);
    ASSERT_TRUE(m_Session->AddGameServer(NSession::ServerList::Local, "http://127.0.0.1:9/api/"));
    m_Session->selecteServer = NSession::ServerList::Local;
    // The address is worked out at each call, so a change of the selected server shows at once,
    // without setting the function again.
    EXPECT_EQ(NetSender::sm_GameServer(), "http://127.0.0.1:9/api/");
    m_Session->selecteServer = NSession::ServerList::SLV_RECV;
    // Compared with the session's own answer instead of a fixed text, so the sender and the
    // session must agree on the server.
    EXPECT_EQ(NetSender::sm_GameServer(), m_Session->SelectGameServer());
}

}  // namespace
