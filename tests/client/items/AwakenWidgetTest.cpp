// The awaken widget: which step buttons an item shows and enables, the prices of the three steps, the
// before-and-after option texts of the panel's step, and the stone check that stops every step before its
// question. The amplify confirmation: chance, warning, the tickets it reserves and what it sends.
#include "client/app/NApplication.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NBuffData.h"
#include "client/data/NConstants.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemAmplifyData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/crafting/NItemAmplifyProtectionGui.h"
#include "client/items/crafting/NUpdateAwakenItemInfo.h"
#include "client/items/crafting/NpanelAwakenItemGui.h"
#include "client/model/items/NItemInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using State = NUpdateAwakenItemInfo::AWAKEN_ITME_STATE;
using Step = NpanelAwakenItemGui::ENHANCE_STEP;

// Exercises the awaken feature in parts: the widget with its buttons, prices and option texts, the
// confirmation dialog of an amplify, and the panel that plays a result and then draws it. The
// fixture fills the item, buff and amplify tables and loads stones and tickets through the
// session. The items under test are built directly and handed over. Results are read from labels,
// posted requests and static dialog instances, which the tests close or reset so that one case
// does not reach into the next.
constexpr std::uint32_t kGradeSix = 961;
constexpr std::uint32_t kGradeThree = 962;
constexpr std::uint32_t kAwakenStone = 963;
constexpr std::uint32_t kAwakenTicket = 964;
constexpr std::uint32_t kResetPass = 965;
constexpr int kAttackBuff = 9701;
constexpr int kDefenceBuff = 9702;

