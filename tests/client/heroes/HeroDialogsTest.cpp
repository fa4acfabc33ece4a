/*
 * Drives the hero dialogs, popups and lists of the client without a real screen: a test builds the
 * component on a bare scene object, hangs in the labels and grids it needs, calls its handlers and
 * reads back texts, flags and posted requests. Table rows come from SetRows and owned heroes from
 * File, both in the fixture, and Hero fetches the instance the client keeps. Requests are started
 * as session tasks or by a click and finish only when RunQueue has run; work put off to a later
 * frame needs RunFrames first. Message boxes and the time scale are static state, so tests close
 * boxes between checks and put the scale back.
 */
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/NHeroDeckAbilityGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NPanelDeckAbilityGuiDlg.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/heroes/NPanelLeaderDlg.h"
#include "client/heroes/NPanelPlayerAbilityGuiDlg.h"
#include "client/heroes/NPanelTitleHeroDlg.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/NSelectDeckViewGui.h"
#include "client/heroes/NUpdateAccountSkillInfoGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/HeroListFixture.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using herotest::Record;
using Seqs = std::vector<std::uint64_t>;

// Adds to the list fixture a way to read the one-button message box, which the dialogs use to
// report a refusal.
class HeroDialogsTest : public herotest::HeroListTest {
protected:
    // Gives an empty string while no content label is set, so a check for a message fails with a
    // readable difference instead of dereferencing null.
    static std::string BoxText() {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }
};

// Covers the three outcomes of a leader change: no current leader, the current leader chosen
// again, and another hero chosen. Only the last may post a request.
TEST_F(HeroDialogsTest, LeaderChangeRefusesTheLeaderItselfAndSendsOtherwise) {
    SetRows({{1, "A", 5, 10}, {2, "B", 5, 11}});
    // The server gets the same two records that are filed on the client below, so the seqs 71 and
    // 72 in a posted change name heroes it holds.
    m_Server->SetHeroes("leader", {Record(71, 1), Record(72, 2)});
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
    m_Session->StartTask(m_Session->Process_UserLogin("leader"));
    ASSERT_TRUE(RunQueue());
    // The collection is emptied after the login and filled again from known records, so the later
    // Hero(71) and Hero(72) come from this call to File.
    NCardTroopInven::Clear();
    File({Record(71, 1), Record(72, 2)});
    auto* dialog = eng::SceneObject::Create("Leader")->AddComponent<NPanelLeaderDlg>();

    dialog->UpdateLeaderDlg(Hero(72));
    dialog->OnClick_SetLeader();  // no leader yet
    EXPECT_EQ(BoxText(), "The information is not correct.");
    // The box is closed before the next click, so the next text read belongs to the next refusal
    // and not to this one.
    NOkMessageBox::CloseMessageBox();

    // The server's title hero too: a change names the title hero it replaces.
    m_Session->StartTask(m_Session->Process_CardMasterChange(0, 71));
    ASSERT_TRUE(RunQueue());
    // The client's leader is set by hand to the hero the server was just given, which brings both
    // sides to 71 before the refusal is tried.
    user->MasterCardInst = Hero(71);
    dialog->UpdateLeaderDlg(Hero(71));
    dialog->OnClick_SetLeader();
    EXPECT_EQ(BoxText(), "That hero already leads.");
    // The count covers the whole test so far. It stays at the one change started directly on the
    // session, which shows that the refused click sent nothing.
    EXPECT_EQ(m_Server->PostCount("CardMasterChange"), 1u) << "only the set-up's change";
    NOkMessageBox::CloseMessageBox();

    dialog->UpdateLeaderDlg(Hero(72));
    dialog->OnClick_SetLeader();
    ASSERT_TRUE(RunQueue());
    // Both fields are searched as one piece of text, so the check also pins their order and the
    // lack of spaces: the old leader 71 directly followed by the new one 72.
    EXPECT_NE(LastPosted("CardMasterChange").find("\"old_card_seq\":71,\"new_card_seq\":72"),
              std::string::npos)
        << LastPosted("CardMasterChange");
    // The user has to end up with the very instance in the collection, not merely with a hero of
    // the same seq.
    EXPECT_EQ(user->MasterCardInst, Hero(72));
}

TEST_F(HeroDialogsTest, TroopWithoutHeroesShowsAbilityZero) {
    auto* ability = eng::SceneObject::Create("Ability")->AddComponent<NHeroDeckAbilityGui>();
    ability->m_DeckTotalPower = eng::SceneObject::Create("Power")->AddComponent<eng::GuiLabel>();
    // The label starts with a value other than the expected one, so a call that leaves it alone
    // would fail the test.
    ability->m_DeckTotalPower->SetText("123");
    ability->UpdateHeroDeckAbilityGui(TroopType::Troop_Base, false);
    EXPECT_EQ(ability->m_DeckTotalPower->Text(), "0");
}

