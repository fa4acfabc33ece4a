// The price and wealth boxes: the charge dialog's table, its purchase through the stand-in and its shortage,
// the dagger buy dialog's count and price, the skip warning, the one-button price box's prices and the two
// yes/no price boxes' texts and callbacks.
#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/screen/NWealthChargeMsgBoxGui.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NProductData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "client/shop/screens/NWealthBuyGui.h"
#include "client/shop/screens/NYNRubyMessageBox.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "testing/gameserver/ShopRules.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts the calls of its named operations, the callbacks the boxes run.
class Answers : public eng::Component {
    ENG_CLASS(Answers, eng::Component)
public:
    // Counters rather than flags, so that a callback run twice is told apart from one run once.
    int yes = 0;
    int no = 0;
    void Yes() { ++yes; }
    void No() { ++no; }
};

}  // namespace

// The boxes receive a target and an operation's name, so "Yes" and "No" in the tests must match
// the names listed here. The unnamed namespace is closed around the macro, which puts it at global
// scope.
ENG_OPERATIONS(Answers, ENG_OP(Yes), ENG_OP(No))

namespace {

// Fixture for the box tests: a component that counts answers, a client product table with a single
// row, and the server's rules read from the sample data. The boxes are reached through their
// static instances, so tests that open several in a loop destroy each one before the next.
class WealthDialogsTest : public modestest::ModeServerTest {
protected:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Made anew for each test, so the counts start at zero.
        m_Answers = eng::SceneObject::Create("Answers")->AddComponent<Answers>();
        // The sample's crystal charge: 60 crystals for 50 ruby, as the stand-in sells it.
        NProductData charge;
        // The only product the client knows here. A charge that needs another product finds no
        // row, which the dagger case below relies on.
        charge.m_ProductIndex = 10401;
        charge.m_SellingState = NSellingState::Selling;
        charge.m_JewelPrice = 50;
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {charge},
                                  &NProductData::m_ProductIndex);
        std::string error;
        // The path is relative, so the tests must be started from the directory that holds
        // samples. If reading fails, the assertion below prints the reason and the test's body is
        // not run.
        std::optional<testing_gameserver::ShopRules> rules = testing_gameserver::ShopRules::Read("samples/bundle/xml", error);
        ASSERT_TRUE(rules) << error;
        m_Server->SetShopRules(std::move(*rules));
    }
    // Counts over all requests the server has received in this test, not since the last call. In a
    // loop, an expected 0 therefore covers the earlier cases too.
    std::size_t Sent(const std::string& packet) const {
        std::size_t count = 0;
        for (const auto& request : m_Server->Requests()) {
            count += request.packet == packet ? 1 : 0;
        }
        return count;
    }
    // Opens a charge of 1200 units paid in ruby, with both callbacks on m_Answers. It returns a
    // pointer, so it can only use EXPECT; an ASSERT needs a void function. Callers get null if no
    // dialog came up.
    NWealthChargeMsgBoxGui* OpenCharge(WealthType charge, std::uint32_t price, const char* format = "{0} for {1}") {
        EXPECT_TRUE(NWealthChargeMsgBoxGui::Open("Charge", format, charge, 1200, WealthType::Ruby, price,
                                                 NMessageBoxSlots::MakeRecord(m_Answers, "Yes"),
                                                 NMessageBoxSlots::MakeRecord(m_Answers, "No")));
        // The texts and buttons are checked only after a frame has passed, which gives the dialog
        // time to fill them.
        eng::testing::RunFrames(1);
        return NWealthChargeMsgBoxGui::sm_Instance.Get();
    }
    static bool Shown(const eng::Ref<eng::GuiButton>& button) { return button->Owner().ActiveSelf(); }
    Answers* m_Answers = nullptr;
};