// A player with a grade-6 and a grade-3 weapon row, 300 amplify stones (stacks 600 of 250 and 601 of 50),
// three protection tickets (620), two buff rows with a typed text and a ticket table for levels 1-3.
class AwakenWidgetTest : public modestest::ItemServerTest {
public:
    void SetUp() override {
        // The base fixture comes first because the tables, the server and the session used below
        // belong to it.
        ItemServerTest::SetUp();
        // Short terms keep the expected strings readable: three of four lines read "3/4", and a
        // rate of 60 reads "60%". The attack term carries its value, which lets two amplify levels
        // be told apart by their text.
        m_Terms = std::make_unique<testsupport::TestTerms>(
            std::initializer_list<std::pair<std::string_view, std::string_view>>{
                {"Amplify_0004", "{0}/{1}"}, {"BUFF_ATTACK", "Attack +{0}"}, {"Fomat_Amplify_Success_Percent", "{0}%"}});
        NItemData six = testsupport::ItemRow(kGradeSix, NItemType::Weapon, NItemUseType::Permanent, 1);
        six.m_ItemGrade = 6;
        NItemData three = testsupport::ItemRow(kGradeThree, NItemType::Weapon, NItemUseType::Permanent, 1);
        three.m_ItemGrade = 3;
        const std::vector<NItemData> rows{
            six, three, testsupport::ItemRow(kAwakenStone, NItemType::MaterialAmplify, NItemUseType::Count, 999),
            testsupport::ItemRow(kAwakenTicket, NItemType::BrokeAmplifyProtect, NItemUseType::Count, 99),
            testsupport::ItemRow(kResetPass, NItemType::DisenchantFree, NItemUseType::Count, 99)};
        testsupport::SetItemRows(*m_Data, rows);
        // The server gets its kinds from the same rows as the client's table, so both agree on
        // what an item index means.
        m_Server->SetItemKinds(testsupport::ServerKinds(rows));
        NBuffTypeData type;
        type.m_BuffTypeIndex = 3501;
        type.m_BuffType = static_cast<NBuffType>(1);
        type.m_BuffDescType = NBuffDescType::Val;
        type.m_BuffTypeDesc = "BUFF_ATTACK";
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, {type},
                                  &NBuffTypeData::m_BuffTypeIndex);
        NBuffData attack;
        attack.m_BuffIndex = kAttackBuff;
        attack.m_BuffTypeDataId = 3501;
        attack.m_BuffValue = 100.0f;
        // A copy of the attack buff with another index and value. Both use the one typed text, so
        // the value, 100 against 40, is what tells their lines apart.
        NBuffData defence = attack;
        defence.m_BuffIndex = kDefenceBuff;
        defence.m_BuffValue = 40.0f;
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, {attack, defence},
                                  &NBuffData::m_BuffIndex);
        m_Data->m_NItemAmplifyData.clear();
        // Row n holds the odds of going from level n - 1 to n, so an item at level 2 is judged by
        // row 3. The failure rate is what remains of 100: row 3 leaves 100 - 50 - 20 - 10 = 20 for
        // a failure that neither lowers nor resets the level.
        const auto step = [this](int level, int success, int down, int reset, int tickets) {
            auto row = std::make_shared<NItemAmplifyData>();
            row->amplifyId = level;
            row->successRate = success;
            row->downRate = down;
            row->resetRate = reset;
            row->failRate = 100 - success - down - reset;
            row->useProtectTicket = tickets;
            m_Data->m_NItemAmplifyData.push_back(row);
        };
        // One row of each kind: a certain success, a plain failure, down and reset for two
        // tickets, and down alone for five. Higher levels have no row, which the confirmation test
        // uses as a case of its own.
        step(1, 100, 0, 0, 0);
        step(2, 60, 0, 0, 0);
        step(3, 50, 20, 10, 2);
        step(4, 40, 30, 0, 5);
        m_Data->m_NItemAmplifyDataLoad = true;
        m_Server->SetItems("mode", {testsupport::ItemRecord(600, kAwakenStone, 250),
                                    testsupport::ItemRecord(601, kAwakenStone, 50),
                                    testsupport::ItemRecord(620, kAwakenTicket, 3)});
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    }
    void TearDown() override {
        // The terms go last, after the base fixture, so that a text built while that is torn down
        // would still find them.
        NMessageBoxYesNo::sm_Instance.Reset();
        ItemServerTest::TearDown();
        m_Terms.reset();
    }

    // Makes an item from a server-style record, with the given option lines and amplify level. It
    // is not put into the inventory, so the item lists that the tests set on the server do not
    // affect it.
    static std::shared_ptr<NItemInstance> Item(std::uint32_t row, std::vector<int> buffs, std::uint32_t ampPoint) {
        NetItemInfo record = testsupport::ItemRecord(900, row, 1);
        record.item_amp_point = ampPoint;
        // Engages the list even when no buff follows, so an item without lines has an empty list
        // and not a missing one.
        record.buffs.emplace();
        for (int buff : buffs) {
            record.buffs->push_back(NetItemBuffInfo{static_cast<std::uint32_t>(buff)});
        }
        return std::make_shared<NItemInstance>(std::make_shared<NItemInfo>(NItemInfo::ConverToNItemInfo(record)));
    }

    // The root is kept beside the component because destroying it takes along the labels and
    // buttons made under it.
    struct Widget {
        NUpdateAwakenItemInfo* info = nullptr;
        eng::SceneObject* root = nullptr;
    };
    // Sets the references that the button, price and option-text tests read. The labels and icons
    // for owned stones and tickets are left unset, so the widget has to work without them.
    static Widget MakeWidget() {
        eng::SceneObject* root = eng::SceneObject::Create("AwakenWidget");
        auto* info = root->AddComponent<NUpdateAwakenItemInfo>();
        const auto label = [root](const std::string& name) {
            return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, root)->AddComponent<eng::GuiLabel>());
        };
        const auto button = [root](const std::string& name) {
            return eng::Ref<eng::GuiButton>(eng::SceneObject::Create(name, root)->AddComponent<eng::GuiButton>());
        };
        info->m_lbCurrentState = label("Current");
        info->m_lbNextState = label("Next");
        for (std::size_t i = 0; i < NUpdateAwakenItemInfo::kAbilityLabels; ++i) {
            info->m_lbCurrentAbility[i] = label("Before" + std::to_string(i));
            info->m_lbNextAbility[i] = label("After" + std::to_string(i));
        }
        info->m_lbConvertStoneCost = label("ConvertStone");
        info->m_lbAwakenStoneCost = label("AwakenStone");
        info->m_lbAmplyStoneCost = label("AmplifyStone");
        info->m_lbConvertGoldCost = label("ConvertGold");
        info->m_lbAwakenGoldCost = label("AwakenGold");
        info->m_lbAmplyGoldCost = label("AmplifyGold");
        info->m_btnAwaken = button("Awaken");
        info->m_btnAmplify = button("Amplify");
        info->m_btnAbilityConvert = button("Convert");
        return {info, root};
    }
    static bool Shown(const eng::Ref<eng::GuiButton>& button) { return button->Owner().ActiveSelf(); }
    static bool Shown(const eng::Ref<eng::GuiLabel>& label) { return label->Owner().ActiveSelf(); }
    // The text of a line of that buff at that amplification, in that colour.
    std::string LineText(int buff, int amplification, const std::string& color) {
        // Expected texts come from GetItemBuffText itself, so a test checks which buff, level and
        // colour was chosen and leaves the wording to that function.
        return NDataManager::GetItemBuffText(m_Data->FindBuffData(buff).get(), 0.0f, 0, amplification, 1, 1,
                                             color);
    }

    std::unique_ptr<testsupport::TestTerms> m_Terms;
};

