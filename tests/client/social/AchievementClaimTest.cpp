// The achievement claim: one index on the wire whatever the caller passes (the rest stay open for the next
// claims), the claim guard set again by the answer and by a failure, a claimed hero presented in the lottery
// scene after the post list was marked and the screens were told, and a post reward without packages.
#include "client/data/NAchieveData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

class AchievementClaimTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* stores = eng::SceneObject::Create("ClaimStores");
        stores->DontDestroyOnLoad();
        m_Achievements = stores->AddComponent<NAchieveInven>();
        m_Post = stores->AddComponent<NPostInven>();
        std::vector<NAchieveData> rows;
        for (int index : {7, 9, 12}) {
            NAchieveData row;
            row.m_AchieveDataIndex = index;
            row.m_RewardWay = index == 9 ? NAchieveRewardWay::Post : NAchieveRewardWay::Direct;
            rows.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, rows,
                                  &NAchieveData::m_AchieveDataIndex);
        NSocialReplyHooks::OnAchievementRewardTaken.Add([this](const std::vector<std::uint32_t>& takes,
                                                               const std::vector<NetRewardData>&, bool, bool,
                                                               bool presented) {
            m_Redrawn = takes;
            m_Presented = presented;
            m_PostDirtyAtRedraw = m_Post->PostDirty;
        });
    }
    void TearDown() override {
        NShopInven::Instance().ClearDummy();
        NShopInven::Instance().LotteryFrom = InLotteryForm::None;
        ModeServerTest::TearDown();
    }

    NAchieveInven* m_Achievements = nullptr;
    NPostInven* m_Post = nullptr;
    std::vector<std::uint32_t> m_Redrawn;
    bool m_Presented = false;
    bool m_PostDirtyAtRedraw = false;
};

TEST_F(AchievementClaimTest, AClaimOfSeveralIndexesSendsTheFirstAndTheRestStayOpen) {
    m_Server->SetReply("TakeAchievementReward", R"({"ret_code":0})");
    m_Achievements->Dirty_Reward = false;
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({7, 9, 12}, false)));
    EXPECT_EQ(m_Server->PostCount("TakeAchievementReward"), 1u);
    ExpectBody("TakeAchievementReward", {"achievementIndex\":7"}, {});
    EXPECT_EQ(m_Redrawn, (std::vector<std::uint32_t>{7}));
    EXPECT_TRUE(m_Achievements->Dirty_Reward) << "the next claim may go out";

    // None sends nothing; a refused claim sets the guard again too.
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({}, false)));
    EXPECT_EQ(m_Server->PostCount("TakeAchievementReward"), 1u);
    m_Server->SetReply("TakeAchievementReward", R"({"ret_code":302606})");
    m_Achievements->Dirty_Reward = false;
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({12}, false)));
    EXPECT_TRUE(m_Achievements->Dirty_Reward);
    // The force-complete of no achievement sends nothing.
    ASSERT_TRUE(Run(m_Session->Process_AchievementForceComplete(0)));
    EXPECT_EQ(m_Server->PostCount("AchievementForceComplete"), 0u);
}

TEST_F(AchievementClaimTest, AClaimedHeroIsPresentedAfterThePostListAndTheScreensAreBroughtUpToDate) {
    NetCardInfo hero(1001u);
    hero.card_seq = 77;
    NCardTroopInven::TroopDic().PlacementCard(std::vector<NetCardInfo>{hero});
    m_Post->PostDirty = false;
    m_Post->NewPostFromServer = false;
    m_Server->SetReply(
        "TakeAchievementReward",
        R"({"ret_code":0,"packages":[{"RewardReposit":1,"RewardGuid":77,"RewardIndex":1001,"RewardCount":1}]})");
    m_Session->StartTask(m_Session->Process_TakeAchievementReward({9}, false));
    RunQueue();
    EXPECT_TRUE(m_Presented);
    ASSERT_EQ(NShopInven::Instance().m_TryShopCards.size(), 1u);
    EXPECT_EQ(m_Redrawn, (std::vector<std::uint32_t>{9})) << "the screens were told before the scene changed";
    EXPECT_TRUE(m_PostDirtyAtRedraw);
    EXPECT_TRUE(m_Post->PostDirty) << "a post reward marks the post list even when a hero is presented";
    EXPECT_TRUE(m_Post->NewPostFromServer);
}

TEST_F(AchievementClaimTest, APostRewardWithoutPackagesMarksThePostList) {
    m_Post->PostDirty = false;
    m_Server->SetReply("TakeAchievementReward", R"({"ret_code":0})");
    ASSERT_TRUE(Run(m_Session->Process_TakeAchievementReward({9}, false)));
    EXPECT_FALSE(m_Presented);
    EXPECT_TRUE(m_Post->PostDirty);
    EXPECT_TRUE(m_Post->NewPostFromServer);
}

}  // namespace

#include "client/app/NManagerBase.h"
#include "client/social/achievements/NAchieveDlgGui.h"
#include "client/social/achievements/NAchieveObjectGui.h"
#include "engine/gui/GuiLabel.h"

namespace {

TEST_F(AchievementClaimTest, TheAchievementDialogShowsEachAchievementAndClaimsACompletedOne) {
    AchievementParser::Achievement::Unit complete;
    complete.id = 7;
    complete.state = NAchieveState::Complete;
    complete.count = 2;
    AchievementParser::Achievement::Unit running;
    running.id = 12;
    running.count = 1;
    m_Achievements->Recv_AchieveList({complete, running});
    eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
        NAchieveDlgGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(object, nullptr);
    RunPaced([] { return false; }, 2);
    NAchieveDlgGui* dialog = object->GetComponent<NAchieveDlgGui>();
    ASSERT_EQ(dialog->Rows().size(), 2u);
    NAchieveObjectGui* first = dialog->Rows()[0];
    EXPECT_EQ(first->AchievementId(), 7);
    EXPECT_EQ(first->m_TxState->Text(), "Complete");
    EXPECT_TRUE(first->m_BtnTake->ActiveSelf());
    EXPECT_FALSE(dialog->Rows()[1]->m_BtnTake->ActiveSelf()) << "a running achievement has nothing to take";

    m_Server->SetReply("TakeAchievementReward", R"({"ret_code":0,"rewardedIndexList":[7]})");
    m_Achievements->Dirty_Reward = true;
    dialog->Rows()[1]->OnClick_Take();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("TakeAchievementReward"), 0u) << "only a completed step is claimed";
    first->OnClick_Take();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("TakeAchievementReward"), 1u);
    ExpectBody("TakeAchievementReward", {"achievementIndex\":7"}, {});
    EXPECT_EQ(m_Redrawn, (std::vector<std::uint32_t>{7}));
}

}  // namespace