TEST_F(WealthDialogsTest, TheChargeDialogShowsTheMessageAndButtonOfItsWealth) {
    struct Case {
        WealthType charge;
        std::string message;
        bool goShop;
        bool chargeButton;
    };
    // Three groups. Gold and ruby keep the format as it was given and offer the way to the shop.
    // The chargeable wealths fill it, {0} with the price of 3000 and {1} with the 1200 units, both
    // with separators. Gcrystal, diamond and honour leave the message empty and show neither
    // button.
    const Case cases[] = {
        {WealthType::Gold, "{0} for {1}", true, false},
        {WealthType::Ruby, "{0} for {1}", true, false},
        {WealthType::Crystal, "3,000 for 1,200", false, true},
        {WealthType::Dagger, "3,000 for 1,200", false, true},
        {WealthType::Gcrystal, "", false, false},
        {WealthType::Diamond, "", false, false},
        {WealthType::LightKey, "3,000 for 1,200", false, true},
        {WealthType::Portal, "3,000 for 1,200", false, true},
        {WealthType::Skull, "3,000 for 1,200", false, true},
        {WealthType::Honor, "", false, false},
        {WealthType::Flag, "3,000 for 1,200", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.charge));
        NWealthChargeMsgBoxGui* dialog = OpenCharge(c.charge, 3000);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_TextMessage->Text(), c.message);
        EXPECT_EQ(dialog->m_Caption->Text(), "Charge");
        // The price label has no thousands separator, unlike the same 3000 in the message.
        EXPECT_EQ(dialog->m_UsePrice->Text(), "x3000");
        EXPECT_EQ(Shown(dialog->m_GotoShopBtn), c.goShop);
        EXPECT_EQ(Shown(dialog->m_ChargeBtn), c.chargeButton);
        // The icon is that of the wealth paid with, which is ruby in all cases, even when the
        // charge itself is gold. The sprites are indexed by the enum's value.
        EXPECT_TRUE(dialog->m_WealthSprites[static_cast<std::size_t>(WealthType::Ruby)]->ActiveSelf());
        EXPECT_FALSE(dialog->m_WealthSprites[static_cast<std::size_t>(WealthType::Gold)]->ActiveSelf());
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

TEST_F(WealthDialogsTest, AChargeBuysItsProductThenRetriesTheActionAndCloses) {
    NWealthChargeMsgBoxGui* dialog = OpenCharge(WealthType::Crystal, 50);
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_Ok();
    // The click only queues the purchase. The queue has to run before anything is sent, and the
    // frames after it let the dialog close.
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(30);
    EXPECT_EQ(Sent("ShopPurchase"), 1u);
    EXPECT_EQ(m_User->Ruby(), kRuby - 50);
    EXPECT_EQ(m_Server->FindAccount("mode")->userInfo.ruby, kRuby - 50) << "the stand-in took the price";
    // 60 crystals, as the product gives them, not the 1200 passed to Open: that number only serves
    // the message.
    EXPECT_EQ(m_Server->FindAccount("mode")->userInfo.crystal, kCrystal + 60);
    EXPECT_EQ(m_Answers->yes, 1) << "the start is tried again";
    EXPECT_EQ(m_Answers->no, 0);
    EXPECT_FALSE(NWealthChargeMsgBoxGui::sm_Instance);
}

TEST_F(WealthDialogsTest, AChargeWithoutACallbackShowsItsNotice) {
    // This overload takes no callback records, so after the charge there is no action to try again
    // and a notice is shown instead.
    ASSERT_TRUE(NWealthChargeMsgBoxGui::Open("Charge", "{0} for {1}", WealthType::Crystal, 60, WealthType::Ruby,
                                             50, true));
    eng::testing::RunFrames(1);
    // Called directly, without a purchase, to test only what follows a finished charge.
    NWealthChargeMsgBoxGui::sm_Instance->CallBack();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NNotice::sm_Instance);
    EXPECT_EQ(NNotice::sm_Instance->m_Text->Text(),
              eng::TextFormat::Format(NUtil::Localize("Message_AdventureGoodsCharge"), NUtil::Localize("Item_NS_Cristal")));
}