// The expected prices grow with what the item has. With n lines an awaken costs 50 × (n + 1)
// stones and 100,000 + 50,000 × n gold, and a conversion 25 × n stones and 10,000 × n gold. An
// amplify from level p costs 10 × (p + 1) stones and 20,000 × (p + 1) gold. Three lines thus give
// 200 and 250,000, then 75 and 30,000; level 9 gives 100 and 200,000.
TEST_F(AwakenWidgetTest, TheButtonsAndPricesFollowTheLinesAndTheAmplifyLevel) {
    struct Case {
        const char* name;
        std::uint32_t row;
        std::vector<int> buffs;
        std::uint32_t ampPoint;
        bool awakenShown, amplifyShown, convertShown;
        bool amplifyEnabled;
        int shownLines;
        // Awaken, convert and amplify prices as shown: stones, gold.
        const char *awakenStones, *awakenGold, *convertStones, *convertGold, *amplifyStones, *amplifyGold;
        const char* state;
    };
    // An item may have grade - 2 lines. While some are missing the awaken button shows; once they
    // are full the amplify button takes its place. A conversion needs at least one line. Three
    // lines on a grade-3 item count as one in the prices, the state text and the lines shown, so
    // the awaken price stays at 100 stones and does not rise to 200.
    const std::vector<Case> cases = {
        {"grade 6 with three of four lines", kGradeSix, {kAttackBuff, kAttackBuff, kDefenceBuff}, 0, true, false,
         true, true, 3, "200", "250,000", "75", "30,000", "10", "20,000", "3/4"},
        {"grade 3 with its line at level 9", kGradeThree, {kAttackBuff}, 9, false, true, true, true, 1, "100",
         "150,000", "25", "10,000", "100", "200,000", "1/1"},
        {"grade 3 at the top level", kGradeThree, {kAttackBuff}, 10, false, true, true, false, 1, "100",
         "150,000", "25", "10,000", "110", "220,000", "1/1"},
        {"more lines than the grade allows price as grade - 2", kGradeThree,
         {kAttackBuff, kDefenceBuff, kDefenceBuff}, 0, false, true, true, true, 1, "100", "150,000", "25",
         "10,000", "10", "20,000", "1/1"},
        {"no line yet", kGradeThree, {}, 0, true, false, false, true, 0, "50", "100,000", "0", "0", "10",
         "20,000", "0/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Widget w = MakeWidget();
        w.info->SetItem_Inst(Item(c.row, c.buffs, c.ampPoint));
        EXPECT_EQ(Shown(w.info->m_btnAwaken), c.awakenShown);
        EXPECT_EQ(Shown(w.info->m_btnAmplify), c.amplifyShown);
        EXPECT_EQ(Shown(w.info->m_btnAbilityConvert), c.convertShown);
        // Enabled is separate from shown: at level 10 the button is visible but disabled, while an
        // item with lines missing has it enabled and hidden.
        EXPECT_EQ(w.info->m_btnAmplify->IsEnabled(), c.amplifyEnabled);
        EXPECT_EQ(w.info->m_lbAwakenStoneCost->Text(), c.awakenStones);
        EXPECT_EQ(w.info->m_lbAwakenGoldCost->Text(), c.awakenGold);
        EXPECT_EQ(w.info->m_lbConvertStoneCost->Text(), c.convertStones);
        EXPECT_EQ(w.info->m_lbConvertGoldCost->Text(), c.convertGold);
        EXPECT_EQ(w.info->m_lbAmplyStoneCost->Text(), c.amplifyStones);
        EXPECT_EQ(w.info->m_lbAmplyGoldCost->Text(), c.amplifyGold);
        EXPECT_EQ(w.info->m_lbCurrentState->Text(), c.state);
        // Goes through all the labels and not just the filled ones, so a label left on past the
        // last line is caught too.
        for (int i = 0; i < static_cast<int>(NUpdateAwakenItemInfo::kAbilityLabels); ++i) {
            EXPECT_EQ(Shown(w.info->m_lbCurrentAbility[i]), i < c.shownLines) << "line " << i;
        }
        eng::World::DestroyImmediate(w.root);
    }
    // 25 × -3 would be -75, so the cost has to be held at 0.
    EXPECT_EQ(NUpdateAwakenItemInfo::GetStoneCost(State::AIS_ABILITYCONVERT, -3, 0), 0) << "never negative";
}

// Gives the panel an old and a new item and reads the texts in pairs. The panel has no cut-scene
// here, so the result is drawn within the present call and no frame has to run before the checks.
TEST_F(AwakenWidgetTest, TheOptionTextsShowTheLinesBeforeAndAfterThePanelsStep) {
    // Guards the cases below: if levels 2 and 3 read the same, a text drawn at the wrong level
    // would still pass.
    ASSERT_NE(LineText(kAttackBuff, 3, ""), LineText(kAttackBuff, 2, "")) << "the level shows in the text";
    struct Case {
        const char* name;
        Step step;
        bool success;
        NItemAmplifyFailType failType;
        bool protectedTry;
        std::vector<int> oldBuffs;
        std::uint32_t oldPoint;
        std::vector<int> buffs;
        std::uint32_t point;
        std::vector<std::pair<std::string, std::string>> lines;
    };
    // The colour tags are compared as text, letter case included: a conversion uses [00FF00], an
    // amplify success [00ff00]. A converted or amplified line ends in an extra [ff0000]; an
    // unchanged line and a failed one do not. The protected case passes failure type Zero, yet
    // level 3 is expected on both sides.
    const std::vector<Case> cases = {
        {"a conversion marks the changed line alone", Step::STEP_ABILTYCONVERT, false,
         NItemAmplifyFailType::None, false, {kAttackBuff, kAttackBuff}, 2, {kAttackBuff, kDefenceBuff}, 2,
         {{LineText(kAttackBuff, 2, "[ffe5cc]"), LineText(kAttackBuff, 2, "[00FF00]")},
          {LineText(kAttackBuff, 2, "[ffe5cc]"), LineText(kDefenceBuff, 2, "[00FF00]") + "[ff0000]"}}},
        {"an amplify success shows the level below and the new one", Step::STEP_AMPLIFY, true,
         NItemAmplifyFailType::None, false, {kAttackBuff}, 2, {kAttackBuff}, 3,
         {{LineText(kAttackBuff, 2, "[ffe5cc]"), LineText(kAttackBuff, 3, "[00ff00]") + "[ff0000]"}}},
        {"a failure one level down", Step::STEP_AMPLIFY, false, NItemAmplifyFailType::Minus, false,
         {kAttackBuff}, 3, {kAttackBuff}, 2,
         {{LineText(kAttackBuff, 3, "[ffe5cc]"), LineText(kAttackBuff, 2, "[ff0000]")}}},
        {"a failure back to 0", Step::STEP_AMPLIFY, false, NItemAmplifyFailType::Zero, false, {kAttackBuff}, 3,
         {kAttackBuff}, 0, {{LineText(kAttackBuff, 3, "[ffe5cc]"), LineText(kAttackBuff, 0, "[ff0000]")}}},
        {"a protected failure keeps the level", Step::STEP_AMPLIFY, false, NItemAmplifyFailType::Zero, true,
         {kAttackBuff}, 3, {kAttackBuff}, 3,
         {{LineText(kAttackBuff, 3, "[ffe5cc]"), LineText(kAttackBuff, 3, "[ff0000]")}}},
    };
    eng::testing::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* panel = eng::SceneObject::Create("Awaken")->AddComponent<NpanelAwakenItemGui>();
        Widget w = MakeWidget();
        panel->m_NUpdateItemInfo = eng::Ref<NUpdateAwakenItemInfo>(w.info);
        // The old item and the protection flag go in before the present call, because that call
        // draws at once.
        panel->SetOldItemInfo(Item(kGradeSix, c.oldBuffs, c.oldPoint));
        panel->m_isProtection = c.protectedTry;
        // An amplify is told its outcome and failure type beside the item. A conversion gets the
        // item alone, so the changed line can only be found by comparing it with the old item.
        if (c.step == Step::STEP_AMPLIFY) {
            panel->ItemAmplifyPresent(c.success, static_cast<std::uint8_t>(c.failType),
                                      Item(kGradeSix, c.buffs, c.point));
        } else {
            panel->ChangeAwalePresent(Item(kGradeSix, c.buffs, c.point));
        }
        EXPECT_EQ(panel->EnhanceStep(), c.step);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_TRUE(Shown(w.info->m_lbCurrentAbility[i]) && Shown(w.info->m_lbNextAbility[i])) << i;
            EXPECT_EQ(w.info->m_lbCurrentAbility[i]->Text(), c.lines[i].first) << "before " << i;
            EXPECT_EQ(w.info->m_lbNextAbility[i]->Text(), c.lines[i].second) << "after " << i;
        }
        // A presentation may leave the static message box open, and the next case must not inherit
        // it.
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&panel->Owner());
        eng::World::DestroyImmediate(w.root);
    }
}

