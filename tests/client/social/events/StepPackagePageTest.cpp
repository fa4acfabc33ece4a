// The step package page: one toggle and step page per package of the chain (the event's product and those
// of its need group on sale), the package after the last one bought shown and the only one for sale; earlier
// and later steps can be viewed with the buy button off.
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NMessageBoxGuestCash.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventChargeStep.h"
#include "client/wire/NetRewardData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/platform/Platform.h"
#include "engine/text/DateTime.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class StepPackagePageTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks(); });
        MakeScreen();
        eng::SceneObject* stores = eng::SceneObject::Create("Stores");
        m_Events = stores->AddComponent<NEventInven>();
        auto* data = stores->AddComponent<NDataManager>();
        std::vector<NProductData> rows;
        for (int id : {801, 802, 803, 804, 805, 806}) {
            NProductData& row = rows.emplace_back();
            row.m_ProductIndex = id;
            row.m_needGroup = id == 805 ? 8 : 7;
            row.m_SellingState = id == 806 ? NSellingState::None : NSellingState::Selling;  // 806: off sale
        }
        testsupport::SetTableRows(data->m_ProductDataLoad, data->m_ProductDataMap, rows,
                                  &NProductData::m_ProductIndex);
        std::vector<NetCashProductInfo> list(1);
        NetCashProductInfo& cash = list.front();
        cash.shop_index = 801;
        cash.price = 1200;
        NShopInven::Instance().SetNetCashProductInfoList(std::move(list));
    }
    void TearDown() override {
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NShopInven::Instance().SetNetCashProductInfoList({});
        eng::DateTime::SetClock({});
        ClientTest::TearDown();
    }
    static NetEventInfo Record(int lastBought) {
        NetEventInfo info;
        info.eventType = NEventType::PurchaseStep;
        info.eventNum = 801;
        info.beginDate = *eng::DateTime::FromParts(2031, 3, 5, 0, 0, 0);
        info.endDate = *eng::DateTime::FromParts(2031, 3, 20, 0, 0, 0);
        info.endHour = 24;
        info.UserData1 = lastBought;
        return info;
    }
    NEventChargeStep* Open(int lastBought) {
        m_Events->SetEventInfoList({Record(lastBought)});
        auto* page =
            NObjectTemplate::Find(NEventChargeStep::kPath)->Instantiate()->GetComponent<NEventChargeStep>();
        eng::testing::RunFrames(1);
        return page;
    }
    static int ShownPage(const NEventChargeStep& page) {
        int shown = -1;
        for (std::size_t i = 0; i < page.m_StepPageList.size(); ++i) {
            if (page.m_StepPageList[i]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "one step page at a time";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }

    NEventInven* m_Events = nullptr;
};

TEST_F(StepPackagePageTest, ThePackageAfterTheLastBoughtIsShownAndOnlyItIsForSale) {
    struct Case {
        int lastBought;
        int shown;
        int product;
        bool buy;
    };
    const Case cases[] = {
        {0, 0, 801, true},     // none bought: the first
        {802, 2, 803, true},   // the second bought: the third
        {804, 3, 804, false},  // the last bought: it stays, not for sale again
        {999, 0, 801, false},  // a last purchase outside the chain: the first page, and nothing follows it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastBought);
        NEventChargeStep* page = Open(c.lastBought);
        ASSERT_EQ(page->m_StepToggleList.size(), 4u) << "801 to 804: the group on sale";
        EXPECT_EQ(ShownPage(*page), c.shown);
        for (std::size_t i = 0; i < page->m_StepToggleList.size(); ++i) {
            EXPECT_EQ(page->m_StepToggleList[i]->Value(), static_cast<int>(i) == c.shown) << i;
        }
        EXPECT_EQ(page->m_Step, c.product);
        EXPECT_EQ(page->m_BtnBuy->IsEnabled(), c.buy);
        eng::World::DestroyImmediate(&page->Owner());
    }
}

TEST_F(StepPackagePageTest, AnEarlierStepCanBeViewedWithItsPriceButNotBought) {
    // The toggles count the steps in the run's language.
    const testsupport::TestTerms terms{{"Event_ChargeStep_Step", "Step {0}"}};
    NEventChargeStep* page = Open(802);
    EXPECT_EQ(page->GetNextStep(0), 801);
    EXPECT_EQ(page->GetNextStep(804), -1);
    EXPECT_EQ(page->GetStepToIndex(805), -1);
    EXPECT_EQ(page->GetIndexToStep(4), -1);
    const eng::GuiLabel* txStep =
        page->m_StepToggleList[1]->Owner().FindChild("txStep")->GetComponent<eng::GuiLabel>();
    EXPECT_EQ(txStep->Text(), "Step 2");
    EXPECT_FALSE(page->m_StepToggleList[3]->Owner().FindChild("spLine")->ActiveSelf())
        << "no line after the last";

    page->m_StepToggleList[0]->Set(true);
    eng::testing::RunFrames(1);
    EXPECT_EQ(ShownPage(*page), 0);
    EXPECT_EQ(page->m_Step, 801);
    EXPECT_EQ(page->m_TxPrice->Text(), "\xc2\xa5 1,200");
    EXPECT_FALSE(page->m_BtnBuy->IsEnabled());
    // A press on a step page that is not for sale starts nothing.
    page->OnClick_Buy();
    EXPECT_FALSE(NOkMessageBox::sm_ContentText);
}

// The package for sale: a guest is warned first (the warning names the package), anyone else starts the
// store road, which tells the player when the store cannot be reached.
TEST_F(StepPackagePageTest, TheBuyButtonWarnsAGuestAndNeedsTheStore) {
    eng::Platform::Reset();
    NEventChargeStep* page = Open(802);
    ASSERT_EQ(page->m_Step, 803);
    NPlatformLoginManager::PlatformType = PlatformCode::Guest;
    page->OnClick_Buy();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NMessageBoxGuestCash::sm_Instance);
    EXPECT_EQ(NMessageBoxGuestCash::sm_Instance->mProductIndex, 803);
    EXPECT_FALSE(NPopupNoTouchBox::sm_Instance) << "no purchase starts";
    NMessageBoxGuestCash::sm_Instance->CloseMessageBox();

    NPlatformLoginManager::PlatformType = PlatformCode::None;
    page->OnClick_Buy();
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(),
              NUtil::Localize("Message_CashShop_GoogleStore_Connect_Failed"));
    EXPECT_FALSE(NPopupNoTouchBox::sm_Instance);
    EXPECT_FALSE(NMessageBoxGuestCash::sm_Instance);
}

// A purchase answer carries the event's record: the open window's page follows it to the next step.
TEST_F(StepPackagePageTest, APurchaseAnswerMovesTheOpenWindowsPageToTheNextStep) {
    m_Events->SetEventInfoList({Record(0)});
    NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NEventDlg::sm_Instance);
    NEventChargeStep* page = NEventDlg::sm_Instance->GetPage<NEventChargeStep>(NEventType::PurchaseStep);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_Step, 801);
    NSession* session = NSession::sm_Session();
    ASSERT_TRUE(session);
    const std::vector<NetRewardData> none;
    const std::vector<NetEventInfo> answered{Record(801)};
    session->ShopPurchase(801, std::nullopt, nullptr, &none, nullptr, &answered, false);
    EXPECT_EQ(page->m_Step, 802);
    EXPECT_EQ(ShownPage(*page), 1);
    EXPECT_TRUE(page->m_BtnBuy->IsEnabled());
}

}  // namespace
