/*
 * Exercises how reward lists are applied to the account: ApplyRewardDatas goes through the
 * entries, and RewardReposit picks where each one lands, be it a counter, the hero collection, the
 * items or the costumes. Tests build a list from JSON with Rewards, apply it and read back the
 * user record or the static inventories. Gained heroes also feed the hero library, the list kept
 * for the battle result and the grade-6 achievements, whose unlock requests are counted on the
 * platform's game services kit. Collection, notify list and platform are shared state, so tests
 * clear them where an earlier step could decide a later one.
 */
#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/AccountFixture.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/TableRows.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using RewardApplyTest = accountmodel::AccountFixture;

TEST_F(RewardApplyTest, EachCounterRepositoryWritesTheFinalTotal) {
    // Pairs a repository with the counter it has to change. The counters are read through one
    // 32-bit return type, which is why gold is cast.
    struct Case {
        NRewardReposit reposit;
        std::function<std::uint32_t(const NUserInfo&)> read;
    };
    const Case cases[] = {
        {NRewardReposit::GoldInven, [](const NUserInfo& u) { return static_cast<std::uint32_t>(u.gold); }},
        {NRewardReposit::RubyInven, [](const NUserInfo& u) { return u.ruby; }},
        {NRewardReposit::FlagInven, [](const NUserInfo& u) { return u.flag; }},
        {NRewardReposit::CrystalInven, [](const NUserInfo& u) { return u.crystal; }},
        {NRewardReposit::DiamondInven, [](const NUserInfo& u) { return u.diamond; }},
        {NRewardReposit::HonorInven, [](const NUserInfo& u) { return u.honor; }},
        {NRewardReposit::DaggerInven, [](const NUserInfo& u) { return u.dagger; }},
        {NRewardReposit::LightKeyInven, [](const NUserInfo& u) { return u.light_key; }},
        {NRewardReposit::SkullInven, [](const NUserInfo& u) { return u.skull; }},
        {NRewardReposit::ScalesInven, [](const NUserInfo& u) { return u.scales; }},
        {NRewardReposit::SealInven, [](const NUserInfo& u) { return u.seal; }},
        {NRewardReposit::TrophyInven, [](const NUserInfo& u) { return u.trophy; }},
        {NRewardReposit::Scales2Inven, [](const NUserInfo& u) { return u.scales2; }},
        {NRewardReposit::Scales3Inven, [](const NUserInfo& u) { return u.scales3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.reposit));
        // Without this, a total that an earlier case wrote to the wrong counter could satisfy a
        // later one.
        m_User->Clear();
        const std::vector<NetRewardData> list =
            Rewards(R"([{"RewardReposit":)" + std::to_string(static_cast<int>(c.reposit)) +
                    R"(,"RewardCount":200,"FinalCount":1200}])");
        NUserInstance::ApplyRewardDatas(&list);
        EXPECT_EQ(c.read(m_User->BaseInfo()), 1200u);  // the total, not the amount
    }
}

TEST_F(RewardApplyTest, RepositoriesWithoutACounterChangeNothingAndUnknownOnesAreLogged) {
    eng::testing::LogCapture log;
    // Four entries name repositories without a counter: three are logged as errors, while
    // MileageInven is passed over in silence. The gold entry, repository 3, stands last to show
    // that none of them ends the loop.
    const std::vector<NetRewardData> list =
        Rewards(R"([{"RewardReposit":16,"FinalCount":9},{"RewardReposit":14,"FinalCount":9},)"
                R"({"RewardReposit":0},{"RewardReposit":22},{"RewardReposit":3,"FinalCount":77}])");
    NUserInstance::ApplyRewardDatas(&list);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Unkown Reposit Type : PortalInven"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Unkown Reposit Type : None"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Unkown Reposit Type : Card_Post"));
    EXPECT_FALSE(log.Contains("MileageInven"));
    EXPECT_EQ(m_User->BaseInfo().gold, 77u);  // the entries after the bad ones still land
    // A null list must be tolerated; the call only has to return.
    NUserInstance::ApplyRewardDatas(nullptr);
}