// Pins the order in which a step is stopped: the stones before the question, the gold only after
// the yes. Five stones are short of all three prices, while 80 cover the 75 of a conversion.
TEST_F(AwakenWidgetTest, TooFewStonesStopEveryStepBeforeItsQuestionAndTheGoldShortfallOffersTheExchange) {
    eng::testing::LogCapture quiet;
    Widget w = MakeWidget();
    // Three lines of a grade-6 item: the fourth costs 200 stones, a conversion 75, an amplify 10.
    w.info->SetItem_Inst(Item(kGradeSix, {kAttackBuff, kAttackBuff, kDefenceBuff}, 0));
    // Replaces the 300 stones of SetUp, which would have paid for any of the three steps.
    m_Server->SetItems("mode", {testsupport::ItemRecord(601, kAwakenStone, 5)});
    ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    w.info->OnClick_Awaken();
    EXPECT_FALSE(NMessageBoxYesNo::sm_Instance) << "5 of 200 stones: no question";
    w.info->OnClick_AbilityConvert();
    EXPECT_FALSE(NMessageBoxYesNo::sm_Instance) << "5 of 75 stones";
    w.info->OnClick_Amplify();
    EXPECT_FALSE(NItemAmplifyProtectionGui::sm_Instance);
    EXPECT_FALSE(NExchangeWealthDlg::sm_Instance) << "the stones are checked before the gold";
    NOkMessageBox::CloseMessageBox();

    m_Server->SetItems("mode", {testsupport::ItemRecord(601, kAwakenStone, 80)});
    ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    w.info->OnClick_AbilityConvert();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance) << "75 stones held: the conversion asks";
    // The yes gets as far as the gold check, which opens the exchange dialog in place of sending a
    // request.
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemBuffChange"), 0u) << "30,000 gold asked, 1,000 held";
    ASSERT_TRUE(NExchangeWealthDlg::sm_Instance);
    NExchangeWealthDlg::CloseMessageBox();
    // 40,000 gold covers the 30,000 asked. The send is then called directly, so the question is
    // not asked a second time.
    m_User->SetGold(40000);
    w.info->SendAbilityConvert();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("ItemBuffChange"), 1u) << "the exchange's yes runs the send again";
}

