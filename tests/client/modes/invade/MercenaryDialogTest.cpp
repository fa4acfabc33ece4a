// The mercenary dialog against the stand-in: the hire in effect at its very end, a hire kept when the hire
// list was asked again before its answer, the prices the confirmations show, the help address, the down
// payment dialog's steps and the enhance tab's steppers.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "client/modes/invade/NMercenaryDeckInvenGui.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/modes/invade/NPanelMercenaryDownPaymentDlg.h"
#include "client/net/platform/NWebPage.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"
#include "tests/client/modes/invade/MercenaryFixture.h"
#include "tests/support/TableRows.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class MercenaryDialogTest : public mercenarytest::MercenaryServerTest {
public:
    // The rival's lent hero chosen in the open dialog's hire list.
    NMercenaryDlg* ChooseRival() {
        NMercenaryDlg* dialog = OpenDialog();
        EXPECT_TRUE(dialog && RunQueue());
        // The expectations above do not stop the helper, and a fatal assertion cannot be used in a
        // function that returns a value. The guard therefore records a failure and returns null,
        // which callers assert on.
        if (!dialog || !dialog->m_MercenaryDeckInvenGui.Get() ||
            dialog->m_MercenaryDeckInvenGui.Get()->m_NMercenaryCardGuis.empty()) {
            ADD_FAILURE() << "no hire list";
            return nullptr;
        }
        dialog->m_MercenaryDeckInvenGui.Get()->m_NMercenaryCardGuis.front().Get()->OnClick_SelectMercenary();
        // Choosing the card asks for its details, so the queue runs a second time before the
        // selection is there to check.
        EXPECT_TRUE(RunQueue());
        EXPECT_TRUE(dialog->HireSelectInfo());
        return dialog;
    }
    // Reads the prices from whichever price dialog is open. An empty list also stands for no
    // dialog at all, which the registration test uses to show that nothing was asked.
    static std::vector<std::pair<WealthType, int>> PriceShown() {
        NOkPriceDlg* price = eng::World::Get().FindObjectOfType<NOkPriceDlg>();
        return price ? price->Prices() : std::vector<std::pair<WealthType, int>>{};
    }
};

TEST_F(MercenaryDialogTest, AHireHoldsAtItsVeryEndAndItsTimeLeftEndsJustBefore) {
    const eng::DateTime end(2026, 6, 1, 12, 0, 0);
    // The smallest time span stands for no time left to show, which keeps it distinct from a real
    // span of zero.
    const eng::TimeSpan none(std::numeric_limits<std::int64_t>::min());
    // The rows walk across the end moment. One second before it the hire holds with one second
    // left; at the end itself it still holds but has no time left; one second later it is over.
    // The last two rows show that an unset end or a missing hero means no hire, whatever the clock
    // says.
    struct Case {
        bool hero;
        eng::DateTime expire;
        eng::DateTime now;
        bool effective;
        eng::TimeSpan left;
    } cases[] = {
        {true, end, end.AddHours(-72), true, eng::TimeSpan(72, 0, 0)},
        {true, end, end.AddSeconds(-1), true, eng::TimeSpan(0, 0, 1)},
        {true, end, end, true, none},
        {true, end, end.AddSeconds(1), false, none},
        {true, eng::DateTime::MinValue(), end, false, none},
        {false, end, end.AddHours(-1), false, none},
    };
    for (const Case& c : cases) {
        m_Mercenaries->SetHireMercenary(c.hero ? std::make_shared<NCardInstance>() : nullptr, 0);
        m_Mercenaries->SetHireExpire(c.expire);
        EXPECT_EQ(m_Mercenaries->IsEffectiveHireAt(c.now), c.effective) << (c.now - end).TotalSeconds();
        EXPECT_EQ(m_Mercenaries->RemainTimeAt(c.now), c.left) << (c.now - end).TotalSeconds();
    }
    // Hours are the total and do not roll over into days, so three days read 72:00; the second row
    // shows both parts padded to two digits.
    EXPECT_EQ(NMercenaryDlg::RemainText(eng::TimeSpan(3, 0, 0, 0)), "72:00");
    EXPECT_EQ(NMercenaryDlg::RemainText(eng::TimeSpan(5, 7, 0)), "05:07");
    // Only the two ends of the enhancement range are pinned: 10 seconds at level 0 and 20 at level
    // 10.
    EXPECT_EQ(NMercenaryInven::GetSpawnTime(0), 10.0f);
    EXPECT_EQ(NMercenaryInven::GetSpawnTime(10), 20.0f);
    EXPECT_EQ(NMercenaryInven::GetEnhanceRuby(3), 600);
    // Setting 12 is cut to the top level, 10.
    m_Mercenaries->SetEnhance(12);
    EXPECT_EQ(m_Mercenaries->Enhance(), 10);
}