TEST_F(WealthDialogsTest, ARubyShortageOpensThePriceBoxAndBuysNothing) {
    // 20 held against a price of 50 leaves 30 missing, and the price box names that 30, not the
    // full price.
    m_User->SetRuby(20);
    NWealthChargeMsgBoxGui* dialog = OpenCharge(WealthType::Crystal, 50);
    dialog->OnClick_Ok();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NYSPriceDlg::sm_Instance);
    EXPECT_EQ(NYSPriceDlg::sm_Instance->m_TxPrice->Text(), "30") << "the missing ruby";
    EXPECT_TRUE(NYSPriceDlg::sm_Instance->m_WealthIcons[static_cast<std::size_t>(WealthType::Ruby)]->ActiveSelf());
    // Run before the count is checked, so that a purchase still waiting in the queue would be
    // found.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Sent("ShopPurchase"), 0u);
    EXPECT_TRUE(NWealthChargeMsgBoxGui::sm_Instance) << "the dialog stays";
}

TEST_F(WealthDialogsTest, ChargesWithoutAChargeProductSendNothing) {
    // Portal and flag do show the charge button, yet pressing it sends nothing, just as for gold.
    for (WealthType charge : {WealthType::Gold, WealthType::Portal, WealthType::Flag}) {
        SCOPED_TRACE(eng::EnumToString(charge));
        NWealthChargeMsgBoxGui* dialog = OpenCharge(charge, 50);
        dialog->OnClick_Ok();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Sent("ShopPurchase"), 0u);
        eng::World::DestroyImmediate(&dialog->Owner());
    }
    // A charge product missing from the table: nothing either.
    NWealthChargeMsgBoxGui* dagger = OpenCharge(WealthType::Dagger, 30);
    dagger->OnClick_Ok();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Sent("ShopPurchase"), 0u);
    // The cancel button runs the cancel callback once.
    dagger->CancleCallBack();
    // The second call must find the callback already used up, so the count stays at 1. The dialogs
    // destroyed in the loop above added nothing to it either.
    dagger->CancleCallBack();
    EXPECT_EQ(m_Answers->no, 1);
    EXPECT_EQ(m_Answers->yes, 0);
}

TEST_F(WealthDialogsTest, TheBuyDialogsCountStaysWithinItsBoundsAndPricesSixRubyADagger) {
    ASSERT_TRUE(NWealthBuyGui::Open(WealthType::Dagger, WealthType::Ruby, std::nullopt, std::nullopt));
    eng::testing::RunFrames(1);
    NWealthBuyGui* dialog = NWealthBuyGui::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_Caption->Text(), NUtil::Localize("WealthBuy_Dagger"));
    // The dialog starts with a count of 1, at six ruby each.
    EXPECT_EQ(dialog->m_UsePrice->Text(), "6");
    dialog->OnClick_Dn();
    EXPECT_EQ(dialog->m_Count, 1);
    dialog->OnClick_Max();
    EXPECT_EQ(dialog->m_Count, 9999);
    EXPECT_FLOAT_EQ(dialog->m_Slider->Value(), 1.0f);
    // 9999 times 6 is 59,994. The colour tag in front is part of the label's text and appears only
    // when the price exceeds the ruby held.
    EXPECT_EQ(dialog->m_UsePrice->Text(), "[ff0000]59,994") << "more than the 500 ruby held";
    dialog->OnClick_Up();
    EXPECT_EQ(dialog->m_Count, 9999);
    // The slider moved by hand sets the count, at least 1.
    dialog->m_Slider->SetValue(0.5f);
    // Half of 9999 is 4999.5 and the fraction is dropped. At 0 the same sum would give 0, which is
    // raised to 1.
    EXPECT_EQ(dialog->m_Count, 4999);
    EXPECT_EQ(dialog->m_lbCount->Text(), "4,999");
    dialog->m_Slider->SetValue(0.0f);
    EXPECT_EQ(dialog->m_Count, 1);
    dialog->OnClick_Up();
    EXPECT_EQ(dialog->m_Count, 2);
    EXPECT_EQ(dialog->m_UsePrice->Text(), "12");
    // A shortage keeps the dialog with the price box; enough ruby closes it, sending nothing.
    dialog->OnClick_Max();
    // With the count at its maximum, 59,994 ruby are asked of the 500 held, so this click leads to
    // the price box.
    dialog->OnClick_OK();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NYSPriceDlg::sm_Instance);
    EXPECT_TRUE(NWealthBuyGui::sm_Instance);
    // Back to one dagger for 6 ruby, which the user can pay, so the next click closes the dialog.
    dialog->OnClick_Min();
    dialog->OnClick_OK();
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NWealthBuyGui::sm_Instance);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Sent("ShopPurchase"), 0u);
}

