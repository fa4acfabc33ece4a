// The spending event pages: one row per threshold with an amount and a reward, later rows keeping their
// numbers, and each row's state (buy, take, greyed once taken); the total spent.
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventThresholdItem.h"
#include "client/social/events/pages/NEventThresholdPage.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/Camera.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace {

// Checks the two spending pages, the cash total and the charge bonus, in the real event window.
// SetUp loads one item and one reward that shows it, and each test describes its thresholds in a
// single record. Open stores that record, makes the window and returns its page, whose rows are
// then read through ShownOf. Later changes are made to the stored record and reach the rows
// through the window's UpdateGui.
class SpendingPagesTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks(); });
        eng::SceneObject::Create("UI Camera")->AddComponent<eng::Camera>();
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        NItemData item;
        item.m_ItemIndex = 5001;
        item.m_ItemType = NItemType::Weapon;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {item},
                                  &NItemData::m_ItemIndex);
        NRewardData reward;
        reward.m_RewardIndex = 7001;
        // The reward points to item 5001, the row loaded just above. As 7001 is the only reward in
        // the table, any other id, such as 9999, counts as missing.
        reward.m_Representatives = {{NRewardReposit::ItemInven, 5001, 2}};
        testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, {reward},
                                  &NRewardData::m_RewardIndex);
        NEventDlg::RegisterTemplate();
        NEventShopTotalCash::RegisterTemplate();
        NEventChargeBonus::RegisterTemplate();
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    // The page is looked up by the record's event type, so Page must be the class that belongs to
    // that type. The result is null when no window came up.
    template <class Page>
    Page* Open(const NetEventInfo& info) {
        m_Events->SetEventInfoList({info});
        NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return NEventDlg::sm_Instance ? NEventDlg::sm_Instance->GetPage<Page>(info.eventType) : nullptr;
    }
    static NetEventInfo Record(NEventType type) {
        NetEventInfo info;
        info.eventType = type;
        info.eventNum = 1;
        info.beginDate = eng::DateTime(2031, 3, 1);
        info.endDate = eng::DateTime(2031, 3, 20);
        info.endHour = 24;
        return info;
    }
    // Charge means the amount is not reached, Take that the reward can be had, and Greyed that it
    // has been taken.
    enum class Shown { Charge, Take, Greyed };
    // The two buttons replace each other, so once the charge button is hidden the other one must
    // be showing. Whether that one is enabled then separates Take from Greyed.
    static Shown ShownOf(const NEventThresholdItem& row) {
        if (row.m_BtnCharge->Owner().ActiveSelf()) {
            return Shown::Charge;
        }
        EXPECT_TRUE(row.m_BtnGet->Owner().ActiveSelf());
        return row.m_BtnGet->Enabled() ? Shown::Take : Shown::Greyed;
    }
    NEventInven* m_Events = nullptr;
    NDataManager* m_Data = nullptr;
};

TEST_F(SpendingPagesTest, ThresholdsGetRowsThatFollowTheTotalAndTheTakenFlags) {
    NetEventInfo info = Record(NEventType::ShopTotalCash);
    // Thresholds take two fields each, the amount and then the reward: Data1 and Data2, Data3 and
    // Data4, and so on up to Data7 and Data8.
    info.Data1 = 10000;  // threshold 0
    info.Data2 = 7001;
    info.Data3 = 20000;  // threshold 1: no reward, no row
    info.Data5 = 30000;  // threshold 2
    info.Data6 = 7001;
    info.Data7 = 40000;  // threshold 3: a reward the table lacks, no row
    info.Data8 = 9999;
    // A total of 25,000 lies past the first threshold of 10,000 and short of the 30,000 of
    // threshold 2, so the two rows show different states.
    info.UserData1 = 25000;
    auto* page = Open<NEventShopTotalCash>(info);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->m_ItemList.size(), 2u);
    EXPECT_EQ(page->m_ItemList[0]->Index(), 0);
    // The second row stands for threshold 2, not 1. It needs that index to find its own taken
    // flag.
    EXPECT_EQ(page->m_ItemList[1]->Index(), 2);
    EXPECT_EQ(ShownOf(*page->m_ItemList[0]), Shown::Take);
    EXPECT_EQ(ShownOf(*page->m_ItemList[1]), Shown::Charge);
    // This fixture adds no terms, so the prefix is fetched the same way as on the page, and only
    // the amount with its thousands separator is spelled out.
    EXPECT_EQ(page->m_lbBillingAmount->Text(), NUtil::Localize("BillingAmount_Total") + " : 25,000 JPY");
    EXPECT_EQ(page->m_TxEventTime->Text(), "2031-03-01 00:00:00 ~ 2031-03-20 24:00:00");

    // Taken: greyed. Threshold 2 reached and its own flag (UserData4) clear: takeable.
    m_Events->m_EventInfoList[0].UserData2 = 1;
    // Exactly the amount of threshold 2: reaching it is enough, it need not be passed.
    m_Events->m_EventInfoList[0].UserData1 = 30000;
    NEventDlg::sm_Instance->UpdateGui();
    EXPECT_EQ(ShownOf(*page->m_ItemList[0]), Shown::Greyed);
    EXPECT_EQ(ShownOf(*page->m_ItemList[1]), Shown::Take);
    EXPECT_EQ(page->m_lbBillingAmount->Text(), NUtil::Localize("BillingAmount_Total") + " : 30,000 JPY");
}

// The pairs start at Data11 here: Data11 and Data12 for the first threshold, Data13 and Data14 for
// the second.
TEST_F(SpendingPagesTest, TheChargeBonusReadsItsThresholdsFromTheSecondHalf) {
    NetEventInfo info = Record(NEventType::RubyChargeBonus);
    info.Data1 = 100;  // the cash total's fields: not read here
    info.Data2 = 7001;
    info.Data11 = 300;
    info.Data12 = 7001;
    info.Data13 = 500;
    info.Data14 = 7001;
    info.UserData1 = 300;
    auto* page = Open<NEventChargeBonus>(info);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->m_ItemList.size(), 2u);
    // Had the page read the first half, this would be 100, and the total of 300 would hide the
    // mistake in the state check below.
    EXPECT_EQ(page->m_ItemList[0]->m_NeedCount, 300);
    EXPECT_EQ(ShownOf(*page->m_ItemList[0]), Shown::Take);
    // The total of 300 meets the first threshold exactly and falls short of 500.
    EXPECT_EQ(ShownOf(*page->m_ItemList[1]), Shown::Charge);
}

}  // namespace