TEST_F(MercenaryDialogTest, OnlyTheModesThatTakeAMercenaryGetTheHireInForce) {
    using M = NGameMode;
    // The query is static and outlives this test, while the lambda below refers to a local
    // variable. The saved one must be put back at the end, or later calls would read a variable
    // that is gone.
    const auto saved = NMercenaryInven::sm_BattleGameModeQuery;
    std::optional<NGameMode> running;
    NMercenaryInven::sm_BattleGameModeQuery = [&running] { return running; };
    auto hero = std::make_shared<NCardInstance>();
    m_Mercenaries->SetHireMercenary(hero, 300);
    // Six modes take the mercenary. The second raid row has the same mode with an end one hour in
    // the past, which shows that the mode alone is not enough; the last row is no battle at all.
    struct Case {
        std::optional<NGameMode> mode;
        int hoursLeft;
        bool given;
    } cases[] = {
        {M::Adventure, 1, true},  {M::CrystalDungeon, 1, true}, {M::Infinity, 1, true},
        {M::Dragon, 1, true},     {M::DeathTemple, 1, true},    {M::Raid, 1, true},
        {M::Raid, -1, false},     {M::Invade, 1, false},        {M::Challenge, 1, false},
        {M::PvPFriend, 1, false}, {M::GuildWar, 1, false},      {M::RoadTrial, 1, false},
        {M::Story, 1, false},     {M::DailyDungeon, 1, false},  {std::nullopt, 1, false},
    };
    for (const Case& c : cases) {
        running = c.mode;
        // The end is set from the server's clock on each pass, so plus or minus one hour is
        // clearly before or after it.
        m_Mercenaries->SetHireExpire(NSession::ServerNow().AddHours(c.hoursLeft));
        const auto given = m_Mercenaries->GetMercenaryInfoForGame();
        EXPECT_EQ(given.has_value(), c.given)
            << (c.mode ? eng::EnumToString(*c.mode) : std::string("no battle")) << " " << c.hoursLeft;
        if (given) {
            EXPECT_EQ(given->card, hero);
            EXPECT_EQ(given->downPayment, 300u);
        }
    }
    NMercenaryInven::sm_BattleGameModeQuery = saved;
}

TEST_F(MercenaryDialogTest, AHireKeepsTheChosenMercenaryAndTheServersEndWhenTheListWasAskedAgain) {
    NMercenaryDlg* dialog = ChooseRival();
    ASSERT_NE(dialog, nullptr);
    // The price asked is the down payment and the hire price together.
    dialog->OnClick_HireMercenary();
    // The rival lends at 400 gold, so 500 of the 900 is the hire price.
    EXPECT_EQ(PriceShown(), (std::vector<std::pair<WealthType, int>>{{WealthType::Gold, 900}}));

    // A new hire list forgets the fetched details before the hire is answered.
    EXPECT_TRUE(m_Mercenaries->Request_FriendMercenaryList(true));
    // The hire is sent while the new list is still unanswered; running the queue between the two
    // would lose the case under test.
    dialog->Try_HireMercenary();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("MercenaryHire"), 1u);
    ASSERT_NE(m_Mercenaries->HireInfo().card, nullptr) << "the hire was lost with the details";
    EXPECT_EQ(m_Mercenaries->HireInfo().card->CardSeq(), kRivalHero);
    EXPECT_EQ(m_Mercenaries->HireInfo().downPayment, 400u);
    const auto account = m_Server->FindAccount("mode");
    ASSERT_TRUE(account);
    // Compared with the end stored in the server's account, so an end worked out from the client's
    // own clock would not pass by design.
    EXPECT_EQ(m_Mercenaries->HireExpire(), account->modes.mercenary.hireExpire) << "the server's end";
    EXPECT_EQ(m_User->Gold(), kGold - 900);
    EXPECT_FALSE(dialog->HireSelectInfo());
    EXPECT_TRUE(m_Mercenaries->IsEffectiveHire());
    // Of the 900 gold paid, only the 400 down payment is credited to the lender; the other 500
    // does not reach the profits.
    EXPECT_EQ(m_Server->FindAccount("league-rival")->modes.mercenary.profits, 400u);
}