TEST_F(WealthDialogsTest, TheSkipWarningNamesGoldOrRubyAndAnswersOnce) {
    struct Case {
        WealthType use;
        std::string message;
    };
    // Ruby and gold put their own name into a common sentence. Any other wealth, tested here with
    // diamond, gets a fixed message without a name.
    const Case cases[] = {
        {WealthType::Ruby, eng::TextFormat::Format(NUtil::Localize("Label_Wealth_Continue"), NUtil::Localize("WealthType_Ruby"))},
        {WealthType::Gold, eng::TextFormat::Format(NUtil::Localize("Label_Wealth_Continue"), NUtil::Localize("WealthType_Gold"))},
        {WealthType::Diamond, NUtil::Localize("Message_SkipWealth")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.use));
        NSkipWealthDlg::OpenMessageBox(c.use, m_Answers, "Yes", m_Answers, "No");
        eng::testing::RunFrames(1);
        NSkipWealthDlg* dialog = NSkipWealthDlg::sm_Instance.Get();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_TxMessage->Text(), c.message);
        EXPECT_EQ(dialog->m_TxCaption->Text(), NUtil::Localize("Label_Common_Notify"));
        EXPECT_EQ(dialog->m_TxYes->Text(), NUtil::Localize("Label_Common_Continue"));
        // The first answer counts. The box takes some frames to close, and a second button pressed
        // in that time must not run its callback.
        dialog->OnClick_Yes();
        dialog->OnClick_No();  // during the close
        eng::testing::RunFrames(30);
        EXPECT_FALSE(NSkipWealthDlg::sm_Instance);
    }
    // One for each of the three cases, as m_Answers is shared by the whole loop.
    EXPECT_EQ(m_Answers->yes, 3);
    EXPECT_EQ(m_Answers->no, 0);
    // With no wealth to warn about, no box opens at all.
    NSkipWealthDlg::OpenMessageBox(WealthType::None, m_Answers, "Yes", nullptr, "");
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NSkipWealthDlg::sm_Instance);
}

