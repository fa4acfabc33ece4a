// The offer popup: it works the package store's stack off one offer at a time through the product widget,
// writes the do-not-show-today marks when a widget goes away unless it was forced, moves on after a
// purchase, and lists one buy row per running limited-time purchase event.
#include "client/data/NCRMProductData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/packets/tutorial/NTutorialReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/wire/NEventType.h"
#include "client/shop/lottery/NSceneLotteryRootGui.h"
#include "client/shop/packages/NPackageCrmGui.h"
#include "client/shop/packages/NPackageDlg.h"
#include "client/shop/packages/NPackageLimitCrmGui.h"
#include "client/shop/packages/NPackageProductLimit.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Drives the offer popup from the lobby trigger to its close: a test lists offers, enters the
// lobby, then reads the product on show, the marks in the settings and the stack left in
// NShopPackageInven. An offer on show is still on that stack; it leaves on a normal close or when
// it cannot be shown, and stays when the popup is forced shut. The stack, the catalogue and the
// marks outlive a single test, so the fixture resets them on both sides. Offers have to be listed
// before the lobby is entered, because that step both stacks them and runs the frames that show
// the first.
constexpr const char* kWidget = NPackageCrmGui::kPath;

// The fixture keeps no pointer to the popup. The helpers look it up through
// NPackageDlg::sm_Instance at each call, because a close destroys the widget and an earlier
// pointer would be stale.
class PackagePopupTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        // A fatal failure in SetUp keeps the test body from running, so EnterLobby can use
        // m_Session without a check of its own.
        ASSERT_NE(m_Session, nullptr);
        NShopPackageInven::Instance() = NShopPackageInven();
        NShopInven::Instance() = NShopInven();
        // DirtyFlag is lowered after the reset here, and again after the resets and ApplyShopInfo
        // calls in the tests, so the popup is not shown with the flag raised.
        NShopInven::Instance().DirtyFlag = false;
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NProductData> rows;
        // Four products on sale with no purchase limit set. The name carries the index, so the
        // widget for 701 can be checked against Product_Name_701.
        for (int index : {701, 702, 703, 704}) {
            NProductData& row = rows.emplace_back();
            row.m_ProductIndex = index;
            row.m_SellingState = NSellingState::Selling;
            row.m_GoldPrice = 100;
            row.m_ProductName = "Product_Name_" + std::to_string(index);
        }
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
        // This flag is static and does not go away with m_Data, which is why TearDown lowers it by
        // hand.
        NDataManager::sm_LoadedComplete = true;
        ClearMarks();
    }
    void TearDown() override {
        ClearMarks();
        NDataManager::sm_LoadedComplete = false;
        NShopPackageInven::Instance() = NShopPackageInven();
        NShopInven::Instance() = NShopInven();
        ClientTest::TearDown();
    }
    static void ClearMarks() {
        // These keys cover show groups 1 and 2 and the four products of SetUp. A test that uses
        // another group or product has to add its key here, or its mark would carry over into
        // later tests.
        for (const char* key :
             {"CRM_VIEW_TIME_GROUP_1", "CRM_VIEW_TIME_GROUP_2", "CRM_VIEW_TIME_PRODUCT_701",
              "CRM_VIEW_TIME_PRODUCT_702", "CRM_VIEW_TIME_PRODUCT_703", "CRM_VIEW_TIME_PRODUCT_704"}) {
            eng::Settings::Main().DeleteKey(key);
        }
    }
    // Offers without conditions, each of one product shown by the path, in id order.
    void SetOffers(const std::vector<std::tuple<int, int, int, std::string, bool>>& offers) {
        // Clearing first makes a second call replace the offers rather than add to them, which the
        // case loop of the purchase test depends on.
        m_Data->m_CRMProductDataMap.Clear();
        for (const auto& [id, group, product, path, purchaseClose] : offers) {
            auto offer = std::make_shared<NCRMProductData>();
            offer->m_DataId = id;
            offer->m_ShowGroupId = group;
            offer->m_PurchaseClose = purchaseClose;
            auto detail = std::make_shared<NCRMProductData::NCRMProductDetail>();
            detail->m_ProductId = product;
            detail->m_GuiPath = path;
            detail->m_ShowChance = 1.0f;
            offer->m_Details.push_back(detail);
            m_Data->m_CRMProductDataMap.Insert(id, offer);
        }
        m_Data->m_CRMProductDataLoad = true;
    }
    // The scene change that stacks the offers and pushes the popup, and the frames that show the first.
    void EnterLobby() {
        // Setting the lobby stage while already in the lobby still counts as a trigger; several
        // tests call this twice to see what a later visit shows.
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
        Settle();
    }
    // Long enough for a template load, a widget's first frames and a close's fade.
    static void Settle() { eng::testing::RunFrames(30); }
    static NPackageCrmGui* Shown() {
        // Gives null both when no popup exists and when the popup has no current widget.
        NPackageDlg* popup = NPackageDlg::sm_Instance.Get();
        return popup ? popup->m_CurrentCrm.Get() : nullptr;
    }
    static int ShownProduct() {
        // No popup, no widget and a widget without a detail all give 0, which no offer here uses
        // as its product.
        NPackageCrmGui* shown = Shown();
        return shown && shown->CRMProductDetail() ? shown->CRMProductDetail()->m_ProductId : 0;
    }
    static void Close(bool toggle) {
        // The toggle has to be set before the click, since the marks are written or cleared from
        // its value as the widget goes away. The caller must have checked that a widget is on
        // show.
        Shown()->m_ToggleNotViewToDay->Set(toggle);
        NPackageDlg::sm_Instance->OnClick_Close();
        Settle();
    }
    static std::string Mark(const char* key) { return eng::Settings::Main().GetString(key); }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
};