TEST_F(AwakenWidgetTest, TheAmplifyConfirmationShowsTheChanceAndWarningAndReservesTheTickets) {
    struct Case {
        const char* name;
        std::uint32_t point;
        int ticketsHeld;
        const char* chance;
        const char* warning;
        bool protectShown;
        const char* cost;
        std::size_t reserved;
    };
    // Tickets matter only where a failure costs levels. Row 2 fails 40 times in 100 but loses
    // nothing, so the ticket part is hidden and the cost is 0. Row 3 needs two of the three held;
    // the reserved figure counts entries, and both tickets come from the single stack 620, hence
    // 1. Row 4 needs five, so nothing is reserved although the part stays visible. Level 7 looks
    // for row 8, finds none and shows 0%.
    const std::vector<Case> cases = {
        {"a sure level takes no ticket", 0, 3, "100%", "", false, "0", 0},
        {"a plain failure", 1, 3, "60%", "Message_Amplify_Fail_NoChange", false, "0", 0},
        {"down and reset", 2, 3, "50%", "Message_Amplify_Fail_Down_Reset", true, "2", 1},
        {"down alone, fewer tickets than needed", 3, 3, "40%", "Message_Amplify_Fail_Down", true, "5", 0},
        {"a level without a row", 7, 3, "0%", "Message_Amplify_Fail_NoChange", false, "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* root = eng::SceneObject::Create("Protect");
        auto* dialog = root->AddComponent<NItemAmplifyProtectionGui>();
        const auto label = [root](const char* name) {
            auto* l = eng::SceneObject::Create(name, root)->AddComponent<eng::GuiLabel>();
            // The labels start with a text, so the empty warning of the first case has to be
            // written by the dialog and cannot be an untouched label.
            l->SetText("0");
            return eng::Ref<eng::GuiLabel>(l);
        };
        dialog->m_LbChance = label("Chance");
        dialog->m_LbWarning = label("Warning");
        dialog->m_LbHaveValue = label("Have");
        dialog->m_LbCostValue = label("Cost");
        dialog->m_ProtectToggle = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Part", root));
        auto* toggle = eng::SceneObject::Create("Toggle", root)->AddComponent<eng::GuiToggle>();
        // Switched on beforehand, so the cases without protection show that the dialog turns it
        // off.
        toggle->Set(true);
        dialog->m_btnToggle = eng::Ref<eng::GuiToggle>(toggle);
        // Load_Gui runs as a task, so frames have to pass before its results can be read.
        dialog->StartTask(dialog->Load_Gui(Item(kGradeThree, {kAttackBuff}, c.point), {{600, 10}}));
        eng::testing::RunFrames(2);
        EXPECT_EQ(dialog->m_LbChance->Text(), c.chance);
        EXPECT_EQ(dialog->m_LbWarning->Text(), c.warning);
        EXPECT_EQ(dialog->m_LbHaveValue->Text(), "3");
        EXPECT_EQ(dialog->m_LbCostValue->Text(), c.cost);
        EXPECT_EQ(dialog->m_ProtectToggle->ActiveSelf(), c.protectShown);
        EXPECT_EQ(toggle->Value(), c.protectShown);
        EXPECT_EQ(dialog->m_useProtectList.size(), c.reserved);
        eng::World::DestroyImmediate(root);
    }
}

// With its cut-scenes in the template the panel presents: an enchant is drawn when its cut-scene ends, with
// the success toast, and the overlay goes 1.5 s later; an amplify is drawn after the overlay. Without
// them a result is drawn at once.
TEST_F(AwakenWidgetTest, APresentationDrawsTheResultAfterItsCutSceneAndEmptiesWhatItSpawned) {
    struct Case {
        const char* name;
        bool withCut;
        bool amplify;
        // Drawn once the cut-scene (1 s) ends, or only after the overlay (1.5 s more).
        bool drawnAfterCut;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"an enchant with its cut-scene", true, false, true, "Message_Amplify_Success_Enchant"},
        {"an amplify with its cut-scene", true, true, false, "Message_Amplify_Success_Amplify"},
    };
    eng::testing::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* root = eng::SceneObject::Create("Awaken");
        auto* panel = root->AddComponent<NpanelAwakenItemGui>();
        const auto part = [root](const char* name) {
            return eng::Ref<eng::SceneObject>(eng::SceneObject::Create(name, root));
        };
        const auto cut = [root](const char* name) {
            auto* scene = eng::SceneObject::Create(name, root)->AddComponent<eng::CutScene>();
            // A fixed length of one second is what the frame counts below are worked from.
            scene->SetDuration(1.0f);
            return eng::Ref<eng::CutScene>(scene);
        };
        panel->m_PresentAwakeObj = part("AwakeObj");
        panel->m_PresentAmpObj = part("AmpObj");
        panel->m_NextSignalGuiPanel = part("Overlay");
        panel->m_AwakeSpawnRoot = part("AwakeSpawn");
        panel->m_AmpSpawnRoot = part("AmpSpawn");
        // An enchant has one cut-scene, while an amplify has one for success and one for failure.
        panel->m_PresentCutAwake = cut("CutAwake");
        panel->m_PresentCutAmpSuccess = cut("CutAmpSuccess");
        panel->m_PresentCutAmpFailed = cut("CutAmpFailed");
        // Lets the panel start and put its cut-scenes away before the first check.
        eng::testing::RunFrames(1);
        EXPECT_FALSE(panel->IsPresentCut()) << "the cut-scenes wait hidden";
        eng::SceneObject* spawnRoot = c.amplify ? panel->m_AmpSpawnRoot.Get() : panel->m_AwakeSpawnRoot.Get();
        // Stands in for something spawned by the cut-scene, under the root that this case's
        // presentation has to empty.
        eng::SceneObject::Create("Spawned", spawnRoot);
        // Kept in a variable because ShownItem is compared by pointer: an equal copy would not
        // count as this item.
        const auto item = Item(kGradeSix, {kAttackBuff}, 1);
        if (c.amplify) {
            panel->ItemAmplifyPresent(true, 0, item);
        } else {
            panel->ItemAwakePresent(item);
        }
        EXPECT_TRUE(panel->IsPresentCut());
        EXPECT_NE(panel->ShownItem(), item) << "not drawn before the cut-scene ends";
        // At 60 frames a second this is about 1.03 s, just past the cut-scene and well inside the
        // overlay's 1.5 s. An enchant must be drawn by now, an amplify not yet.
        eng::testing::RunFrames(62);
        EXPECT_TRUE(panel->m_NextSignalGuiPanel->ActiveSelf()) << "the overlay";
        EXPECT_EQ(panel->ShownItem() == item, c.drawnAfterCut);
        EXPECT_EQ(panel->ResultMessage(), c.message);
        // About 1.53 s more at the same rate, which outlasts the overlay, so from here on both
        // cases expect the same end state.
        eng::testing::RunFrames(92);
        EXPECT_EQ(panel->ShownItem(), item);
        EXPECT_FALSE(panel->m_NextSignalGuiPanel->ActiveSelf());
        EXPECT_FALSE(panel->IsPresentCut());
        EXPECT_EQ(spawnRoot->ChildCount(), 0) << "what the cut-scene spawned goes";
        eng::World::DestroyImmediate(root);
    }
    // Without a cut-scene an enchant is drawn at once and tells nothing.
    auto* bare = eng::SceneObject::Create("Bare")->AddComponent<NpanelAwakenItemGui>();
    // No part is set on this panel, so the call has to pass over each presentation step and show
    // the item without a frame running.
    const auto item = Item(kGradeSix, {kAttackBuff}, 1);
    bare->ItemAwakePresent(item);
    EXPECT_EQ(bare->ShownItem(), item);
    EXPECT_EQ(bare->ResultMessage(), "");
    eng::World::DestroyImmediate(&bare->Owner());
}