TEST_F(MercenaryDialogTest, ADismissalEndsTheHireAndASettlementShowsTheProfitTheTaxAndThePay) {
    NMercenaryDlg* dialog = ChooseRival();
    ASSERT_NE(dialog, nullptr);
    dialog->Try_HireMercenary();
    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(m_Mercenaries->IsEffectiveHire());
    dialog->UpdateLastFrame();
    EXPECT_TRUE(dialog->m_BtnFire->IsEnabled());
    dialog->Try_FireMercenary();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Mercenaries->HireInfo().card, nullptr);
    EXPECT_FALSE(dialog->m_BtnFire->IsEnabled()) << "nothing left to dismiss";
    EXPECT_EQ(m_Server->FindAccount("mode")->modes.mercenary.hireOwner, 0u);

    // 1,000 gold of profits settled for 800: 200 withheld at 20 per cent.
    m_Server->SetReply("GetMercenaryProfits",
                       R"({"ret_code":0,"po_gold":1800,"v_profits_gold":1000,"po_profits_gold":800})");
    // The client's own profit figure is set by hand before the tab opens, because the settle
    // button is expected to be enabled only while there is something to settle.
    m_Mercenaries->ProfitsGold = 1000;
    dialog->OnClick_Tab(static_cast<int>(NMercenaryDlg::RestoreGui::Rank));
    EXPECT_TRUE(dialog->m_BtnCalcul->IsEnabled());
    dialog->OnClick_Calcul();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Mercenaries->ProfitsGold, 0u);
    EXPECT_EQ(m_User->Gold(), 1800);
    const NOkPriceDlg* receipt = eng::World::Get().FindObjectOfType<NOkPriceDlg>();
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->m_strCaption, NUtil::Localize("Mercenary_Calcul_Complete"));
    // The text takes the gross profit, the tax as a negative amount and the rate: 1000, 800 - 1000
    // = -200, and 200 of 1000 = 20 per cent.
    EXPECT_EQ(receipt->m_strContent, eng::TextFormat::Format(NUtil::Localize("Mercenary_Calcul_Do_Ask"), 1000, -200, 20));
    EXPECT_EQ(PriceShown(), (std::vector<std::pair<WealthType, int>>{{WealthType::Gold, 800}}));
    EXPECT_FALSE(dialog->m_BtnCalcul->IsEnabled()) << "nothing left to settle";
}

TEST_F(MercenaryDialogTest, TheChosenMercenarysDetailIsRefusedDuringABattle) {
    NMercenaryDlg* dialog = ChooseRival();
    ASSERT_NE(dialog, nullptr);
    // The current stage is made a battle and the pending stage is cleared, so any move to the
    // detail screen would show up as a pending stage below.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Game);
    m_Session->SetToSceneStage(NSceneStage::SceneStage_None);
    dialog->OnClick_HireSelect_Detail();
    const eng::GuiLabel* text = NOkMessageBox::sm_ContentText.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), NUtil::Localize("Message_InGame_Cant_To_MercenaryDetail"));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_None) << "the battle stays";
}