TEST_F(WealthDialogsTest, ThePriceBoxAddsPricesAndShowsRubyThenGoldThenHonour) {
    struct Case {
        const char* what;
        std::vector<std::pair<WealthType, int>> added;
        std::string price;
        bool jewel;
        bool gold;
        bool honor;
    };
    // Prices of the same wealth add up: 100 and 50 give 150. Of different wealths only one is
    // shown, ruby before gold before honour, whatever the order of adding. Diamond has no place in
    // that order, so alone it leaves the label empty and all three icons off.
    const Case cases[] = {
        {"ruby twice", {{WealthType::Ruby, 100}, {WealthType::Ruby, 50}}, "150", true, false, false},
        {"ruby before gold", {{WealthType::Gold, 5000}, {WealthType::Ruby, 100}}, "100", true, false, false},
        {"gold before honour", {{WealthType::Honor, 7}, {WealthType::Gold, 1200}}, "1,200", false, true, false},
        {"honour", {{WealthType::Honor, 7}, {WealthType::None, 9}}, "7", false, false, true},
        {"diamond alone shows nothing", {{WealthType::Diamond, 3}}, "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NOkPriceDlg* dialog = NOkPriceDlg::Push();
        ASSERT_NE(dialog, nullptr);
        dialog->m_strCaption = "Caption";
        dialog->m_strBtnDesc = "Buy";
        // Prices and texts are set before the first frame, after which the labels are checked.
        for (const auto& [wealth, count] : c.added) {
            dialog->AddPrice(wealth, count);
        }
        // Null even in the honour case, which adds 9 of None: such a price is not kept.
        EXPECT_EQ(dialog->GetPrice(WealthType::None), nullptr);
        eng::testing::RunFrames(1);
        EXPECT_EQ(dialog->m_txPrice->Text(), c.price);
        EXPECT_EQ(dialog->m_txCaption->Text(), "Caption");
        EXPECT_EQ(dialog->m_txBtnDesc->Text(), "Buy");
        EXPECT_EQ(dialog->m_spJewel->Owner().ActiveSelf(), c.jewel);
        EXPECT_EQ(dialog->m_spGold->Owner().ActiveSelf(), c.gold);
        EXPECT_EQ(dialog->m_spHonor->Owner().ActiveSelf(), c.honor);
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

TEST_F(WealthDialogsTest, ThePriceYesNoBoxKeepsTheTemplatesTextsForEmptyOnes) {
    // Caption and button text are empty, so the button keeps its own "Label_Yes" wording. The
    // content and the price are always given.
    NYSPriceDlg::OpenNYSPriceDlg("", "Sell?", "", WealthType::Gold, 1500, m_Answers, "Yes", nullptr, "");
    eng::testing::RunFrames(1);
    NYSPriceDlg* dialog = NYSPriceDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_txYes->Text(), NUtil::Localize("Label_Yes"));
    EXPECT_EQ(dialog->m_TxContent->Text(), "Sell?");
    EXPECT_EQ(dialog->m_TxPrice->Text(), "1,500");
    NYSPriceDlg::OpenNYSPriceDlg("Caption", "Sell?", "Sell", WealthType::Gold, 1500, m_Answers, "Yes", nullptr, "");
    eng::testing::RunFrames(1);
    // Read through sm_Instance again and not through the earlier pointer, since opening the box a
    // second time may have replaced the object behind it.
    EXPECT_EQ(NYSPriceDlg::sm_Instance->m_txYes->Text(), "Sell");
    EXPECT_EQ(NYSPriceDlg::sm_Instance->m_TxCaption->Text(), "Caption");
}

TEST_F(WealthDialogsTest, TheRubyBoxRunsNoOnceAndAReopenedBoxWithoutCallbacksNothing) {
    NYNRubyMessageBox::OpenMessageBox("Caption", "Buy?", 1234, m_Answers, "Yes", m_Answers, "No");
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NYNRubyMessageBox::sm_Instance);
    // The label is looked up by its name in the box's own objects, and the price carries a
    // separator.
    EXPECT_EQ(NMessageBoxSlots::FindLabel(*NYNRubyMessageBox::sm_YNMessageBox.Get(), "txRuby")->Text(), "1,234");
    // Closing counts as the answer no: its callback runs once and yes is left alone.
    NYNRubyMessageBox::sm_Instance->OnClick_Close();
    eng::testing::RunFrames(30);
    EXPECT_EQ(m_Answers->no, 1);
    // Empty records stand for no callbacks. The box was opened before with both, and they must not
    // carry over to this opening.
    NYNRubyMessageBox::OpenMessageBox("Caption", "Buy?", 10, NMessageBoxSlots::Record{}, NMessageBoxSlots::Record{});
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NYNRubyMessageBox::sm_Instance);
    NYNRubyMessageBox::sm_Instance->OnClick_Close();
    eng::testing::RunFrames(30);
    // Still 1 from the first box; a 2 would mean that the old callback had run again.
    EXPECT_EQ(m_Answers->no, 1);
    EXPECT_EQ(m_Answers->yes, 0);
}

}  // namespace