// The panel's own template plays its presentations: an amplify's cut-scene before the result is drawn (it
// held none, so every result was drawn at once).
TEST_F(AwakenWidgetTest, TheTemplatesAmplifyPlaysItsCutSceneBeforeTheResult) {
    eng::testing::LogCapture quiet;
    // Uses the template's own object and not a panel put together by hand, so the test depends on
    // the references and the cut-scene stored there.
    eng::SceneObject* object = NObjectTemplate::Find(NConstants::NAwakenItemGui_Path)->Instantiate();
    eng::testing::RunFrames(1);
    auto* panel = object->GetComponent<NpanelAwakenItemGui>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsPresentCut()) << "the cut-scenes wait hidden";
    const auto item = Item(kGradeSix, {kAttackBuff}, 1);
    panel->ItemAmplifyPresent(true, 0, item);
    EXPECT_TRUE(panel->IsPresentCut());
    EXPECT_NE(panel->ShownItem(), item) << "not drawn before the cut-scene ends";
    // Covers the cut-scene and the overlay in one go, about 2.57 s at 60 frames a second. The
    // cut-scene's length comes from the template here, so a longer one needs more frames.
    eng::testing::RunFrames(62 + 92);
    EXPECT_EQ(panel->ShownItem(), item);
    EXPECT_FALSE(panel->IsPresentCut());
    eng::World::DestroyImmediate(object);
}