TEST_F(MercenaryDialogTest, AHireWithoutTheGoldAsksNothing) {
    NMercenaryDlg* dialog = ChooseRival();
    ASSERT_NE(dialog, nullptr);
    // One gold short of the 900 the hire costs.
    m_User->SetGold(899);
    dialog->Try_HireMercenary();
    // The queue is still run, so a request sent by mistake would reach the server and be counted.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("MercenaryHire"), 0u);
    EXPECT_EQ(m_Mercenaries->HireInfo().card, nullptr);
}

TEST_F(MercenaryDialogTest, TheRegistrationShowsItsOwnPriceAndLendsTheChosenHero) {
    NMercenaryDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunQueue());
    dialog->OnClick_Tab(static_cast<int>(NMercenaryDlg::RestoreGui::Regist));
    dialog->OnClick_RegistMercenary();
    EXPECT_TRUE(PriceShown().empty()) << "nothing chosen";
    // The player's own hero (the stand-in's league hero of the account), chosen as the register tab's card
    // would.
    NetCardInfo own(1001u);
    own.card_seq = kLeagueHeroSeq;
    // The hero has to be in the collection first, since the card below takes its instance from
    // there. Its index, 1001, is one the fixture has put in the card table.
    NCardTroopInven::TroopDic().PlacementCard(own);
    auto heroes = NCardTroopInven::TroopDic().GetDeckCardList();
    ASSERT_FALSE(heroes.empty());
    eng::SceneObject* cardObject = eng::SceneObject::Create("Card");
    auto* card = cardObject->AddComponent<NUpdateCardInstInfo>();
    card->SetCard_Inst(heroes.front());
    ASSERT_TRUE(dialog->SetRegistSelectMercenary(card));
    // 7000 is cut to the upper bound of 5000; the 300 set next is within bounds and is what gets
    // registered.
    dialog->SetDownPayment(7000);
    EXPECT_EQ(dialog->DownPaymentSet(), 5000);
    dialog->SetDownPayment(300);
    dialog->OnClick_RegistMercenary();
    // The fee for registering is 1000 gold. The 300 is what a later hirer will pay, and it is kept
    // with the registration instead.
    EXPECT_EQ(PriceShown(), (std::vector<std::pair<WealthType, int>>{{WealthType::Gold, 1000}}));
    dialog->Try_RegistMercenary();
    ASSERT_TRUE(RunQueue());
    ASSERT_NE(m_Mercenaries->RegistInfo().card, nullptr);
    EXPECT_EQ(m_Mercenaries->RegistInfo().card->CardSeq(), heroes.front()->CardSeq());
    EXPECT_EQ(m_Mercenaries->RegistInfo().downPayment, 300u);
    EXPECT_TRUE(m_Mercenaries->RegistInfo().card->IsMercenary()) << "the collection's hero is marked";
    // The fee takes the whole of the starting gold.
    EXPECT_EQ(m_User->Gold(), 0);
    EXPECT_FALSE(dialog->RegistSelectCard());
}