TEST_F(HeroDialogsTest, DuplicateDialogListsTheFamilyThroughTheListsFilters) {
    SetRows({{1, "A", 3, 20}, {2, "B", 5, 20}, {3, "C", 5, 21}});
    NetCardInfo locked = Record(83, 2);
    locked.is_lock = 1;
    File({Record(81, 1), Record(82, 2), locked, Record(84, 3)});
    // The exclusion is set on the hero list, not on the dialog; the dialog has to pick it up from
    // there.
    m_List->SetExceptLockCard(true);
    eng::SceneObject* dialogObject = eng::SceneObject::Create("Overlap");
    eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", dialogObject);
    auto* dialog = dialogObject->AddComponent<NPanelHeroOverlapDlg>();
    dialog->mGrid = gridObject->AddComponent<eng::GuiGrid>();
    dialog->mChildPrefab = NObjectTemplate::Find(herotest::kCardRow);
    // The family is the row's group. Of the four heroes, 84 belongs to group 21 and drops out, 83
    // is in group 20 through row 2 but is locked, and 81 and 82 remain.
    dialog->SetCardGroup(20);
    dialog->UpdateGui();
    Seqs shown;
    // Has no fixed end: the first index without a card stops the loop, so surplus cards would be
    // collected too and make the comparison fail.
    for (int i = 0;; ++i) {
        auto* card = dialog->GetItemAt<NUpdateCardInstInfo>(i);
        if (!card) {
            break;
        }
        shown.push_back(card->Card_Inst()->Card_Seq());
        // The cards have to carry the selector flag, which is set by the dialog's filling and not
        // by the test.
        EXPECT_TRUE(card->m_bFromCardSelector);
    }
    EXPECT_EQ(shown, (Seqs{82, 81}));  // grade 5 first; the locked copy filtered out
}

// Two separate matters: the dialog's hold on the time scale for as long as it exists, and LineOf,
// the static function that turns a buff into a line or into nothing.
TEST_F(HeroDialogsTest, UnitAbilityDialogPausesTheBattleAndHidesItemEffectsUntilAsked) {
    NSession::SetTimeScale(1.0f);
    eng::SceneObject* dialogObject = eng::SceneObject::Create("Ability");
    dialogObject->AddComponent<NPanelPlayerAbilityGuiDlg>();
    // One frame is run before the scale is read, so the check does not depend on the pause taking
    // hold in AddComponent itself.
    eng::testing::RunFrames(1);
    EXPECT_EQ(NSession::TimeScale(), 0.0f);
    eng::World::DestroyImmediate(dialogObject);
    // Only asks that time runs again after the dialog is gone; the exact speed is left open here.
    EXPECT_GT(NSession::TimeScale(), 0.0f);

    auto itemInfo = std::make_shared<NItemInfo>();
    itemInfo->item_rand_amp = 25;
    auto item = std::make_shared<NItemInstance>(itemInfo);
    item->SetEnchancePoint(3);
    // One buff kind with the expected result of LineOf: type and all are the inputs, listed tells
    // whether a line comes back, flag and enhance are its fields.
    struct Case {
        NItemBuffType type;
        bool all;
        bool listed;
        int flag;
        int enhance;
    };
    // The set effect appears twice to show the switch: without all it gives no line, with all it
    // gives flag 3 and the item's enhancement 3. The amplifying kind is the one listed case that
    // reports enhancement 0, although its item has 3 as well.
    const Case cases[] = {
        {NItemBuffType::Item_Set, false, false, 0, 0},  {NItemBuffType::Item_Set, true, true, 3, 3},
        {NItemBuffType::Item_Charm, true, true, 4, 3},  {NItemBuffType::Item_Amp, true, true, 1, 0},
        {NItemBuffType::Item_Normal, true, true, 0, 3},
    };
    for (const Case& c : cases) {
        auto buff = std::make_shared<NBuffInstance>();
        // Only the item is passed; the other pointers are null, so what LineOf reports here can
        // come only from the item and the two fields set next.
        buff->InitBuffInst(nullptr, nullptr, nullptr, nullptr, nullptr, item, {}, false);
        buff->m_ItemBuffType = c.type;
        buff->m_ItemAmp = 50;
        const auto line = NPanelPlayerAbilityGuiDlg::LineOf(*buff, c.all);
        // A fatal check, because the lines below read the optional. For a case that is rightly not
        // listed it passes, and the loop then moves on.
        ASSERT_EQ(line.has_value(), c.listed) << static_cast<int>(c.type);
        if (!line) {
            continue;
        }
        EXPECT_EQ(line->flag, c.flag);
        EXPECT_EQ(line->enhance, c.enhance);
        EXPECT_EQ(line->amplification, 0);
        if (c.type != NItemBuffType::Item_Amp) {
            // Worked out: item_rand_amp 25 gives 0.25, m_ItemAmp 50 gives 0.50, together 0.75. The
            // amplifying kind is left out of this check.
            EXPECT_FLOAT_EQ(line->randAmp, 0.75f);  // 25 % plus the buff's 50 hundredths
        }
    }
    // A buff that was never given an item is listed even when item effects are not asked for, with
    // flag 0 and skill level 1.
    auto plain = std::make_shared<NBuffInstance>();
    const auto line = NPanelPlayerAbilityGuiDlg::LineOf(*plain, false);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->flag, 0);
    EXPECT_EQ(line->skillLevel, 1);
}

}  // namespace