TEST_F(PackagePopupTest, ClosingShowsTheNextOfferThenClosesAndTheToggleWritesTheMarks) {
    // Offer 1 is in group 1 and offer 2 in group 0. Closing the first with the toggle on therefore
    // leaves a group mark and a product mark, while the second is followed by its product mark
    // alone.
    SetOffers({{1, 1, 701, kWidget, true}, {2, 0, 702, kWidget, true}});
    EnterLobby();
    ASSERT_TRUE(NPackageDlg::sm_Instance);
    EXPECT_EQ(ShownProduct(), 701);
    // The toggle starts on; the name is the product's.
    EXPECT_TRUE(Shown()->m_ToggleNotViewToDay->Value());
    EXPECT_EQ(Shown()->m_ProductName->Text(), "Product_Name_701");

    Close(true);
    EXPECT_EQ(ShownProduct(), 702);
    EXPECT_FALSE(Mark("CRM_VIEW_TIME_GROUP_1").empty());
    EXPECT_FALSE(Mark("CRM_VIEW_TIME_PRODUCT_701").empty());

    Close(false);
    EXPECT_FALSE(NPackageDlg::sm_Instance);
    EXPECT_EQ(Mark("CRM_VIEW_TIME_PRODUCT_702"), "");
    EXPECT_TRUE(NShopPackageInven::Instance().OpenDataStack().empty());

    // The marked offer stays away today; the unmarked one shows again.
    EnterLobby();
    EXPECT_EQ(ShownProduct(), 702);
}

TEST_F(PackagePopupTest, UntickingBeforeClosingClearsAnEarlierMark) {
    // The marks are written straight through the inventory, with no popup involved, so the first
    // lobby visit proves that marks of today alone hold the offer back.
    SetOffers({{1, 1, 701, kWidget, true}});
    NShopPackageInven::Instance().WriteWatchTodayMarks(
        *m_Data->m_CRMProductDataMap.Find(1), m_Data->m_CRMProductDataMap.Find(1)->m_Details[0].get(), true);
    EnterLobby();
    EXPECT_FALSE(NPackageDlg::sm_Instance);
    // A mark of another day does not hide it.
    eng::Settings::Main().SetString("CRM_VIEW_TIME_GROUP_1", "2001-01-01 10:00:00");
    eng::Settings::Main().SetString("CRM_VIEW_TIME_PRODUCT_701", "2001-01-01 10:00:00");
    // A fresh inventory drops whatever the first visit left behind, so the second visit is decided
    // by the old-dated marks only.
    NShopPackageInven::Instance() = NShopPackageInven();
    EnterLobby();
    ASSERT_EQ(ShownProduct(), 701);
    Close(false);
    EXPECT_EQ(Mark("CRM_VIEW_TIME_GROUP_1"), "");
    EXPECT_EQ(Mark("CRM_VIEW_TIME_PRODUCT_701"), "");
}

