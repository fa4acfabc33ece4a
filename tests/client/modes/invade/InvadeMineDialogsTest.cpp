// The base's growth dialogs: planning a gather of the gold mine (steps and typed amounts), choosing the
// mine's next levels with their gold, and a defence tool's growth with its two sides (the tool as it is and
// after the step, each held by a unit that works its stats out, drawn by a stat panel and a hero card).
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/data/NItemData.h"
#include "client/heroes/detail/NAfterAbilityInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/modes/invade/NDefenceToolInstance.h"
#include "client/modes/invade/NPanelInvadeDefenceEnchantDlg.h"
#include "client/modes/invade/NPanelInvadeGatheEnhanceDlg.h"
#include "client/modes/invade/NPanelInvadeGatherDlg.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks the gold mine's gather and study dialogs and the defence tool's growth dialog through
// their labels, plans and posted requests. Each test fills the player's state in m_Invade, opens a
// dialog from its template and calls the click handlers directly. Requests are queued, so the
// queue is run before a body is examined, and a refused action shows as an empty LastPosted. The
// growth dialog has a fixture of its own, whose small tables link a tool to its card and the card
// to its stat and growth rows.
class InvadeMineDialogsTest : public modestest::ModeServerTest {
public:
    // Works for a dialog type that has a static RegisterTemplate and kPath. The frame lets the
    // dialog fill its labels before a test reads them. The callers check the result for null
    // before using it.
    template <class Dialog>
    Dialog* Open() {
        Dialog::RegisterTemplate();
        eng::SceneObject* object = NObjectTemplate::Find(Dialog::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<Dialog>();
    }
};

TEST(InvadeTypedAmountTest, OnlyDigitsAreTakenAndTheAmountIsKeptWithinThirtyTwoBits) {
    const std::int64_t max = std::numeric_limits<std::uint32_t>::max();
    struct Case {
        const char* text;
        std::optional<std::int64_t> amount;
    };
    // No value and zero are different results: "0" is an accepted amount, while an empty text is
    // refused. A sign is refused even in "+5". Text made only of digits is never refused for its
    // size but cut to the limit, and the last case would not fit 64 bits either.
    const Case cases[] = {
        {"500", 500},          {"0", 0},           {"-1", std::nullopt},      {"abc", std::nullopt},
        {"12a", std::nullopt}, {"", std::nullopt}, {"+5", std::nullopt},      {"4294967295", max},
        {"4294967296", max},   {"99999999999999999999999", max},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelInvadeGatherDlg::ParseTypedAmount(c.text), c.amount) << c.text;
    }
}

TEST_F(InvadeMineDialogsTest, ARefusedTypedAmountLeavesThePlanAndNothingWrapsIntoTheRequest) {
    m_Invade->m_Gold_Ore = 1500;
    m_Invade->m_MiningCount = 3;
    NPanelInvadeGatherDlg* dialog = Open<NPanelInvadeGatherDlg>();
    ASSERT_NE(dialog, nullptr);
    // Setting the box's value is enough to run the dialog's handling of typed text; no further
    // call is made before the plan is checked.
    dialog->m_IpGoldBar->SetValue("-1");
    EXPECT_EQ(dialog->m_ToGoldBar, 0) << "a negative amount is refused";
    // The box is written back from the plan, so refused text does not stay on the screen.
    EXPECT_EQ(dialog->m_IpGoldBar->Value(), "0");
    dialog->m_IpMithril->SetValue("abc");
    EXPECT_EQ(dialog->m_ToMithril, 0);
    dialog->m_IpGold->SetValue("4294967296");
    EXPECT_EQ(dialog->m_ToGold, 4294967295);
    EXPECT_EQ(dialog->TryCount(), 0) << "typing uses no gathers";
    // 4294967295 gold needs far more ore than stored: refused, nothing sent.
    dialog->OnClick_Generate();
    EXPECT_EQ(LastPosted("InvadeResourceExtraction"), "");
    // One gold step is 1,000, so the plan falls to 4294966295. Stepping down works even though the
    // typed amount used no gathers.
    dialog->OnClick_Gold_Dn();
    EXPECT_EQ(dialog->m_ToGold, 4294967295 - 1000);
}