namespace {

// Reads the question of the two-button box. That box keeps no static label here, so the label is
// found by the name of its object; without a box or without such a label the result is empty.
std::string YesNoText() {
    eng::SceneObject* box = NYNMessageBox::sm_YNMessageBox.Get();
    if (!box) {
        return {};
    }
    for (auto* label : box->GetComponentsInChildren<eng::GuiLabel>(true)) {
        if (label->Owner().Name() == "spContentText") {
            return label->Text();
        }
    }
    return {};
}

// The confirmation warns when a hero above grade 4 is selected; an empty selection is refused; closing the
// panel unmarks the list's cards.
TEST_F(HeroDialogsTest, DecompositionConfirmationAndClose) {
    SetRows({{1, "A", 4, 10}, {2, "B", 5, 11}});
    File({Record(101, 1), Record(102, 2)});
    // The list's cards have to be built first, because FindCharCardGui further down looks them up
    // by seq.
    m_List->UpdateHeroDeckInvenBySession(false);
    auto* panel = eng::SceneObject::Create("Decomposition")->AddComponent<NHeroDecompositionGui>();
    panel->OnClick_StartHeroDecomposition();
    EXPECT_EQ(BoxText(), "There are no heroes to sell.");
    NOkMessageBox::CloseMessageBox();

    // Hero 101 uses row 1 of grade 4, the highest grade that still gets the plain question. Hero
    // 102 uses row 2 of grade 5 and brings the warning.
    ASSERT_TRUE(panel->AddDecompositionHeroInfo(Hero(101).get()));
    panel->OnClick_StartHeroDecomposition();
    EXPECT_EQ(YesNoText(), "Break down the chosen heroes?");
    // Closed unanswered, so the break-down is never confirmed and the panel can be asked again
    // with a different selection.
    NYNMessageBox::CloseMessageBox();
    ASSERT_TRUE(panel->AddDecompositionHeroInfo(Hero(102).get()));
    panel->OnClick_StartHeroDecomposition();
    EXPECT_EQ(YesNoText(), "A high-grade hero is chosen. Break it down anyway?");
    NYNMessageBox::CloseMessageBox();

    // The cards are marked by hand, so that finding them unmarked afterwards proves that the panel
    // reached into the list and did not just empty its own selection.
    m_List->FindCharCardGui(std::uint64_t{101})->SetSelected(true, true);
    m_List->FindCharCardGui(std::uint64_t{102})->SetSelected(true, true);
    panel->UnSelectedHeroListAll();
    EXPECT_TRUE(panel->IsEmptySelect());
    EXPECT_FALSE(m_List->FindCharCardGui(std::uint64_t{101})->Selected());
    EXPECT_FALSE(m_List->FindCharCardGui(std::uint64_t{102})->Selected());
    // A null hero is turned down with a message and a false result, not with a crash.
    EXPECT_FALSE(panel->AddDecompositionHeroInfo(nullptr));
    EXPECT_EQ(BoxText(), "The troop is not valid.");
}

// A hero whose guid is no decimal number names no hero the server knows: it is refused, not selected.
TEST_F(HeroDialogsTest, DecompositionRefusesAHeroWhoseGuidIsNoNumber) {
    SetRows({{1, "A", 4, 10}});
    File({Record(101, 1)});
    m_List->UpdateHeroDeckInvenBySession(false);
    auto* panel = eng::SceneObject::Create("Decomposition")->AddComponent<NHeroDecompositionGui>();
    // The ways a guid can fail to be a number the client can use: letters, nothing at all, a sign,
    // digits with a trailing letter, and 18446744073709551616, which is 2 to the 64th and so one
    // more than a 64-bit unsigned seq can hold.
    for (const char* bad : {"abc", "", "-101", "101x", "18446744073709551616"}) {
        // Works on a copy, so the hero in the collection keeps its good guid. The copy differs
        // from it in the guid alone, which makes the guid the only possible reason for the
        // refusal.
        NCardInstance hero(*Hero(101));
        hero.m_CardGuid = bad;
        EXPECT_FALSE(panel->AddDecompositionHeroInfo(&hero)) << bad;
        EXPECT_EQ(BoxText(), "The troop is not valid.") << bad;
        NOkMessageBox::CloseMessageBox();
        EXPECT_TRUE(panel->IsEmptySelect()) << bad;
    }
    // The counter-check: the untouched original is accepted, and its guid is stored as the number
    // 101.
    ASSERT_TRUE(panel->AddDecompositionHeroInfo(Hero(101).get()));
    EXPECT_EQ(panel->m_SelectedHeroList, (std::vector<std::uint64_t>{101}));
}

TEST_F(HeroDialogsTest, ExtensionAtTheMaximumIsRefusedAndItsButtonDisabled) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    // At 200 the storage counts as full-grown, at 190 it may still grow. Both values are set
    // directly on the client's user data; no request is involved.
    user->BaseInfo().card_inven_max_count = 200;
    m_List->m_BtnExtend = eng::SceneObject::Create("Expand")->AddComponent<eng::GuiButton>();
    // The button follows the limit only when the counter is redrawn, so this call has to come
    // after each change of the maximum.
    m_List->UpdateHeroCounter();
    EXPECT_FALSE(m_List->m_BtnExtend->IsEnabled());
    // The handler is called although the button is disabled: it has to refuse by itself and not
    // rely on the button being out of reach.
    m_List->OnClick_TryExtend();
    EXPECT_EQ(BoxText(), "Hero storage cannot grow any more.");
    NOkMessageBox::CloseMessageBox();
    user->BaseInfo().card_inven_max_count = 190;
    m_List->UpdateHeroCounter();
    EXPECT_TRUE(m_List->m_BtnExtend->IsEnabled());
}