TEST_F(PackagePopupTest, ATutorialClosesThePopupWithoutMarksAndTheOfferWaits) {
    SetOffers({{1, 1, 701, kWidget, true}});
    EnterLobby();
    ASSERT_EQ(ShownProduct(), 701);
    // The toggle starts on, so a normal close at this point would have written both marks. Their
    // absence below shows that a forced close skips the writing.
    NPackageDlg::sm_Instance->OnForceClose();
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NPackageDlg::sm_Instance);
    EXPECT_EQ(Mark("CRM_VIEW_TIME_GROUP_1"), "");
    EXPECT_EQ(Mark("CRM_VIEW_TIME_PRODUCT_701"), "");
    ASSERT_EQ(NShopPackageInven::Instance().OpenDataStack().size(), 1u);
    // The next trigger shows it again.
    EnterLobby();
    EXPECT_EQ(ShownProduct(), 701);
}

TEST_F(PackagePopupTest, ATutorialStartsAnswerForceClosesThePopup) {
    SetOffers({{1, 1, 701, kWidget, true}});
    EnterLobby();
    ASSERT_EQ(ShownProduct(), 701);
    // Goes through the reply hook instead of calling OnForceClose, which proves that the popup is
    // connected to the tutorial's answer.
    NTutorialReplyHooks::OnTutorialStarted.Run("run-key");
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NPackageDlg::sm_Instance);
    EXPECT_EQ(Mark("CRM_VIEW_TIME_GROUP_1"), "");
    EXPECT_EQ(Mark("CRM_VIEW_TIME_PRODUCT_701"), "");
    EXPECT_EQ(NShopPackageInven::Instance().OpenDataStack().size(), 1u);
    // Without a popup the answer changes nothing here.
    NTutorialReplyHooks::OnTutorialStarted.Run("run-key");
    EXPECT_FALSE(NPackageDlg::sm_Instance);
}

TEST_F(PackagePopupTest, OffersThatCannotBeShownAreDroppedSilently) {
    // The four offers differ in path and product only, and just the last path gives a usable
    // widget. A stack of one afterwards means the first three were taken off, not merely passed
    // over.
    SetOffers({{1, 0, 701, "", true},
               {2, 0, 702, "bundle/gui/shopPackage/NoSuchWidget.prefab", true},
               {3, 0, 703, "bundle/gui/shop/NPriceGui.prefab", true},
               {4, 0, 704, kWidget, true}});
    EnterLobby();
    EXPECT_EQ(ShownProduct(), 704);
    EXPECT_EQ(NShopPackageInven::Instance().OpenDataStack().size(), 1u);
}

TEST_F(PackagePopupTest, APurchaseMovesOnOrRedrawsByTheOffersRule) {
    struct Case {
        const char* name;
        bool purchaseClose;
        int maxBuy;
        int shownAfter;  // 0: the popup closed
    };
    // In each case 701 is bought once. With a limit of 0 it stays on sale, so the second case
    // keeps 701; with a limit of 1 the single purchase uses it up, so the third moves on to 702.
    const Case cases[] = {
        {"an offer that closes on purchase", true, 0, 702},
        {"an offer that stays, its product still on sale", false, 0, 701},
        {"an offer that stays, its product sold out", false, 1, 702},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier case's close marked its product for today.
        ClearMarks();
        NShopPackageInven::Instance() = NShopPackageInven();
        NShopInven::Instance() = NShopInven();
        NShopInven::Instance().DirtyFlag = false;
        // This edits the shared table row in place, so the value lasts into the next case. That is
        // why each case writes its limit, 0 included.
        const_cast<NProductData*>(m_Data->FindProductData(701).get())->m_maxBuy = c.maxBuy;
        SetOffers({{1, 0, 701, kWidget, c.purchaseClose}, {2, 0, 702, kWidget, true}});
        EnterLobby();
        ASSERT_EQ(ShownProduct(), 701);
        NetShopInfo bought;
        bought.ProductId = 701;
        bought.BuyCount = 1;
        NShopInven::Instance().ApplyShopInfo({bought}, {}, {});
        NShopInven::Instance().DirtyFlag = false;
        // The purchase has to be in the catalogue before this call, because the redraw decides
        // from it whether 701 is sold out.
        NPackageDlg::sm_Instance->UpdateGui_ByCrmStack(false);
        Settle();
        EXPECT_EQ(ShownProduct(), c.shownAfter);
        // A popup left open would still be on show when the next case enters the lobby.
        while (NPackageDlg::sm_Instance) {
            NPackageDlg::sm_Instance->OnForceClose();
            eng::testing::RunFrames(2);
        }
    }
}