TEST_F(InvadeMineDialogsTest, StepsUseTheGathersLeftAndTheGatherSendsTheOrePerGood) {
    m_Invade->m_Gold_Ore = 1500;
    m_Invade->m_MiningCount = 3;
    NPanelInvadeGatherDlg* dialog = Open<NPanelInvadeGatherDlg>();
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_Generate();
    EXPECT_EQ(LastPosted("InvadeResourceExtraction"), "") << "an empty plan is refused";
    dialog->OnClick_GoldBar_Up();
    dialog->OnClick_Gold_Up();
    // One gold bar step takes 1,000 ore and one gold step 200, 1,200 together. That leaves 300 of
    // the 1,500 stored, and 1 of the 3 gathers.
    EXPECT_EQ(dialog->NeedGoldOre(), 1200);
    EXPECT_EQ(dialog->m_TxGoldOreCount->Text(), "300");
    EXPECT_EQ(dialog->m_TxMiningCount->Text(), "1/10");
    dialog->OnClick_Gold_Up();
    // The bar step and two gold steps have used all three gathers, so this click changes nothing
    // and the gold stays at 2,000.
    dialog->OnClick_Gold_Up();
    EXPECT_EQ(dialog->m_ToGold, 2000) << "a fourth step finds no gather left";
    EXPECT_EQ(dialog->m_TxMiningCount->Text(), "0/10");
    // A step down gives its gather back, so the request counts two: one for the bar and one for
    // the remaining 1,000 gold.
    dialog->OnClick_Gold_Dn();
    dialog->OnClick_Generate();
    ASSERT_TRUE(RunQueue());
    // The amounts sent are ore and not goods: 200 stands for 1,000 gold. The last list names what
    // must be absent, as a good with nothing planned is left out of the body.
    ExpectBody("InvadeResourceExtraction", {"use_cnt\":2", "consume_to_gold\":200", "consume_to_goldbar\":1000"},
               {"consume_to_mithril"});
}

