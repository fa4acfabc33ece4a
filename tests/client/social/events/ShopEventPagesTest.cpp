// The shop and summon event pages: what each shows of its record (clamps, the discount ladder, the charm's
// names), the publisher's advert and where each button leads, closing the window or not.
#include "client/gui/NManagerBase.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/summon/NSceneSummonShopRootGui.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventCardShop.h"
#include "client/social/events/pages/NEventFirstRubyPurchase.h"
#include "client/social/events/pages/NEventLimitCard.h"
#include "client/social/events/pages/NEventSaleAgainSummon.h"
#include "client/social/events/pages/NEventShopAppointCharm.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "client/social/events/pages/NEventShopPlusOne.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the shop and summon event pages on a fixed clock, a handful of English terms, one product
// row and whatever event records a test hands to NEventInven. A test sets its records first and
// makes the page afterwards, since the page fills its labels while it starts. The checks then read
// the page's own labels, images and fields, or call its text builder directly. The button test
// also opens the event window, because closing it shows in NEventDlg::sm_Instance. Settings,
// terms, the shop singleton and the clock outlive a test, so TearDown puts them back.
class ShopEventPagesTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Noon on 10 March lies inside the 1 to 20 March span that Record gives, so the records
        // count as running whatever the machine's date is.
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks(); });
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("English");
        auto terms = std::make_shared<eng::TermSource>("test");
        terms->AddTerm("English", "Event_LimitCard_NeedCount", "Summons {0}");
        terms->AddTerm("English", "Tag_Event_FirstPurchase_AddItem", "Left {0}");
        terms->AddTerm("English", "Event_ShopAppointCharm_Title", "Charm {0}");
        // The bars keep the three arguments apart, so an empty one still shows: a missing slot
        // name with a known class reads "|King|".
        terms->AddTerm("English", "Event_ShopAppointCharm_Desc", "{0}|{1}|{2}");
        terms->AddTerm("English", "Item_NS_Charm_Ring_01", "Ring");
        terms->AddTerm("English", "Label_King", "King");
        terms->AddTerm("English", "Product_10103", "Ten heroes");
        eng::TermStore::Get().AddSource(terms);
        // The stored first-purchase date must be absent at the start: the test without a record
        // expects the key to read as empty, and a value left from an earlier run would break it.
        eng::Settings::Main().DeleteKey(NEventInven::VAR_EVENT_FIRST_PURCHASE_BEGINE_DATE);
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        NProductData product;
        product.m_ProductIndex = 10103;
        product.m_ProductName = "Product_10103";
        // Product 10103 is the only row. The ladder test relies on this when it asks for 10203 and
        // 10202 and expects no line for them.
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {product},
                                  &NProductData::m_ProductIndex);
        NEventDlg::RegisterTemplate();
        NEventShopPageSupport::RegisterTemplates();
    }
    void TearDown() override {
        eng::Settings::Main().DeleteKey(NEventInven::VAR_EVENT_FIRST_PURCHASE_BEGINE_DATE);
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        // The button test leaves a page choice in this singleton, which is not rebuilt between
        // tests as the fixture is.
        NShopInven::Instance().ResetForAccount();
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    // Dates and hours are separate fields, so the page has to join them: 1 March with hour 9 must
    // read "2031-03-01 09:00:00". The Data and UserData fields are left for the test to fill.
    static NetEventInfo Record(NEventType type, std::uint32_t number = 1) {
        NetEventInfo info;
        info.eventType = type;
        info.eventNum = number;
        info.beginDate = eng::DateTime(2031, 3, 1);
        info.beginHour = 9;
        info.endDate = eng::DateTime(2031, 3, 20);
        info.endHour = 21;
        return info;
    }
    // A page made from its template as the window makes it, started.
    template <class Page>
    Page* Make(const std::string& path) {
        // The result of Find is used at once, so the path must belong to a template that SetUp
        // registered.
        eng::SceneObject* made = NObjectTemplate::Find(path)->Instantiate();
        // The frame lets the new page start before it is returned. Without it the checks would
        // read labels that are not filled yet.
        eng::testing::RunFrames(1);
        return made ? made->GetComponent<Page>() : nullptr;
    }
    // Both components belong to the scene objects made in SetUp. The fixture only borrows the
    // pointers and never deletes them.
    NEventInven* m_Events = nullptr;
    NDataManager* m_Data = nullptr;
};