TEST_F(PackagePopupTest, TheLimitedWidgetListsOneRowPerRunningEventBoughtOnce) {
    testsupport::TestTerms terms({{"Fomat_Package_Period", "{0} - {1}"}});
    auto* events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
    std::vector<NetEventInfo> list;
    // The event number is the product index, so the rows come from the events 702 and 703 and not
    // from the offer's own product 701. The dates and the hours 0 to 24 keep both events running
    // whenever the test is run.
    for (int product : {702, 703}) {
        NetEventInfo& event = list.emplace_back();
        event.eventType = NEventType::PurchaseTime;
        event.eventNum = static_cast<std::uint32_t>(product);
        event.beginDate = eng::DateTime(2000, 1, 2);
        event.endDate = eng::DateTime(2999, 3, 4);
        event.beginHour = 0;
        event.endHour = 24;
    }
    events->SetEventInfoList(list);
    // Only 703 is bought, which is what turns its buy button off while that of 702 stays on.
    NetShopInfo bought;
    bought.ProductId = 703;
    bought.BuyCount = 1;
    NShopInven::Instance().ApplyShopInfo({bought}, {}, {});
    NShopInven::Instance().DirtyFlag = false;
    SetOffers({{1, 0, 701, NPackageLimitCrmGui::kLimitPath, true}});
    EnterLobby();
    auto* widget = dynamic_cast<NPackageLimitCrmGui*>(Shown());
    ASSERT_NE(widget, nullptr);
    EXPECT_NE(widget->m_TxPackageLimitTime->Text().find("2000/01/02"), std::string::npos);
    EXPECT_NE(widget->m_TxPackageLimitTime->Text().find("2999/03/04"), std::string::npos);
    ASSERT_EQ(widget->m_ProductLimitList.size(), 2u);
    NPackageProductLimit* open = widget->m_ProductLimitList[0].Get();
    NPackageProductLimit* sold = widget->m_ProductLimitList[1].Get();
    ASSERT_TRUE(open && sold);
    EXPECT_EQ(open->Product()->ProductData()->m_ProductIndex, 702);
    EXPECT_TRUE(open->m_BtnBuy->Enabled());
    EXPECT_FALSE(sold->m_BtnBuy->Enabled());
    // The row's product is a fresh one of its row, not the catalogue's.
    EXPECT_NE(sold->Product(), NShopInven::Instance().FindProductInst(703));
}

TEST_F(PackagePopupTest, ATutorialHoldsTheOffersUntilItsEndAndALotteryResultNamesItsOrigin) {
    SetOffers({{1, 0, 701, kWidget, true}});
    auto* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    // With a tutorial running the trigger is held back entirely: nothing is even stacked.
    // FinishTutorial then brings the offer up without another visit to the lobby.
    tutorial->m_TutorialIndex = 3;
    EnterLobby();
    EXPECT_FALSE(NPackageDlg::sm_Instance);
    EXPECT_TRUE(NShopPackageInven::Instance().OpenDataStack().empty());
    tutorial->FinishTutorial(true);
    Settle();
    EXPECT_EQ(ShownProduct(), 701);

    // The origin has to be set before the lottery screen runs, as its name becomes the trigger's
    // parameter.
    NShopInven::Instance().LotteryFrom = InLotteryForm::Achievement;
    auto* lottery = eng::SceneObject::Create("Lottery")->AddComponent<NSceneLotteryRootGui>();
    ASSERT_TRUE(eng::testing::RunUntil([lottery] { return lottery->SummonState() == 2; }));
    const auto& trigger = NShopPackageInven::Instance().LastCRMTrigger();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->kind, NCRMProductData::CONDITION_TYPE::From_Lottery);
    EXPECT_EQ(trigger->params, std::vector<std::string>{"Achievement"});
}

}  // namespace