TEST_F(InvadeMineDialogsTest, TheMineStudyChoosesLevelsAndSumsTheirGold) {
    struct Case {
        int level;
        bool toMax;
        std::int32_t gold;
        const char* nextCount;
        const char* nextStorage;
    };
    // A new dialog already has one level chosen, so a case without toMax prices only the next
    // level. The full sums start at the current level: 12,054,000 from level 1 less 10,920,000
    // from level 19 leaves 1,134,000 for the levels between. At level 40 nothing can be added, so
    // the gold is 0 and the shown values are those of the top.
    const Case cases[] = {
        {1, false, 12000, "60", "6000"},
        {19, true, 10920000, "450", "45000"},
        {20, false, 160000, "165", "16500"},
        {1, true, 12054000, "450", "45000"},
        {40, false, 0, "450", "45000"},
    };
    for (const Case& c : cases) {
        // Set before the dialog opens, so that each pass starts from its own level.
        m_Invade->m_MineEnhance = static_cast<std::uint8_t>(c.level);
        NPanelInvadeGatheEnhanceDlg* dialog = Open<NPanelInvadeGatheEnhanceDlg>();
        ASSERT_NE(dialog, nullptr);
        if (c.toMax) {
            dialog->OnClick_EnchantMax();
        }
        EXPECT_EQ(dialog->GetMiningEnhanceGold(), c.gold) << c.level;
        EXPECT_EQ(dialog->m_TxNextMiningCount->Text(), c.nextCount) << c.level;
        EXPECT_EQ(dialog->m_TxNextGoldOreCount->Text(), c.nextStorage) << c.level;
        if (!c.toMax) {
            // One level is chosen at this point, and the click must not bring it to zero. At level
            // 40 the number is zero already and stays there.
            dialog->OnClick_EnchantMinus();
            EXPECT_EQ(dialog->GetEnchantNum(), c.level < 40 ? 1 : 0) << "at least one level below the top";
        }
        // Destroyed at once, so the next pass does not run beside a dialog made for another level.
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

TEST_F(InvadeMineDialogsTest, OreExactlyCoveringThePlanLeavesNothingAndStillGathers) {
    m_Invade->m_Gold_Ore = 1000;
    m_Invade->m_MiningCount = 2;
    NPanelInvadeGatherDlg* dialog = Open<NPanelInvadeGatherDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_TxGoldOreCount->Text(), "1000") << "nothing planned, the whole store left";
    // The bar needs 1,000 ore and 1,000 is stored. The two colours follow different rules: the
    // need turns red as soon as it reaches the store, while the ore left turns red only below
    // zero. A red need therefore does not mean that the gather is refused.
    dialog->OnClick_GoldBar_Up();
    EXPECT_EQ(dialog->m_TxNeedGoldOreCount->Text(), "1000");
    EXPECT_EQ(dialog->m_TxNeedGoldOreCount->GetColor(), eng::Color::Red()) << "need is not below the store";
    EXPECT_EQ(dialog->m_TxGoldOreCount->Text(), "0");
    EXPECT_EQ(dialog->m_TxGoldOreCount->GetColor(), eng::Color::White());
    EXPECT_TRUE(dialog->m_BtnGather->GetComponent<eng::GuiButton>()->Enabled());
    // The second gather is still free, so the step is accepted although 2,000 ore is more than the
    // store. It is the gather button that stops such a plan, not the step.
    dialog->OnClick_GoldBar_Up();
    EXPECT_EQ(dialog->m_TxGoldOreCount->Text(), "-1000") << "short: the ore left reads negative";
    EXPECT_EQ(dialog->m_TxGoldOreCount->GetColor(), eng::Color::Red());
    EXPECT_FALSE(dialog->m_BtnGather->GetComponent<eng::GuiButton>()->Enabled());
}

TEST_F(InvadeMineDialogsTest, AStudyShortOfGoldShowsItsCostInRedAndOffersTheExchangeInsteadOfSending) {
    m_Invade->m_MineEnhance = 1;
    NPanelInvadeGatheEnhanceDlg* dialog = Open<NPanelInvadeGatheEnhanceDlg>();
    ASSERT_NE(dialog, nullptr);
    // The colour tag is part of the label's text, so it has to be in the expected string too.
    EXPECT_EQ(dialog->m_TxMiningEnhanceGold->Text(), "[ff0000]12,000") << kGold << " gold held";
    // Called directly and not through the button, so the shortage must be noticed inside this
    // method.
    dialog->SendPacketMiningEnhance();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(LastPosted("InvadeMineEnhance"), "");
    EXPECT_NE(NExchangeWealthDlg::sm_Instance.Get(), nullptr);
    eng::World::DestroyImmediate(&dialog->Owner());
    // At the top the enhance button gives way to the top-level mark and the cost reads "0".
    m_Invade->m_MineEnhance = 40;
    // The first dialog has been destroyed, so the old pointer must not be used again before this
    // assignment.
    dialog = Open<NPanelInvadeGatheEnhanceDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_BtnEnchant->ActiveSelf());
    EXPECT_TRUE(dialog->m_BtnEnchantMax->ActiveSelf());
    // No colour tag here: with nothing to pay, the cost does not count as a shortage.
    EXPECT_EQ(dialog->m_TxMiningEnhanceGold->Text(), "0");
    EXPECT_EQ(dialog->m_TxEnchantLevel->Text(), "0");
}

}  // namespace

namespace invade_enchant_sides {

using Dlg = NPanelInvadeDefenceEnchantDlg;
using Row = NAbilityRows::Row;

// Tool 7 stands as hero group 500 (grades 1 to 3: rows 500 to 502) on stat row 70 and growth row 80 (1,000
// life growing by 100 a level); tool 8 is a row the player does not own.
class InvadeEnchantSidesTest : public modestest::ModeServerTest {
public:
    // The tables are joined by index: tool 7 names card 500, which names stat row 70 and growth
    // row 80. An index changed in one table has to be changed in the others, or the units have no
    // stats to work out.
    void SetUp() override {
        ModeServerTest::SetUp();
        std::vector<NCardData> cards;
        // Pairs of card index and grade. The three grades share a group, which gives an evolve a
        // next card to preview; 600 is alone in its group.
        for (const auto& [index, grade] :
             std::vector<std::pair<int, int>>{{500, 1}, {501, 2}, {502, 3}, {600, 1}}) {
            NCardData& card = cards.emplace_back();
            card.m_CardIndex = index;
            card.m_CardGroup = index < 600 ? 500 : 600;
            card.m_InitGrade = grade;
            card.m_AbilityDataId = 70;
            card.m_CardFactorId = 80;
            card.m_AbilityAmp = 1.0f;
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        NAbilityData stats;
        stats.m_AbilityIndex = 70;
        stats.m_InitHP = 1000;
        stats.m_InitAD = 50;
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap,
                                  std::vector<NAbilityData>{stats}, &NAbilityData::m_AbilityIndex);
        NCardFactorData growth;
        growth.m_FactorIndex = 80;
        growth.m_FactorHP = 100.0f;
        growth.m_FactorAD = 10.0f;
        testsupport::SetTableRows(m_Data->m_CardFactorDataLoad, m_Data->m_CardFactorDataMap,
                                  std::vector<NCardFactorData>{growth}, &NCardFactorData::m_FactorIndex);
        std::vector<NInvadeDefenceToolData> tools;
        for (const auto& [id, card] : std::vector<std::pair<int, int>>{{7, 500}, {8, 600}}) {
            NInvadeDefenceToolData& tool = tools.emplace_back();
            tool.m_Index = id;
            tool.m_Level = 1;
            // Both tools name the grade 1 card of their group. Higher grades come from the evolve
            // count of the owned tool, so evolve 1 on card 500 leads to card 501.
            tool.m_CardIndex = card;
        }
        testsupport::SetTableRows(m_Data->m_xmlInvadeDefenceToolDataLoad, m_Data->m_InvadeDefenceToolDataMap,
                                  std::move(tools), &NInvadeDefenceToolData::m_Index);
        Dlg::RegisterTemplates();
    }