TEST_F(ShopEventPagesTest, WithoutARecordThePagesKeepTheirTextsAndCountNothing) {
    auto* first = Make<NEventFirstRubyPurchase>(NEventFirstRubyPurchase::kPath);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_TxEventTime->Text(), "");
    EXPECT_EQ(first->m_TxEventDesc->Text(), "");
    // Opening the page without a record must not store a date, or the player would count as having
    // seen an event that was not there.
    EXPECT_EQ(eng::Settings::Main().GetString(NEventInven::VAR_EVENT_FIRST_PURCHASE_BEGINE_DATE), "");
    auto* limit = Make<NEventLimitCard>(NEventLimitCard::kPath);
    // The page passes the whole pair "0 / 0" as the term's single argument, so the numbers are
    // zero rather than left out when there is no record.
    EXPECT_EQ(limit->m_lbNeedCount->Text(), "Summons 0 / 0");
    auto* charm = Make<NEventShopAppointCharm>(NEventShopAppointCharm::kPath);
    EXPECT_EQ(charm->m_lbNeedCount->Text(), "Summons 0 / 0");
    // Without a session the charm page shows its first advert, the others none.
    EXPECT_TRUE(charm->m_AdImgs[0]->ActiveSelf());
    EXPECT_FALSE(charm->m_AdImgs[1]->ActiveSelf());
    EXPECT_FALSE(limit->m_ImgAd->ActiveSelf());
    EXPECT_FALSE(limit->m_ImgAd_Kelvoa->ActiveSelf());
    auto* sale = Make<NEventSaleAgainSummon>(NEventSaleAgainSummon::kPath);
    EXPECT_EQ(sale->m_TxEventDesc->Text(), "");
}