TEST_F(RewardApplyTest, HeroesJoinTheCollectionAndItemsStackOrArrive) {
    // Gained heroes are not added to the library while it is marked dirty, so the flag is cleared
    // to let hero 1001 be recorded.
    m_User->m_Dirty_ExistedCard = false;
    // Item 55 is already held, locked and with a count of 2. The entry with guid 55 must therefore
    // update this very instance, while guid 56 has no match and arrives as a new item.
    auto record = std::make_shared<NItemInfo>();
    record->item_seq = 55;
    record->item_index = 5001;
    record->item_count = 2;
    auto known = std::make_shared<NItemInstance>(record);
    known->SetIsLock(true);
    NItemInven::Instance().AddItemInst(known);
    const std::vector<NetRewardData> list = Rewards(
        R"([{"RewardReposit":1,"RewardGuid":901,"RewardIndex":1001,"is_lock":1},)"
        R"({"RewardReposit":2,"RewardGuid":55,"RewardIndex":5001,"FinalCount":7,"exclusive_card":1002},)"
        R"({"RewardReposit":2,"RewardGuid":56,"RewardIndex":5002,"FinalCount":3,"is_lock":1}])");
    NUserInstance::ApplyRewardDatas(&list);

    std::shared_ptr<NCardInstance> hero = NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{901});
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->CardIndex(), 1001u);
    EXPECT_EQ(hero->m_NetCardInfo.is_lock, 1);
    // The reward entry carries no trial rate, so the new hero starts at the full 100.
    EXPECT_EQ(hero->m_NetCardInfo.road_trial_hp_rate, 100);
    ASSERT_TRUE(m_User->ExistedCardData.has_value());
    EXPECT_TRUE(m_User->ExistedCardData->contains(1001u));

    // FinalCount is the new total: the stack goes from 2 to 7, not to 9.
    EXPECT_EQ(known->ItemCount(), 7);
    EXPECT_EQ(known->ExclusiveCard(), 1002u);
    EXPECT_TRUE(known->IsLock());  // a stack keeps its lock
    EXPECT_FALSE(known->newItem());
    std::shared_ptr<NItemInstance> added = NItemInven::Instance().FindItemInst("56");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ItemSeq(), 56u);
    EXPECT_EQ(added->BaseInfo().item_index, 5002u);
    EXPECT_EQ(added->ItemCount(), 3);
    EXPECT_TRUE(added->IsLock());
    EXPECT_TRUE(added->newItem());
}

TEST_F(RewardApplyTest, InBattleANewMainHeroKindIsKeptForTheResultScreen) {
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    // Rows 1001 and 1002 share group 151, which makes them one kind. Row 1003 has the highest
    // grade of the three and still is no main hero, so grade alone does not qualify a hero.
    std::vector<NCardData> rows(3);
    rows[0].m_CardIndex = 1001;  // a main hero
    rows[0].m_InitGrade = 3;
    rows[0].m_CardGroup = 151;
    rows[1].m_CardIndex = 1002;  // the same kind again
    rows[1].m_InitGrade = 3;
    rows[1].m_CardGroup = 151;
    rows[2].m_CardIndex = 1003;  // no main hero
    rows[2].m_InitGrade = 5;
    rows[2].m_CardGroup = 40;
    heroes::SetCardRows(*data, std::move(rows));
    auto* session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
    const std::vector<NetRewardData> list =
        Rewards(R"([{"RewardReposit":1,"RewardGuid":1,"RewardIndex":1001},)"
                R"({"RewardReposit":1,"RewardGuid":2,"RewardIndex":1002},)"
                R"({"RewardReposit":1,"RewardGuid":3,"RewardIndex":1003}])");

    session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    NUserInstance::ApplyRewardDatas(&list);
    EXPECT_FALSE(NCardTroopInven::IsRemainCardNotify()) << "outside a battle nothing is kept";

    // The lobby pass has already filed the three heroes. The collection is emptied so that the
    // second pass meets their kinds as new again.
    NCardTroopInven::Clear();
    NCardTroopInven::CardNotifyList().clear();
    session->SetCurrentStage(NSceneStage::SceneStage_Game);
    NUserInstance::ApplyRewardDatas(&list);
    // One of three is kept: 1002 repeats the kind of 1001, and 1003 is no main hero. All three
    // still join the collection and are flagged as new.
    ASSERT_EQ(NCardTroopInven::CardNotifyList().size(), 1u);
    EXPECT_EQ(NCardTroopInven::CardNotifyList().front()->CardSeq(), 1u);
    for (std::uint64_t seq : {1u, 2u, 3u}) {
        EXPECT_TRUE(NCardTroopInven::TroopDic().FindCardInst(seq)->newCard);
    }
    // The notify list is static, so the hero kept here is taken out again before the test ends.
    NCardTroopInven::CardNotifyList().clear();
}

