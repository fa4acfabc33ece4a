// The shop's lottery presentation: the heroes and items gained outside the shop go to the lottery scene
// that fits them, remembering where the presentation started.
#include "client/gui/NManagerBase.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using S = NSceneStage;
using From = InLotteryForm;

// The shop is one shared instance reached through Instance(), so waiting cards and items pushed by
// one test would still be there for the next. Resetting it at the end keeps the tests independent
// of their order.
class LotteryPresentTest : public testsupport::ClientTest {
protected:
    void TearDown() override {
        NShopInven::Instance().ResetForAccount();
        ClientTest::TearDown();
    }
};

// Heroes outrank items, and the number waiting picks between a single scene and a "_10" scene: 3
// heroes with 2 items go to LotteryCard_10, while 0 heroes with 4 items go to LotteryItem_10. When
// the matching scene is already current, a replay steps the current stage back to SummonShop and
// asks for the scene again.
TEST_F(LotteryPresentTest, TheWaitingHeroesOrItemsPickTheLotteryScene) {
    struct Case {
        const char* what;
        int heroes;
        int items;
        S current;
        From from;
        // The returned flag tells whether anything was waiting, not whether a scene change was
        // asked: one hero in LotterySelect coming from Post gives true with a target of None.
        bool presented;
        S to;            // where the scene change goes (None: nothing asked)
        S currentAfter;  // the stage the change leaves as current
    };
    const Case cases[] = {
        {"nothing waiting", 0, 0, S::SceneStage_Lobby, From::Post, false, S::SceneStage_None,
         S::SceneStage_Lobby},
        {"one hero from the shop", 1, 0, S::SceneStage_Lobby, From::Shop, true, S::SceneStage_Lottery,
         S::SceneStage_Lobby},
        {"one hero from a make", 1, 0, S::SceneStage_ItemMake, From::Combine, true,
         S::SceneStage_LotterySelect, S::SceneStage_ItemMake},
        {"one hero again in the lottery", 1, 0, S::SceneStage_Lottery, From::Shop, true,
         S::SceneStage_Lottery, S::SceneStage_SummonShop},
        {"one hero in the lottery, not from the shop", 1, 0, S::SceneStage_LotterySelect, From::Post, true,
         S::SceneStage_None, S::SceneStage_LotterySelect},
        {"several heroes", 3, 2, S::SceneStage_Lobby, From::Post, true, S::SceneStage_LotteryCard_10,
         S::SceneStage_Lobby},
        {"one item", 0, 1, S::SceneStage_Lobby, From::Achievement, true, S::SceneStage_ItemLottery,
         S::SceneStage_Lobby},
        {"several items", 0, 4, S::SceneStage_Lobby, From::Achievement, true, S::SceneStage_LotteryItem_10,
         S::SceneStage_Lobby},
        {"one item again in its scene", 0, 1, S::SceneStage_ItemLottery, From::Post, true,
         S::SceneStage_ItemLottery, S::SceneStage_SummonShop},
    };
    MakeScreen();
    NSession* session = NSession::sm_Session();
    ASSERT_NE(session, nullptr);
    eng::testing::LogCapture quiet;
    NShopInven& shop = NShopInven::Instance();
    for (const Case& c : cases) {
        // Each case starts from empty lists; without this the single hero of one case would add up
        // with those of the next and select a "_10" scene.
        shop.ResetForAccount();
        for (int i = 0; i < c.heroes; ++i) {
            // Blank instances are enough, because the scene depends on how many wait and not on
            // which ones.
            shop.m_TryShopCards.push_back(std::make_shared<NCardInstance>());
        }
        for (int i = 0; i < c.items; ++i) {
            shop.m_TryShopItems.push_back(std::make_shared<NItemInstance>());
        }
        session->SetCurrentStage(c.current);
        // The request and the origin are put back to None, so a value left by the previous case
        // cannot satisfy the checks below.
        session->SetToSceneStage(S::SceneStage_None);
        shop.LotteryFrom = From::None;
        EXPECT_EQ(shop.TryLotteryPresent(c.from), c.presented) << c.what;
        // The origin is stored even when nothing waits: the first case returns false and still
        // leaves Post here.
        EXPECT_EQ(shop.LotteryFrom, c.from) << c.what;
        EXPECT_EQ(session->ToSceneStage(), c.to) << c.what;
        EXPECT_EQ(session->CurrentStage(), c.currentAfter) << c.what;
        // Presenting does not take the cards out of the list, so the 3 heroes of the "_10" case
        // are still waiting afterwards.
        EXPECT_EQ(shop.m_TryShopCards.size(), static_cast<std::size_t>(c.heroes)) << "the lists stay";
    }
}