TEST_F(ShopEventPagesTest, TheFirstPurchasePageClampsWhatIsLeftAndMarksItselfSeen) {
    struct Case {
        int goal;
        int made;
        const char* shown;
    };
    // What is left is the goal minus the purchases made, held between 0 and the goal: 3 - 1 = 2, 3
    // - 5 = -2 becomes 0, and 3 - (-2) = 5 becomes 3.
    const Case cases[] = {{3, 1, "Left 2/3"}, {3, 5, "Left 0/3"}, {3, -2, "Left 3/3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        NetEventInfo info = Record(NEventType::ShopFirstRubyPurchase);
        info.Data1 = c.goal;
        info.UserData2 = c.made;
        // The list is replaced on each pass, and a new page is made after it, so no case sees the
        // counts of the one before.
        m_Events->SetEventInfoList({info});
        auto* page = Make<NEventFirstRubyPurchase>(NEventFirstRubyPurchase::kPath);
        EXPECT_EQ(page->m_TxEventTime->Text(), "2031-03-01 09:00:00 ~ 2031-03-20 21:00:00");
        EXPECT_EQ(page->m_TxEventDesc->Text(), c.shown);
    }
    // Seen: the lobby's first-purchase mark goes out for this event.
    EXPECT_FALSE(m_Events->IsFirstPurchaseView());
}

TEST_F(ShopEventPagesTest, TheDiscountLadderRunsFromTheFirstRateToTheHighest) {
    NetEventInfo info = Record(NEventType::ShopRepurchaseDiscount, 10103);
    // No records are set yet, so this page has nothing of its own to show. It only serves to call
    // UpdateDesc with a record passed in by hand.
    auto* page = Make<NEventSaleAgainSummon>(NEventSaleAgainSummon::kPath);
    ASSERT_TRUE(page);
    struct Case {
        int first, step, top;
        std::string line;
    };
    // The top rate itself is included: 10, 15, 20, 25. A step of 0 would never advance, so only
    // the first rate is listed, and 10 + 20 = 30 already passes 25. In the last case 2147483640 +
    // 40 no longer fits an int, so the ladder must stop before adding.
    const Case cases[] = {
        {10, 5, 25, "Ten heroes: 10% \u25B6 15% \u25B6 20% \u25B6 25%"},
        {10, 0, 25, "Ten heroes: 10%"},
        {10, 20, 25, "Ten heroes: 10%"},
        // Rates near the top of the range end the ladder instead of wrapping round.
        {2147483600, 40, 2147483647, "Ten heroes: 2147483600% \u25B6 2147483640%"},
    };
    for (const Case& c : cases) {
        info.Data1 = c.first;
        info.Data2 = c.step;
        info.Data3 = c.top;
        EXPECT_EQ(page->UpdateDesc(&info, 10103), c.line);
    }
    // A step of 1 over the whole range lists the first hundred rates only.
    info.Data1 = 0;
    info.Data2 = 1;
    info.Data3 = 2147483647;
    // Without a limit on the entries this line would grow towards two thousand million rates.
    // Looking for the arrow together with the number ties each match to a whole entry.
    const std::string longest = page->UpdateDesc(&info, 10103);
    EXPECT_NE(longest.find(" \u25B6 100%"), std::string::npos);
    EXPECT_EQ(longest.find(" \u25B6 101%"), std::string::npos);
    EXPECT_EQ(page->UpdateDesc(&info, 10203), "");  // no product row
    EXPECT_EQ(page->UpdateDesc(nullptr, 10103), "");

    // On the page: only the products with a record and a row give a line, with no stray line break.
    info.Data1 = 10;
    info.Data2 = 0;
    // This product has a record but no row in the table, so it must add neither text nor a line
    // break after the first line.
    NetEventInfo other = Record(NEventType::ShopRepurchaseDiscount, 10202);
    m_Events->SetEventInfoList({info, other});
    // The earlier page started before these records were set, so a new one is made to read them.
    page = Make<NEventSaleAgainSummon>(NEventSaleAgainSummon::kPath);
    EXPECT_EQ(page->m_TxEventDesc->Text(), "Ten heroes: 10%");
}

TEST_F(ShopEventPagesTest, TheCharmPageNamesItsSlotAndClass) {
    struct Case {
        int slot, heroClass;
        const char* title;
        const char* desc;
    };
    // Slot 7 gives no charm name, and the title is then wholly empty instead of "Charm " with
    // nothing after it. The description is still filled in, with gaps where a name is missing;
    // class 0 leaves only the middle gap.
    const Case cases[] = {
        {5, 4, "Charm Ring", "Ring|King|Ring"}, {7, 4, "", "|King|"}, {5, 0, "Charm Ring", "Ring||Ring"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        NetEventInfo info = Record(NEventType::ShopAppointCharm);
        info.Data5 = c.slot;
        info.Data4 = c.heroClass;
        // Data2 is the number of summons needed and UserData1 the number made, which gives "12 /
        // 30".
        info.Data2 = 30;
        info.UserData1 = 12;
        m_Events->SetEventInfoList({info});
        auto* page = Make<NEventShopAppointCharm>(NEventShopAppointCharm::kPath);
        EXPECT_EQ(page->m_lbTitle->Text(), c.title);
        EXPECT_EQ(page->m_lbDesc01->Text(), c.desc);
        EXPECT_EQ(page->m_lbNeedCount->Text(), "Summons 12 / 30");
        EXPECT_EQ(page->m_lbRewardCharm->Text(), "");  // no reward row
    }
}

TEST_F(ShopEventPagesTest, ButtonsChooseTheShopPageAndOnlyShortcutsCloseTheWindow) {
    m_Events->SetEventInfoList({Record(NEventType::CardShop3), Record(NEventType::ShopPlusOne)});
    NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NEventDlg::sm_Instance);

    // The template whose path ends in 3 carries event number 2 and has to find the CardShop3
    // record, so the number runs one behind the name.
    auto* shop = Make<NEventCardShop>("bundle/gui/event/NEventCardShop3.prefab");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->m_EventNum, 2);
    EXPECT_EQ(shop->m_EventInfo, m_Events->GetEnableEvent(NEventType::CardShop3));
    // Set to a different page beforehand, so that CardShop3 after the press can only come from
    // OnClick_Shop.
    NSceneSummonShopRootGui::sm_SelectSalePage = NSceneSummonShopRootGui::NSalePage::EventLimit;
    shop->OnClick_Shop();
    EXPECT_EQ(NSceneSummonShopRootGui::sm_SelectSalePage, NSceneSummonShopRootGui::NSalePage::CardShop3);
    // A frame passes before the check, so that a close asked for by the press would have had time
    // to show.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NEventDlg::sm_Instance);

    auto* plus = Make<NEventShopPlusOne>(NEventShopPlusOne::kPath);
    plus->OnClick_Shotcut();
    EXPECT_EQ(NShopInven::Instance().TrySummonShopPage, NShopPage::ShopPage_CardLottery);
    // The window need not be gone right after the press, so it gets 30 frames to close and clear
    // sm_Instance.
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NEventDlg::sm_Instance);
}

}  // namespace