    // The dialog of the mode from its template, with a hook to take widgets away before the tool is set.
    template <class Strip>
    Dlg* Open(int type, int weapon, Strip strip) {
        // The evolve mode has a template of its own, so the type must be known before the dialog
        // is created as well as when the tool is set.
        eng::SceneObject* object =
            NObjectTemplate::Find(type == Dlg::kEvolve ? Dlg::kEvolvePath : Dlg::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        auto* dlg = object->GetComponent<Dlg>();
        // The order matters: the dialog has had its first frame with all its widgets, and the hook
        // removes some before SetSelectDefenceTool fills the sides.
        strip(*dlg);
        auto tool = std::make_shared<NDefenceToolInstance>();
        // Only the table row is given here. Level, enchant and evolve come from the entry for the
        // same tool in m_Invade->WeaponList.
        tool->SetInvadeDefenceToolData(m_Data->FindInvadeDefenceToolData(weapon));
        dlg->SetSelectDefenceTool(type, tool);
        return dlg;
    }
    Dlg* Open(int type, int weapon) {
        return Open(type, weapon, [](Dlg&) {});
    }
    // A missing label reads "(none)", so it cannot pass for a label that is there but empty.
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "(none)"; }
    static std::string LifeTotal(const NAbilityBase* ability) {
        return ability ? std::to_string(ability->GetTotalLifeMax()) : "(none)";
    }
};

TEST_F(InvadeEnchantSidesTest, ALevelUpShowsTheToolAsItIsAndAtTheChosenLevelWithTheGain) {
    // The values are tool index, level, enchant and evolve count: tool 7 at level 12 with enchant
    // 2, not yet evolved.
    m_Invade->WeaponList = {{7, 12, 2, 0}};
    Dlg* dlg = Open(Dlg::kLevelUp, 7);
    const NPlayer* before = dlg->m_SelectPlayer.Get();
    const NPlayer* after = dlg->m_AfterPlayer.Get();
    ASSERT_NE(before->CardInst(), nullptr);
    ASSERT_NE(after->CardInst(), nullptr);
    EXPECT_EQ(before->CardInst()->CardData()->m_CardIndex, 500);
    EXPECT_EQ(before->CardInst()->Level(), 12);
    // The dialog opens with one step chosen, so the after side starts at 13 without a click.
    EXPECT_EQ(after->CardInst()->Level(), 13);
    EXPECT_EQ(after->CardInst()->GetCardEnhance(), 2) << "a level-up keeps the enchant";
    // Each panel shows its own unit's stats; the after panel counts the gain over the before unit.
    EXPECT_EQ(dlg->m_SelectAbilityInfo->Ability(), before->m_Ability.Get());
    EXPECT_EQ(dlg->m_AfterAbilityInfo->Ability(), after->m_Ability.Get());
    const std::int64_t lifeBefore = before->m_Ability->GetTotalLifeMax();
    const std::int64_t lifeAfter = after->m_Ability->GetTotalLifeMax();
    EXPECT_GT(lifeAfter, lifeBefore) << "a level more grows the life";
    // A reference to the panel's own labels, so the same variable shows the new text after each
    // click below.
    const NAbilityRows::Labels& life = dlg->m_AfterAbilityInfo->Labels(Row::Life);
    EXPECT_EQ(Text(life.add), "+" + std::to_string(lifeAfter - lifeBefore));
    // Goes to level 30, the most this tool can reach here, which is 18 steps above level 12.
    dlg->OnClick_EnchantMax();
    EXPECT_EQ(after->CardInst()->Level(), 30);
    EXPECT_EQ(Text(life.add), "+" + std::to_string(after->m_Ability->GetTotalLifeMax() - lifeBefore))
        << "the after side follows the target";
    // With 18 steps chosen, 20 clicks go past the start, and the extra ones must do nothing.
    // Unlike the mine study, this dialog can be brought down to no step at all.
    for (int i = 0; i < 20; ++i) {
        dlg->OnClick_EnchantMinus();
    }
    EXPECT_EQ(after->CardInst()->Level(), 12);
    EXPECT_EQ(Text(life.add), "") << "no step, no gain";
    EXPECT_EQ(before->CardInst()->Level(), 12) << "the before side never moves";
}

TEST_F(InvadeEnchantSidesTest, AnEvolvePreviewsTheNextGradesCardAtLevelOneBesideTheOwnedGrade) {
    // Evolve 1 makes the owned tool grade 2, so the before side uses card 501 and the preview card
    // 502. The level 30 and enchant 5 belong to the owned tool and are not carried into the
    // preview.
    m_Invade->WeaponList = {{7, 30, 5, 1}};
    Dlg* dlg = Open(Dlg::kEvolve, 7);
    const NCardInstance* before = dlg->SelectCard();
    const NCardInstance* after = dlg->AfterCard();
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(before->CardData()->m_CardIndex, 501) << "evolve 1 stands as grade 2";
    EXPECT_EQ(before->Level(), 30);
    EXPECT_EQ(before->GetCardEnhance(), 5);
    EXPECT_EQ(after->CardData()->m_CardIndex, 502);
    EXPECT_EQ(after->Level(), 1);
    EXPECT_EQ(after->GetCardEnhance(), 0);
    // A loss is shown as an empty text, not as a negative number.
    EXPECT_EQ(Text(dlg->m_AfterAbilityInfo->Labels(Row::Life).add), "")
        << "level 1 has less life than level 30";
    // The panel must still be bound to the after unit's stats although it shows no gain.
    EXPECT_EQ(LifeTotal(dlg->m_AfterAbilityInfo->Ability()), LifeTotal(dlg->m_AfterPlayer->m_Ability.Get()));
}

TEST_F(InvadeEnchantSidesTest, AToolNotOwnedShowsEmptySidesAndNothingToPay) {
    // Only tool 7 is owned while the dialog is opened for tool 8, so no entry supplies a level for
    // either side.
    m_Invade->WeaponList = {{7, 12, 0, 0}};
    Dlg* dlg = Open(Dlg::kLevelUp, 8);
    EXPECT_EQ(dlg->SelectCard(), nullptr);
    EXPECT_EQ(dlg->AfterCard(), nullptr);
    EXPECT_EQ(dlg->m_SelectAbilityInfo->Ability(), nullptr);
    EXPECT_EQ(dlg->m_AfterAbilityInfo->Ability(), nullptr);
    // The labels are written with "0" here, whereas a template that lacks a widget leaves them
    // empty.
    EXPECT_EQ(Text(dlg->m_SelectAbilityInfo->Labels(Row::Life).base), "0");
    EXPECT_EQ(Text(dlg->m_TxRuby), "0");
}

TEST_F(InvadeEnchantSidesTest, ATemplateWithoutAUnitOrAStatPanelShowsNothing) {
    m_Invade->WeaponList = {{7, 12, 0, 0}};
    struct Case {
        const char* name;
        void (*strip)(Dlg&);
    };
    // Each hook destroys the owner of one widget. The lambdas capture nothing, which is what lets
    // them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"no before unit", [](Dlg& d) { eng::World::DestroyImmediate(&d.m_SelectPlayer->Owner()); }},
        {"no after unit", [](Dlg& d) { eng::World::DestroyImmediate(&d.m_AfterPlayer->Owner()); }},
        {"no before panel", [](Dlg& d) { eng::World::DestroyImmediate(&d.m_SelectAbilityInfo->Owner()); }},
        {"no after panel", [](Dlg& d) { eng::World::DestroyImmediate(&d.m_AfterAbilityInfo->Owner()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dlg* dlg = Open(Dlg::kLevelUp, 7, c.strip);
        // One missing widget is enough: the dialog neither keeps the tool nor writes any text, so
        // the caption and the price stay empty and not "0".
        EXPECT_EQ(dlg->m_SelectDefenceToolInstance, nullptr);
        EXPECT_EQ(Text(dlg->m_TxCaption), "");
        EXPECT_EQ(Text(dlg->m_TxRuby), "");
        eng::World::DestroyImmediate(&dlg->Owner());
    }
}

TEST_F(InvadeEnchantSidesTest, APaymentSendsTheStepsBoughtAndClosesAShortOneOffersTheExchange) {
    m_Invade->WeaponList = {{7, 12, 0, 0}};
    // Pushed on the screen's dialog stack, as the tool dialog opens it.
    auto tool = std::make_shared<NDefenceToolInstance>();
    tool->SetInvadeDefenceToolData(m_Data->FindInvadeDefenceToolData(7));
    Dlg* dlg = Dlg::Open(Dlg::kLevelUp, tool);
    ASSERT_NE(dlg, nullptr);
    eng::testing::RunFrames(1);
    // One step was chosen at opening, so this makes two. The gold price is then 80,000, and the
    // ruby payment below reports an enhance_num of 2.
    dlg->OnClick_EnchantPlus();
    // 40,000 gold a level against the account's 1,000: the exchange is offered and nothing is sent.
    dlg->OnClick_Gold();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(LastPosted("InvadeWeaponEnhance"), "");
    EXPECT_NE(NExchangeWealthDlg::sm_Instance.Get(), nullptr);
    EXPECT_NE(Dlg::sm_Instance.Get(), nullptr) << "the dialog stays";
    // Two levels for 20 rubies of the account's 500.
    dlg->OnClick_Ruby();
    ASSERT_TRUE(RunQueue());
    ExpectBody("InvadeWeaponEnhance", {"weapon_index\":7", "enhance_num\":2", "is_ruby\":1"},
               {"enhance_type"});
    // Closing may take some frames, so the test polls for it, with a limit that ends the wait if
    // the dialog never goes.
    EXPECT_TRUE(eng::testing::RunUntil([] { return !Dlg::sm_Instance; }, 120))
        << "closed once the payment went out";
}

TEST_F(InvadeEnchantSidesTest, AnEvolveIsPaidInMithrilOnlyWhenTheStockCoversThePrice) {
    // Evolve 2 costs (2 + 1) x 6 = 18 mithril items.
    m_Invade->WeaponList = {{7, 30, 5, 2}};
    NItemData mithril;
    // The stack below carries the same index, which is how it counts as mithril.
    mithril.m_ItemIndex = 7700;
    mithril.m_ItemType = NItemType::Mithril;
    mithril.m_ItemUseType = NItemUseType::Count;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::vector<NItemData>{mithril},
                              &NItemData::m_ItemIndex);
    // The two amounts lie on either side of the price: 17 is refused and exactly 18 is enough. The
    // refused pass must come first, because LastPosted would still return the body of an earlier
    // payment.
    for (const std::uint32_t held : {17u, 18u}) {
        SCOPED_TRACE(held);
        NetItemInfo stack;
        // The request has to name this stack by its sequence number, not by its item index, so the
        // two numbers differ.
        stack.item_seq = 880;
        stack.item_index = 7700;
        stack.item_count = held;
        NItemInven::Instance().RecvItemListAll({stack});
        Dlg* dlg = Open(Dlg::kEvolve, 7);
        EXPECT_EQ(Text(dlg->m_TxMithril), "18");
        dlg->OnClick_Mithril();
        ASSERT_TRUE(RunQueue());
        const std::string body = LastPosted("InvadeWeaponEnhance");
        if (held < 18) {
            EXPECT_EQ(body, "") << "17 of 18: the shortage is told, nothing is sent";
        } else {
            EXPECT_NE(body.find("\"matList\""), std::string::npos) << body;
            EXPECT_NE(body.find("880"), std::string::npos) << "the stack paid with: " << body;
            EXPECT_EQ(body.find("is_ruby"), std::string::npos) << body;
        }
        eng::World::DestroyImmediate(&dlg->Owner());
    }
}

}  // namespace invade_enchant_sides