TEST_F(RewardApplyTest, TheHeroLibraryWaitsWhileItIsToBeFetched) {
    NCardInstance card = NCardInstance::FromNetCardInfo(NetCardInfo{});
    // The library starts out dirty, still to be fetched, so this update is dropped and no library
    // is created.
    m_User->UpdateExistedCard(&card);
    EXPECT_FALSE(m_User->ExistedCardData.has_value());
    m_User->m_Dirty_ExistedCard = false;
    // With the flag cleared, a null card is ignored and the first real card creates the library.
    // Even a default record counts as an entry, hence the size of 1.
    m_User->UpdateExistedCard(nullptr);
    m_User->UpdateExistedCard(&card);
    EXPECT_EQ(m_User->ExistedCardData->size(), 1u);
}

TEST_F(RewardApplyTest, ACostumeIsRecordedForItsHeroGroup) {
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    NCostumeData row;
    row.m_CostumeIndex = 12;
    row.m_CardGroup = 3;
    testsupport::SetTableRows(data->m_CostumeDataLoad, data->m_CostumeDataMap, {row},
                              &NCostumeData::m_CostumeIndex);
    auto* costumes = eng::SceneObject::Create("Costumes")->AddComponent<NCostumeInven>();
    // Costume 12 has a row that places it in hero group 3. Costume 13 has no row to name a group,
    // so its entry records nothing for group 3.
    const std::vector<NetRewardData> list =
        Rewards(R"([{"RewardReposit":21,"RewardIndex":12},{"RewardReposit":21,"RewardIndex":13}])");
    NUserInstance::ApplyRewardDatas(&list);
    EXPECT_TRUE(costumes->HasCostume(3, 12));
    EXPECT_FALSE(costumes->HasCostume(3, 13));
}

TEST(PlatformAchievementTest, OnlyKnownAchievementsUnlockAndEachRequestIsRecorded) {
    eng::Platform::Reset();
    eng::Platform::Config().Set("gameServices.achievements", "lv5,lv15");
    eng::GameServicesKit& kit = eng::Platform::GetGameServices();
    EXPECT_TRUE(kit.HasAchievement("lv5"));
    // Ids are split at the commas and match as a whole: "lv" begins both known ids and is still
    // unknown.
    EXPECT_FALSE(kit.HasAchievement("lv"));
    EXPECT_FALSE(kit.HasAchievement(""));
    kit.UnlockAchievement("lv5");
    kit.UnlockAchievement("nope");
    EXPECT_TRUE(kit.IsAchievementUnlocked("lv5"));
    EXPECT_FALSE(kit.IsAchievementUnlocked("nope"));
    // The kit keeps a text line for the request, the call's name followed by the id.
    // GradeSixAchievementTest counts unlocks by these lines.
    EXPECT_NE(std::find(kit.Requests().begin(), kit.Requests().end(), "UnlockAchievement lv5"),
              kit.Requests().end());
    // Platform state is global, so the ids configured here are dropped before other tests run.
    eng::Platform::Reset();
}

// Grade-6 achievements: heroes 1001 and 1002 are of grade 6, 1003 of grade 5; the platform knows both
// grade-6 achievements.
class GradeSixAchievementTest : public RewardApplyTest {
protected:
    void SetUp() override {
        RewardApplyTest::SetUp();
        auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCardData> rows(3);
        for (int i = 0; i < 3; ++i) {
            rows[i].m_CardIndex = 1001 + i;
            rows[i].m_InitGrade = i < 2 ? 6 : 5;
        }
        heroes::SetCardRows(*data, std::move(rows));
        eng::Platform::Reset();
        eng::Platform::Config().Set("achievement.grade6Card1", "g6first");
        eng::Platform::Config().Set("achievement.grade6Card5", "g6five");
        eng::Platform::Config().Set("gameServices.achievements", "g6first,g6five");
    }
    void TearDown() override {
        eng::Platform::Reset();
        RewardApplyTest::TearDown();
    }
    // Puts a hero straight into the collection without the reward path, so it is held but does not
    // count as gained and unlocks nothing by itself.
    static void File(std::uint64_t seq, std::uint32_t cardIndex) {
        NCardTroopInven::TroopDic().TroopJoin(heroes::Card(seq, cardIndex));
    }
    // Counts requests and not the unlocked state, because a repeated unlock of the same id would
    // show only here, as a 2.
    static int Unlocks(std::string_view id) {
        const std::vector<std::string>& requests = eng::Platform::GetGameServices().Requests();
        return static_cast<int>(
            std::count(requests.begin(), requests.end(), "UnlockAchievement " + std::string(id)));
    }
};