// A bought extension shows at once: the list's storage size reads the new room, as the top menu the rubies.
TEST_F(HeroDialogsTest, ABoughtExtensionRedrawsTheListsStorageSize) {
    NetUserInfo wealth;
    wealth.ruby = 120;
    wealth.card_inven_max_count = 100;
    eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    SetRows({{1, "A", 4, 10}});
    ASSERT_TRUE(LogInWithHeroes(*m_Session, "extend", {Record(71, 1)}, wealth));
    m_List->m_txHeroCounterMax = eng::SceneObject::Create("Max")->AddComponent<eng::GuiLabel>();
    m_List->UpdateHeroCounter();
    // A fatal check of the starting point; the later text would prove little if the label had not
    // shown the 100 from the login first.
    ASSERT_EQ(m_List->m_txHeroCounterMax->Text(), "/100");
    m_Session->StartTask(m_Session->Process_InvenExtend(false));
    ASSERT_TRUE(RunQueue());
    // The test does not call UpdateHeroCounter again, so the new text has to come from the
    // handling of the request itself. One extension adds 10: 100 becomes 110.
    EXPECT_EQ(m_List->m_txHeroCounterMax->Text(), "/110");
}

}  // namespace

namespace {

using AccountState = NUpdateAccountSkillInfoGui::AccountSkillState;

// Each state draws its own requirement colour, border, cover, learn look and connector line; a tap on a
// learned step sends nothing, a tap on the next learnable step learns it at once.
TEST_F(HeroDialogsTest, AccountSkillStepsDrawTheirStateAndOnlyTheNextStepIsLearned) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
    m_Session->StartTask(m_Session->Process_UserLogin("skills"));
    ASSERT_TRUE(RunQueue());
    // One step and the look expected of it. The learned value is the last learned step of the
    // given line, look is the position in m_Learns that must be active, and leftLine is the
    // position of the active connector, or -1 for none.
    struct Case {
        const char* name;
        int index;
        std::uint8_t line;
        std::uint32_t learned;
        int requiredLevel;
        AccountState state;
        eng::Color colour;
        bool border;
        bool cover;
        int look;
        int leftLine;
    };
    const eng::Color magenta{1, 0, 1, 1};
    // The state follows from the distance to the learned step. For step 10, learned 10 is Active,
    // 9 makes it the next one, and 8 is still two short and gives Impossible. A next step turns
    // into ShortageLevel when level 99 is required, and so does the special line's step 10 with
    // requirement 0. Step 9 opens a page and therefore has no connector to its left.
    const Case cases[] = {
        {"learned", 10, 0, 10, 0, AccountState::Active, eng::Color::White(), false, false, 1, 1},
        {"next, level reached", 10, 0, 9, 0, AccountState::Possible, eng::Color::Green(), true, false, 2, 0},
        {"next, level short", 10, 0, 9, 99, AccountState::ShortageLevel, magenta, true, true, 3, 0},
        {"next special step", 10, 1, 9, 0, AccountState::ShortageLevel, magenta, true, true, 3, 0},
        {"two ahead", 10, 0, 8, 0, AccountState::Impossible, eng::Color::Red(), false, true, 0, 0},
        {"first of a page, learned", 9, 0, 9, 0, AccountState::Active, eng::Color::White(), false, false, 1,
         -1},
        {"first of a page, next", 9, 0, 8, 0, AccountState::Possible, eng::Color::Green(), true, false, 2,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lines are written in each round, the unused one with 0. This also wipes out what an
        // earlier round left behind, such as the step learned by a tap.
        user->SetSkillIndex(c.line == 0 ? c.learned : 0);
        user->SetSpecialSkillIndex(c.line == 1 ? c.learned : 0);
        auto row = std::make_shared<NAccountSkillData>();
        row->m_Index = c.index;
        NAccountSkillData::NAccountSkillInfo info;
        info.m_SkillType = c.line;
        info.m_RequestLevel = c.requiredLevel;
        info.m_ActivePrice = 100;
        ASSERT_TRUE(row->SetInfo(info));
        auto* widget = eng::SceneObject::Create("Skill")->AddComponent<NUpdateAccountSkillInfoGui>();
        const auto child = [&](const char* name) {
            return eng::Ref<eng::SceneObject>(eng::SceneObject::Create(name, &widget->Owner()));
        };
        // The widget's parts are created by hand and have to be in place before Set, which writes
        // to them.
        widget->m_SkillReqLevel = eng::Ref<eng::GuiLabel>(child("Req")->AddComponent<eng::GuiLabel>());
        widget->m_LearnPrice = eng::Ref<eng::GuiLabel>(child("Price")->AddComponent<eng::GuiLabel>());
        widget->m_Border = child("Border");
        widget->m_Cover = child("Cover");
        widget->m_LeftLines = {child("Line0"), child("Line1")};
        for (const char* look : {"Look0", "Look1", "Look2", "Look3"}) {
            widget->m_Learns.push_back(child(look));
        }
        widget->Set(row, c.line);
        EXPECT_EQ(widget->m_ASState, c.state);
        EXPECT_EQ(widget->m_SkillReqLevel->GetColor(), c.colour);
        EXPECT_EQ(widget->m_Border->ActiveSelf(), c.border);
        EXPECT_EQ(widget->m_Cover->ActiveSelf(), c.cover);
        for (int i = 0; i < 4; ++i) {
            // Exactly one of the four looks may be active, so the ones that must be off are
            // checked along with the one that must be on.
            EXPECT_EQ(widget->m_Learns[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.look) << i;
        }
        for (int i = 0; i < 2; ++i) {
            // With leftLine -1 no position matches, and both connectors have to be off.
            EXPECT_EQ(widget->m_LeftLines[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.leftLine) << i;
        }
        EXPECT_EQ(widget->m_LearnPrice->Text(), "x100");

        // The server's count runs on over the rounds, so only the growth during this round is
        // compared.
        const std::size_t before = m_Server->PostCount("UserSkillLearn");
        // The ShortageLevel rounds are not tapped; the test makes no statement about what a tap
        // does there.
        if (c.state == AccountState::Active || c.state == AccountState::Possible ||
            c.state == AccountState::Impossible) {
            widget->OnClick_SkillActive();
            ASSERT_TRUE(RunQueue());
            EXPECT_EQ(m_Server->PostCount("UserSkillLearn") - before,
                      c.state == AccountState::Possible ? 1u : 0u);
        }
        eng::World::DestroyImmediate(&widget->Owner());
    }
}

// The popup uses the ticket kind of the object: heroes, weapons (and grade tickets of the weapon's grade),
// armour, accessories, other items; the smallest stack is spent, the price is grade x 20.
TEST_F(HeroDialogsTest, ThePeriodPopupTakesTheTicketKindOfItsObject) {
    using IT = NItemType;
    // One owned stack: the seq of the item, the item row it belongs to and how many it holds.
    struct Ticket {
        std::uint64_t seq;
        std::uint32_t row;
        std::uint32_t count;
    };
    // Rows: 10 weapon grade 3, 11 glove, 12 ring, 13 material; tickets 20.. of each kind, 25/26 grade tickets
    // of grades 3 and 4.
    std::vector<NItemData> rows = {
        testsupport::ItemRow(10, IT::Weapon, NItemUseType::Permanent),
        testsupport::ItemRow(11, IT::Gloves, NItemUseType::Permanent),
        testsupport::ItemRow(12, IT::Ring, NItemUseType::Permanent),
        testsupport::ItemRow(13, IT::Material, NItemUseType::Count, 99),
        testsupport::ItemRow(20, IT::WePeriodRemove, NItemUseType::Count, 99),
        testsupport::ItemRow(21, IT::ArPeriodRemove, NItemUseType::Count, 99),
        testsupport::ItemRow(22, IT::AcPeriodRemove, NItemUseType::Count, 99),
        testsupport::ItemRow(23, IT::ItemPeriodRemove, NItemUseType::Count, 99),
        testsupport::ItemRow(24, IT::CardPeriodRemove, NItemUseType::Count, 99),
        testsupport::ItemRow(25, IT::WeOffPeriodGrade, NItemUseType::Count, 99),
        testsupport::ItemRow(26, IT::WeOffPeriodGrade, NItemUseType::Count, 99),
    };
    // Grades are set by position in the vector, so the order of the rows above matters: 0 is the
    // weapon, 9 and 10 are the two grade tickets. Inserting a row in front of them would shift the
    // grades to the wrong items.
    rows[0].m_ItemGrade = 3;
    rows[9].m_ItemGrade = 3;
    rows[10].m_ItemGrade = 4;
    testsupport::SetItemRows(*m_Data, rows);
    // There are two armour stacks, 5 and 2, to show which one is spent, and two grade tickets, of
    // which only the one of grade 3 fits the weapon.
    const Ticket tickets[] = {{201, 20, 3}, {211, 21, 5}, {212, 21, 2}, {221, 22, 1},
                              {231, 23, 4}, {241, 24, 6}, {251, 25, 1}, {261, 26, 1}};
    NItemInven& store = NItemInven::Instance();
    // The item store is reached through a single shared instance, so stock from an earlier test
    // has to go before the counts are compared.
    store.Clear();
    const auto own = [&](std::uint64_t seq, std::uint32_t row, std::uint32_t count) {
        store.AddItemInst(std::make_shared<NItemInstance>(std::make_shared<NItemInfo>(
            NItemInfo::ConverToNItemInfo(testsupport::ItemRecord(seq, row, count)))));
    };
    for (const Ticket& t : tickets) {
        own(t.seq, t.row, t.count);
    }
    for (std::uint64_t seq : {101, 102, 103, 104}) {
        // The seqs 101 to 104 stand for the rows 10 to 13, as in 101 - 91 = 10. They keep clear of
        // the ticket seqs, which start at 201.
        own(seq, static_cast<std::uint32_t>(seq - 91), 1);
    }
    SetRows({{1, "A", 4, 10}});
    File({Record(71, 1)});
    struct Case {
        const char* name;
        std::uint64_t item;  // 0: the hero
        std::uint64_t used;
        const char* owned;
        const char* price;
    };
    // The owned count adds up the stacks that fit, not just the one spent. The glove shows 5 + 2 =
    // 7 and spends from stack 212. The weapon shows 3 weapon tickets plus 1 grade ticket, so 4,
    // leaving out the ticket of grade 4. Prices: hero 4 x 20 = 80, weapon 3 x 20 = 60.
    const Case cases[] = {
        {"hero of grade 4", 0, 241, "X 6", "X 80"},
        {"weapon: the grade ticket of its grade first", 101, 251, "X 4", "X 60"},
        {"glove: the smaller armour stack", 102, 212, "X 7", "X 0"},
        {"ring", 103, 221, "X 1", "X 0"},
        {"material", 104, 231, "X 4", "X 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* popup = eng::SceneObject::Create("Popup")->AddComponent<NPeriodCardUnLockPopup>();
        popup->m_lbTicketCount = eng::Ref<eng::GuiLabel>(popup->Owner().AddComponent<eng::GuiLabel>());
        popup->m_lbUseDiaCount = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("Dia", &popup->Owner())->AddComponent<eng::GuiLabel>());
        if (c.item == 0) {
            // Load_Gui takes either a hero or an item. It runs as a task of the popup, so its
            // results may be read only after the frames below have run.
            popup->StartTask(popup->Load_Gui(Hero(71), "This item has a time limit."));
        } else {
            popup->StartTask(popup->Load_Gui(store.FindItemInst(c.item), "This item has a time limit."));
        }
        eng::testing::RunFrames(2);
        const std::shared_ptr<NItemInstance> used = popup->GetItemPeriodRemove();
        // Stops the test when no ticket was found, because the next check reads through the
        // pointer.
        ASSERT_TRUE(used);
        EXPECT_EQ(used->ItemSeq(), c.used);
        EXPECT_EQ(popup->m_lbTicketCount->Text(), c.owned);
        // Ticket rows carry no grade: only the hero and the grade-3 weapon have a price.
        EXPECT_EQ(popup->m_lbUseDiaCount->Text(), c.price);
        eng::World::DestroyImmediate(&popup->Owner());
    }
}

// The hero removal's body carries the session key, and its log line hides it.
TEST_F(HeroDialogsTest, ThePeriodRemovalLogLineHidesTheSessionKey) {
    ASSERT_TRUE(LogInWithHeroes(*m_Session, "period", {Record(71, 1)}, NetUserInfo{}));
    SetRows({{1, "A", 4, 10}});
    const std::string key = m_Session->SessoinKey();
    // An empty key would be found in any text at position 0, which would make the search in the
    // sent body pass without proving anything.
    ASSERT_FALSE(key.empty());
    // The capture starts after the login and before the request, so the lines it holds include the
    // one written while the removal's packet is built.
    eng::testing::LogCapture log;
    m_Session->StartTask(m_Session->Process_PeriodCard(Hero(71), true, {NetUseMaterial{5, 1}}));
    ASSERT_TRUE(RunQueue());
    ASSERT_NE(LastPosted("RemovePeriodOfCard").find(key), std::string::npos) << "the key is sent";
    // Guards against an empty proof: without a matching line the checks inside the loop would
    // never run and the test would pass.
    bool logged = false;
    for (const auto& line : log.Lines()) {
        if (line.text.find("RemovePeriodOfCard") != std::string::npos &&
            line.text.find("BuildPacket") != std::string::npos) {
            logged = true;
            // Checked from both sides: the real key must be absent, and the field must still be
            // there with the mask, so a line that dropped the field altogether fails too.
            EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
            EXPECT_NE(line.text.find("\"session_key\":\"***\""), std::string::npos) << line.text;
        }
    }
    EXPECT_TRUE(logged);
}

// The title hero dialog shows both heroes, refuses the title hero itself and sends 0 without one.
TEST_F(HeroDialogsTest, TheTitleHeroDialogRefusesTheTitleHeroAndSendsTheOldOne) {
    SetRows({{1, "A", 5, 10}, {2, "B", 5, 11}});
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    ASSERT_TRUE(LogInWithHeroes(*m_Session, "title", {Record(71, 1), Record(72, 2)}, NetUserInfo{}));
    // Builds a new dialog for a selection. The guid goes to the session before the update, because
    // the dialog is given no hero directly and takes its candidate from there.
    const auto makeDialog = [&](const char* selected) {
        m_Session->SetSelectCardGuid(selected);
        auto* dialog = eng::SceneObject::Create("Title")->AddComponent<NPanelTitleHeroDlg>();
        dialog->m_CurrentCard = eng::Ref<NUpdateCardInstInfo>(
            eng::SceneObject::Create("Current")->AddComponent<NUpdateCardInstInfo>());
        dialog->m_ChangeCard = eng::Ref<NUpdateCardInstInfo>(
            eng::SceneObject::Create("Change")->AddComponent<NUpdateCardInstInfo>());
        dialog->UpdateTitleHeroDlg();
        return dialog;
    };
    NPanelTitleHeroDlg* dialog = makeDialog("72");
    // Without a title hero the current side stays empty, while the candidate side already shows
    // 72.
    EXPECT_FALSE(dialog->m_CurrentCard->Card_Inst());
    EXPECT_EQ(dialog->m_ChangeCard->Card_Inst(), Hero(72));
    dialog->OnClick_SetTitleHero();
    ASSERT_TRUE(RunQueue());
    EXPECT_NE(LastPosted("CardMasterChange").find("\"new_card_seq\":72"), std::string::npos);
    // The absence of the field is what is tested: the body has to leave out the old seq
    // altogether, not send it as 0.
    EXPECT_EQ(LastPosted("CardMasterChange").find("old_card_seq"), std::string::npos) << "0 is left out";
    EXPECT_EQ(user->MasterCardInst, Hero(72));

    // The same selection once more, now that 72 is the title hero. Both sides name the same hero,
    // so the click has to be refused and the count of posts stays at 1.
    dialog = makeDialog("72");
    EXPECT_EQ(dialog->m_CurrentCard->Card_Inst(), Hero(72));
    dialog->OnClick_SetTitleHero();
    EXPECT_EQ(BoxText(), "This hero cannot be the leader.");
    EXPECT_EQ(m_Server->PostCount("CardMasterChange"), 1u);
}

// Pause and the two locks answer staff accounts only; a pause during an ultimate freeze ends the freeze,
// and resuming without the game option gives the default speed.
TEST_F(HeroDialogsTest, TheDeckAbilityDialogsPauseAndLocksAreForStaffOnly) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    auto* screen = eng::SceneObject::Create("Battle")->AddComponent<NSceneGameRootGui>();
    auto* dialog = eng::SceneObject::Create("Ability")->AddComponent<NPanelDeckAbilityGuiDlg>();
    dialog->m_BaseAttLockMarkObj =
        eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Mark", &dialog->Owner()));
    NSession::SetTimeScale(1.0f);
    // The order counts: the normal account's round expects the speed 1.0 set just before the loop,
    // while the staff round ends at DefAcceleration.
    for (UserTypeCode type : {UserTypeCode::Normal, UserTypeCode::GM}) {
        SCOPED_TRACE(static_cast<int>(type));
        const bool staff = type == UserTypeCode::GM;
        user->m_UserType = type;
        dialog->OnClick_Pause();
        EXPECT_EQ(dialog->Pause(), staff);
        EXPECT_EQ(NSession::TimeScale(), staff ? 0.0f : 1.0f);
        // The second click undoes the first. For a normal account neither click has an effect, so
        // the speed is 1.0 throughout.
        dialog->OnClick_Pause();
        EXPECT_FALSE(dialog->Pause());
        EXPECT_EQ(NSession::TimeScale(), staff ? NConstantsCS::GameSetting::DefAcceleration : 1.0f);
        dialog->OnClick_LockAd();
        dialog->OnClick_LockAi();
        // Both locks are read after both clicks: set for staff, untouched for a normal account.
        EXPECT_EQ(screen->AiBaseLock(), staff);
        EXPECT_EQ(screen->AiEnemyLock(), staff);
        // The locks sit on the battle screen and outlast the round, so they are released before
        // the next account type is tried.
        screen->SetAiBaseLock(false);
        screen->SetAiEnemyLock(false);
    }
    // The time scale is static and would otherwise carry the staff round's speed into later tests.
    NSession::SetTimeScale(1.0f);
}

}  // namespace

namespace {

// The deck view fills at the frame's end with the selected base troop's heroes; a second start before the
// fill drops the first, so the list is filled once.
TEST_F(HeroDialogsTest, TheDeckViewShowsTheSelectedTroopOnce) {
    SetRows({{1, "A", 4, 10}, {2, "B", 4, 11}});
    // Makes a record that already stands in a slot of a base troop; Record alone leaves a hero
    // unplaced.
    const auto placed = [](std::uint64_t seq, int index, NTroopsNo troop, std::uint8_t slot) {
        return Record(seq, index, {NetCardTroopInfo{TroopType::Troop_Base, troop, slot}});
    };
    // Only 71 and 72 stand in troop 2. Hero 73 is in troop 1 and 74 in none, so either one showing
    // up would mean the selection is ignored.
    File({placed(71, 1, NTroopsNo::TroopsNo_2, 2), placed(72, 2, NTroopsNo::TroopsNo_2, 1),
          placed(73, 1, NTroopsNo::TroopsNo_1, 1), Record(74, 2)});
    NCardTroopInven::SetSelectedTroopsNo(2);
    eng::SceneObject* viewObject = eng::SceneObject::Create("DeckView");
    auto* view = viewObject->AddComponent<NSelectDeckViewGui>();
    view->mGrid = eng::SceneObject::Create("Grid", viewObject)->AddComponent<eng::GuiGrid>();
    view->mChildPrefab = NObjectTemplate::Find(herotest::kCardRow);
    view->StartUpdateGui();
    // Called again before a frame has run, while the first fill is still pending.
    view->StartUpdateGui();
    eng::testing::RunFrames(2);
    EXPECT_EQ(view->GetActiveChildCnt(), 2);
    Seqs shown;
    for (int i = 0; i < 2; ++i) {
        shown.push_back(view->GetItemAt<NUpdateCardInstInfo>(i)->Card_Inst()->Card_Seq());
    }
    // Sorted because the test leaves the display order open: by slot 72 would come before 71, by
    // seq after it.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (Seqs{71, 72}));
}

}  // namespace