// MakeScreen() is not called here, so a hero is waiting but there is nothing to present it on. The
// refusal comes before the origin is written, unlike the case with empty lists, where it is
// written although the result is false.
TEST_F(LotteryPresentTest, NothingIsPresentedWithoutAManagerOrASession) {
    NShopInven& shop = NShopInven::Instance();
    shop.m_TryShopCards.push_back(std::make_shared<NCardInstance>());
    shop.LotteryFrom = From::None;
    EXPECT_FALSE(shop.TryLotteryPresent(From::Shop));
    EXPECT_EQ(shop.LotteryFrom, From::None) << "nothing changes";
}

// A make that gave a hero presents it in the lottery scene; a make of items alone does not.
class MadeHeroPresentTest : public modestest::ModeServerTest {
protected:
    void TearDown() override {
        NShopInven::Instance().ResetForAccount();
        ModeServerTest::TearDown();
    }
};

// Follows a make from the server's reply to the scene request: the rewarded heroes become waiting
// shop cards, the origin becomes Combine, and the session gets its action and next stage. Items
// alone leave action and stage at None.
TEST_F(MadeHeroPresentTest, AMadeHeroGoesToTheLotterySceneAndMadeItemsStayOnTheMakeScreen) {
    NCardData row;
    row.m_CardIndex = 1001;
    // 1001 is the only card row supplied, which is what makes 4242 in the second case a hero
    // without a row.
    heroes::SetCardRows(*m_Data, {row});
    struct Case {
        const char* what;
        const char* packages;
        // Number of cards expected to wait after the make; zero also switches off the checks on
        // the card and the origin.
        std::size_t presented;
        NSessionAction action;
        S to;
    };
    // The second case rewards two heroes, but the one without a row is dropped. That leaves 1
    // card, so the single-hero scene LotterySelect is asked for and not the one for several.
    const Case cases[] = {
        {"items only", R"([{"RewardReposit":2,"RewardIndex":501,"RewardGuid":900,"RewardCount":1}])", 0,
         NSessionAction::SessionAction_None, S::SceneStage_None},
        {"a hero and a hero without a row",
         R"([{"RewardReposit":1,"RewardIndex":1001,"RewardGuid":800,"RewardCount":1},)"
         R"({"RewardReposit":1,"RewardIndex":4242,"RewardGuid":801,"RewardCount":1}])",
         1, NSessionAction::SessionAction_CombineLottery, S::SceneStage_LotterySelect},
    };
    for (const Case& c : cases) {
        eng::testing::LogCapture quiet;
        m_Session->SetSessionAction(NSessionAction::SessionAction_None);
        m_Session->SetCurrentStage(S::SceneStage_ItemMake);
        m_Session->SetToSceneStage(S::SceneStage_None);
        // The case's text is spliced in unquoted as the value of "packages", so it has to be a
        // complete JSON array.
        m_Server->SetReply("ItemCombine2",
                           std::string(R"({"ret_code":0,"after_gold":900,"packages":)") + c.packages + "}");
        ASSERT_TRUE(Run(m_Session->Process_ItemCombine2(1, 9, {})));
        const NShopInven& shop = NShopInven::Instance();
        // This must stop the test on a mismatch, since front() below needs a card in the list. The
        // shop is not reset between the cases; the items-only case runs first and leaves no card
        // to be counted in the second.
        ASSERT_EQ(shop.m_TryShopCards.size(), c.presented) << c.what;
        if (c.presented) {
            EXPECT_EQ(shop.m_TryShopCards.front()->CardData()->m_CardIndex, 1001) << c.what;
            EXPECT_EQ(shop.LotteryFrom, From::Combine) << c.what;
        }
        EXPECT_EQ(m_Session->SessionAction(), c.action) << c.what;
        EXPECT_EQ(m_Session->ToSceneStage(), c.to) << c.what;
    }
}

}  // namespace