TEST_F(MercenaryDialogTest, TheHelpOpensOnlyHttpsPagesOfTheHelpHost) {
    NWebPage::sm_HelpHost = "https://help.example.invalid";
    // An address passes only with the https scheme and exactly this host, followed by a slash or
    // by nothing. A plain comparison of the beginning would accept the fourth row, where the host
    // name runs on, and a search anywhere in the text would accept the fifth. A user part before
    // the host is refused as well, and so is an empty address.
    const std::pair<const char*, bool> cases[] = {
        {"https://help.example.invalid/mercenary", true},
        {"https://help.example.invalid", true},
        {"http://help.example.invalid/mercenary", false},
        {"https://help.example.invalid.evil.test/mercenary", false},
        {"https://evil.test/?https://help.example.invalid/", false},
        {"https://user@help.example.invalid/x", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        EXPECT_EQ(NMercenaryDlg::IsHelpAddress(url), opens) << url;
    }
}

TEST_F(MercenaryDialogTest, TheDownPaymentStepsStayWithinTheirBoundsAndOkHandsThemOver) {
    NMercenaryDlg* mercenary = OpenDialog();
    ASSERT_NE(mercenary, nullptr);
    // Set before the panel opens, because the panel starts from the mercenary dialog's current
    // amount.
    mercenary->SetDownPayment(2300);
    mercenary->OnClick_OpenDownPayment();
    eng::testing::RunFrames(2);
    NPanelMercenaryDownPaymentDlg* dialog = NPanelMercenaryDownPaymentDlg::sm_Instance.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->DownPayment(), 2300);
    ASSERT_TRUE(dialog->m_lbCount.Get());
    EXPECT_EQ(dialog->m_lbCount.Get()->Text(), "2,300");
    // Up and down are tried next to the bounds: 4950 goes up to 5000 and 5000 stays there. The
    // lower ends differ, since down from 50 reaches 0 while the minimum button gives 1.
    struct Step {
        int from;
        void (NPanelMercenaryDownPaymentDlg::*press)();
        int to;
    } steps[] = {
        {50, &NPanelMercenaryDownPaymentDlg::OnClick_Dn, 0},
        {4950, &NPanelMercenaryDownPaymentDlg::OnClick_Up, 5000},
        {5000, &NPanelMercenaryDownPaymentDlg::OnClick_Up, 5000},
        {300, &NPanelMercenaryDownPaymentDlg::OnClick_Min, 1},
        {300, &NPanelMercenaryDownPaymentDlg::OnClick_Max, 5000},
    };
    for (const Step& step : steps) {
        // Each row starts from its own amount, so no step depends on the one before.
        dialog->SetDownPayment(step.from);
        (dialog->*step.press)();
        EXPECT_EQ(dialog->DownPayment(), step.to) << step.from;
    }
    // The minimum is chosen so that the amount handed over, 1, cannot be mistaken for the 2300 the
    // panel was opened with.
    dialog->OnClick_Min();
    dialog->OnClick_OK();
    EXPECT_EQ(mercenary->DownPaymentSet(), 1);
}

TEST_F(MercenaryDialogTest, TheEnhanceSteppersStopAtWhatIsLeftToTheTop) {
    NMercenaryDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunQueue());
    // At level 7 with a top of 10, three levels are left, which is the stepper's upper limit.
    m_Mercenaries->SetEnhance(7);
    dialog->OnClick_Tab(static_cast<int>(NMercenaryDlg::RestoreGui::Enhance));
    for (int i = 0; i < 5; ++i) {
        dialog->OnClick_EnchantPlus();
    }
    // The value is the number of levels to add, not the level reached: five presses stop at 3, for
    // 7 + 3 = 10.
    EXPECT_EQ(dialog->AfterEnchantLevel(), 3);
    for (int i = 0; i < 5; ++i) {
        dialog->OnClick_EnchantMinus();
    }
    // Going down stops at 1, so a purchase is at least one level while any are left.
    EXPECT_EQ(dialog->AfterEnchantLevel(), 1);
    dialog->OnClick_EnchantMax();
    EXPECT_EQ(dialog->AfterEnchantLevel(), 3);
    EXPECT_EQ(dialog->m_lbCurrentEnhance.Get()->Text(), "Lv.7");
    EXPECT_EQ(dialog->m_lbNextEnhance.Get()->Text(), "Lv.10");
    // Three levels cost 600, the same figure the store gives for three.
    EXPECT_EQ(dialog->m_lbEnhancePrice.Get()->Text(), "600");
    // At the top nothing is left to add, so the count falls to 0, below the usual minimum of 1,
    // and the next level stays at 10 instead of showing 11. The enhance button gives way to the
    // object shown for the top level.
    m_Mercenaries->SetEnhance(10);
    dialog->UpdateLastFrame();
    EXPECT_EQ(dialog->m_lbTryEnhanceCount.Get()->Text(), "0");
    EXPECT_EQ(dialog->m_lbNextEnhance.Get()->Text(), "Lv.10");
    EXPECT_FALSE(dialog->m_BtnEnhance.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(dialog->m_BtnEnhanceMax.Get()->ActiveSelf());
}

}  // namespace