// The reset button needs a pass and something to reset; it asks first, or says there is nothing; the reset
// takes its one pass from the smallest stack.
TEST_F(AwakenWidgetTest, TheAmplifyResetNeedsAPassAndSomethingToResetAndTakesTheSmallestStack) {
    struct Case {
        const char* name;
        std::vector<NetItemInfo> held;
        std::vector<int> lines;
        std::uint32_t amplify;
        bool enabled;
        const char* count;
    };
    // The count is the sum over stacks, so 3 + 1 shows 4. A line or amplification alone is enough
    // to reset: the third case has a line at level 0, the fourth has level 2 without a line.
    const Case cases[] = {
        {"no pass", {}, {kAttackBuff}, 1, false, "0"},
        {"a pass, nothing to reset", {testsupport::ItemRecord(631, kResetPass, 1)}, {}, 0, false, "1"},
        {"passes and a line",
         {testsupport::ItemRecord(630, kResetPass, 3), testsupport::ItemRecord(631, kResetPass, 1)},
         {kAttackBuff},
         0,
         true,
         "4"},
        {"passes and amplification alone", {testsupport::ItemRecord(631, kResetPass, 1)}, {}, 2, true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Server->SetItems("mode", c.held);
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        eng::SceneObject* root = eng::SceneObject::Create("Awaken");
        auto* panel = root->AddComponent<NpanelAwakenItemGui>();
        panel->m_btnInit =
            eng::Ref<eng::GuiButton>(eng::SceneObject::Create("Init", root)->AddComponent<eng::GuiButton>());
        panel->m_lbInitPassCount =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Count", root)->AddComponent<eng::GuiLabel>());
        // The item goes in first, because UpdateInitAmpInfo takes none and has to work from the
        // one the panel holds.
        panel->UpdatePanelItemInfo(Item(kGradeSix, c.lines, c.amplify), 0);
        panel->UpdateInitAmpInfo();
        EXPECT_EQ(panel->m_btnInit->IsEnabled(), c.enabled);
        EXPECT_EQ(panel->m_lbInitPassCount->Text(), c.count);
        // Called directly, so the handler runs even where the button is disabled. Without a pass
        // it still asks, since the item has something to reset, and only the yes ends without a
        // request.
        panel->OnClick_AmplifyInitPassAsk();
        const bool nothing = c.lines.empty() && c.amplify == 0;
        EXPECT_EQ(static_cast<bool>(NOkMessageBox::sm_OkMessageBox), nothing)
            << "ERROR_ITEM_AMPLIFYRESET_NOT_ENOUGH_AMPLIFY";
        EXPECT_EQ(static_cast<bool>(NYNMessageBox::sm_Instance), !nothing) << "Item_Amplify_Init_Ask";
        NOkMessageBox::CloseMessageBox();
        // There is no question to answer in the case with nothing to reset, where the message box
        // took its place.
        if (NYNMessageBox* ask = NYNMessageBox::sm_Instance.Get()) {
            // Requests add up over the cases, so the count is taken just before the yes and
            // compared with itself plus one, or plus nothing when no pass is held.
            const std::size_t sent = m_Server->PostCount("ItemBuffReset");
            ask->OnClick_Yes();
            ASSERT_TRUE(RunQueue());
            EXPECT_EQ(m_Server->PostCount("ItemBuffReset"), sent + (c.held.empty() ? 0u : 1u));
            NYNMessageBox::CloseMessageBox();
            NOkMessageBox::CloseMessageBox();
        }
        eng::World::DestroyImmediate(root);
    }
    // Stack 631 holds a single pass: beside the three of stack 630 it is the smaller, and in the
    // last case it is the only one.
    ExpectBody("ItemBuffReset", {R"(use_material":[{"ItemSeq":631,"UseCount":1}])"}, {});
}

// A failed amplify's presentation tells the failure over the overlay: protection names the tickets left,
// a broken item is told by its cut-scene alone. While it plays the back key closes nothing.
TEST_F(AwakenWidgetTest, AnAmplifyFailureIsToldOverTheOverlayAndTheBackKeyWaits) {
    eng::SceneObject* manager = eng::SceneObject::Create("Manager");
    manager->AddComponent<NManagerBase>();
    auto* app = manager->AddComponent<NApplication>();
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Item);
    struct Case {
        const char* name;
        bool protection;
        std::uint8_t failType;
        const char* message;
        bool box;
    };
    // The message follows the failure type unless protection was used. The last case has type 1
    // like the first, but names the ticket and is the only one to open a box.
    const Case cases[] = {
        {"down", false, 1, "Message_Amplify_Down", false},
        {"reset", false, 2, "Message_Amplify_Reset", false},
        {"broken", false, 3, "", false},
        {"softened by protection", true, 1, "Message_Amplify_NoChange_ByTicket", true},
    };
    eng::testing::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* root = eng::SceneObject::Create("Awaken");
        auto* panel = root->AddComponent<NpanelAwakenItemGui>();
        // Lists the panel among the open dialogs by hand, so that the back key can reach it.
        NManagerBase::sm_BaseInstance->m_DialogList.emplace_back(panel);
        panel->m_PresentAmpObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("AmpObj", root));
        panel->m_NextSignalGuiPanel = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Overlay", root));
        // Only the failure cut-scene is given, since each of these cases is a failed amplify.
        auto* cut = eng::SceneObject::Create("CutAmpFailed", root)->AddComponent<eng::CutScene>();
        cut->SetDuration(1.0f);
        panel->m_PresentCutAmpFailed = eng::Ref<eng::CutScene>(cut);
        eng::testing::RunFrames(1);
        // Set before the presentation starts, because the message told over the overlay depends on
        // it.
        panel->m_isProtection = c.protection;
        panel->ItemAmplifyPresent(false, c.failType, Item(kGradeSix, {kAttackBuff}, 2));
        // Two frames in, the one-second cut-scene is still playing, so the back key arrives in the
        // middle of it.
        eng::testing::RunFrames(2);
        app->QuestionAppQuit();
        EXPECT_TRUE(NpanelAwakenItemGui::sm_Instance) << "the back key waits for the cut-scene";
        eng::testing::RunFrames(62);
        EXPECT_EQ(panel->ResultMessage(), c.message);
        EXPECT_EQ(static_cast<bool>(NOkMessageBox::sm_OkMessageBox), c.box) << "the tickets left";
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(92);
        // The flag has to be cleared by the end of the presentation, or the next try would count
        // as protected as well.
        EXPECT_FALSE(panel->m_isProtection);
        // The same call that did nothing during the cut-scene now closes the panel, and a frame
        // passes before the instance is checked. The test does not destroy the panel itself.
        app->QuestionAppQuit();
        eng::testing::RunFrames(1);
        EXPECT_FALSE(NpanelAwakenItemGui::sm_Instance)
            << "after the presentation the back key closes the panel";
        // The panel listed here has been closed by now, so its entry is dropped and the next case
        // starts with an empty list.
        NManagerBase::sm_BaseInstance->m_DialogList.clear();
    }
    eng::World::DestroyImmediate(manager);
}

}  // namespace