TEST_F(GradeSixAchievementTest, TheGradeSixAchievementsFollowTheCollection) {
    struct Case {
        const char* name;
        int heldGrade6;  // grade-6 heroes filed before the call
        int gained6;
        bool first;
        bool five;
    };
    // An unlock needs both a grade-6 gain in the call and enough grade-6 heroes held. Five held
    // with none gained unlock nothing, and neither does one gained with none held. One or four
    // held give the first achievement, five give both.
    const Case cases[] = {
        {"no grade-6 hero gained", 5, 0, false, false},
        {"a gained hero the collection lacks", 0, 1, false, false},
        {"the first grade-6 hero", 1, 1, true, false},
        {"four grade-6 heroes", 4, 1, true, false},
        {"five grade-6 heroes", 5, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlocks and requests of the previous case must go, or an achievement unlocked there
        // would not be requested again here. The settings are written anew after the reset.
        eng::Platform::Reset();
        eng::Platform::Config().Set("achievement.grade6Card1", "g6first");
        eng::Platform::Config().Set("achievement.grade6Card5", "g6five");
        eng::Platform::Config().Set("gameServices.achievements", "g6first,g6five");
        NCardTroopInven::Clear();
        for (int i = 0; i < c.heldGrade6; ++i) {
            // Alternates between 1001 and 1002, so five heroes of just two kinds must still count
            // as five.
            File(700 + i, 1001 + i % 2);
        }
        // This grade-5 hero is held in each case and must not be counted: with four grade-6 heroes
        // it would otherwise make up the fifth.
        File(800, 1003);
        NUserInstance::UpdateAchievement(1, c.gained6, 0);
        EXPECT_EQ(Unlocks("g6first"), c.first ? 1 : 0);
        EXPECT_EQ(Unlocks("g6five"), c.five ? 1 : 0);
    }
}

TEST_F(GradeSixAchievementTest, AnUnlockedOrUnknownAchievementIsNotUnlockedAgain) {
    File(700, 1001);
    // This direct call accounts for the one request expected below; the update must not add a
    // second.
    eng::Platform::GetGameServices().UnlockAchievement("g6first");
    eng::Platform::Config().Set("achievement.grade6Card1", "");
    NUserInstance::UpdateAchievement(1, 1, 0);
    EXPECT_EQ(Unlocks("g6first"), 1);
    EXPECT_EQ(Unlocks(""), 0);
}

TEST_F(GradeSixAchievementTest, ARewardListCountsItsGradeSixHeroesAndAnEmptyListNone) {
    // A grade-6 hero is held from the start, so the collection's side of the condition is met and
    // only what a list gains makes the difference. Hero 1003 of grade 5 is no such gain, hero 1002
    // is.
    File(700, 1001);
    const std::vector<NetRewardData> empty;
    NUserInstance::ApplyRewardDatas(&empty);
    EXPECT_EQ(Unlocks("g6first"), 0);  // the held hero alone unlocks nothing without a gain
    const std::vector<NetRewardData> grade5 =
        Rewards(R"([{"RewardReposit":1,"RewardGuid":902,"RewardIndex":1003}])");
    NUserInstance::ApplyRewardDatas(&grade5);
    EXPECT_EQ(Unlocks("g6first"), 0);
    const std::vector<NetRewardData> grade6 =
        Rewards(R"([{"RewardReposit":1,"RewardGuid":903,"RewardIndex":1002}])");
    NUserInstance::ApplyRewardDatas(&grade6);
    EXPECT_EQ(Unlocks("g6first"), 1);
}

TEST_F(GradeSixAchievementTest, AComposedHeroJoinsWholeAsANewHero) {
    // Cleared so that the composed hero is added to the library, which is checked at the end.
    m_User->m_Dirty_ExistedCard = false;
    NUserInstance::ApplyRewardCard(nullptr);
    EXPECT_TRUE(NCardTroopInven::TroopDic().Empty());

    NetCardInfo record;
    record.card_seq = 904;
    record.card_index = 1001;
    // The experience has to reach the collection unchanged, while the trial rate of 30 has to be
    // raised to 100, in the caller's record as well as in the hero.
    record.card_exp = 1234;
    record.road_trial_hp_rate = 30;
    NUserInstance::ApplyRewardCard(&record);
    EXPECT_EQ(record.road_trial_hp_rate, 100);  // the caller's record starts full too
    EXPECT_EQ(record.road_trial_mp_rate, 100);
    std::shared_ptr<NCardInstance> hero = NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{904});
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->newCard);
    EXPECT_EQ(hero->m_NetCardInfo.card_exp, 1234u);
    EXPECT_EQ(hero->m_NetCardInfo.road_trial_hp_rate, 100);
    EXPECT_TRUE(m_User->ExistedCardData->contains(1001u));
    // The composed hero is the only one held, so it serves both as the gain and as the first
    // grade-6 hero of the collection.
    EXPECT_EQ(Unlocks("g6first"), 1);
}

}  // namespace
