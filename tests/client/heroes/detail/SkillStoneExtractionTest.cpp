// The skill-stone extraction dialog against the stand-in: what it shows, both roads with their questions and
// refusals, and that the stand-in gives back the stones the dialog shows.
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/CardGroups.h"
#include "testing/gameserver/ItemKinds.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/DialogStack.h"
#include "tests/support/ItemRows.h"
#include "tests/support/ReplyCodes.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ExtractSlot = NSKillInstType;

constexpr std::uint32_t kExtractHeroRow = 950;
// The same number is written out in the expected request body and in the direct request of the
// last test, so they must change with it.
constexpr std::uint64_t kExtractHero = 91;
// This row and the next are of the same ticket type, so tests can hold different tickets that the
// dialog must count together.
constexpr std::uint32_t kExtractTicket = 5936;
constexpr std::uint32_t kExtractOtherTicket = 5937;
constexpr std::uint32_t kExtractFireStone = 5101;
// One skill row per slot of the hero's row.
const std::map<ExtractSlot, int> kExtractSkillOfSlot = {
    {ExtractSlot::Skill_Base1, 2106},   {ExtractSlot::Skill_Cri, 2107},
    {ExtractSlot::Skill_Active1, 2102}, {ExtractSlot::Skill_Active2, 2103},
    {ExtractSlot::Skill_Active3, 2104}, {ExtractSlot::Skill_Ultimate, 2105},
    {ExtractSlot::Skill_Leader, 2101},
};

// A signed-in player with 500 rubies and hero 91 of a Fire row whose leader, first two actives and ultimate
// stand at levels 4, 1, 2 and 3 (15 + 0 + 3 + 8 = 26 stones); its base, critical and third active skills are
// at level 4 and count nothing. The stand-in knows the same rows.
class SkillStoneExtractionTest : public modestest::ItemServerTest {
public:
    // The client's tables and the server's rows come first, then the hero and the items that refer
    // to them, and the dialog last. The dialog's widgets are made by hand, so a widget the dialog
    // gains has to be added here too.
    void SetUp() override {
        ItemServerTest::SetUp();
        // The price question has its placeholders out of order: {0} is the hero, {1} what is paid
        // and {2} how much. "Lyra: pay 1 Perfect Ticket?" comes out only if the dialog passes them
        // in exactly that order.
        m_Terms = std::make_unique<testsupport::TestTerms>(
            std::initializer_list<std::pair<std::string_view, std::string_view>>{
                {"Hero_Lyra", "Lyra"},
                {"Item_Ticket", "Perfect Ticket"},
                {"SkillStone_Extraction_Ask", "Extract the skills of {0}?"},
                {"SkillStone_Extraction_AskPrice", "{0}: pay {2} {1}?"},
                {"WealthType_Ruby", "Ruby"},
            });
        std::vector<NSkillData> skills;
        for (const auto& [slot, index] : kExtractSkillOfSlot) {
            skills.emplace_back().m_SkillIndex = index;
        }
        testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, skills,
                                  &NSkillData::m_SkillIndex);
        NCardData row;
        row.m_CardIndex = kExtractHeroRow;
        row.m_CardGroup = kExtractHeroRow;
        row.m_InitGrade = 4;
        row.m_CardNameNsId = "Hero_Lyra";
        row.m_Attribute = NAttribute::Fire;
        // All seven slots are filled, also the three that count nothing. A count that took them in
        // at the same rate would give 26 + 3 * 15 = 71 stones.
        row.m_BaseSkillDataId0 = kExtractSkillOfSlot.at(ExtractSlot::Skill_Base1);
        row.m_CriticalSkillDataId = kExtractSkillOfSlot.at(ExtractSlot::Skill_Cri);
        row.m_ActiveSkillDataId0 = kExtractSkillOfSlot.at(ExtractSlot::Skill_Active1);
        row.m_ActiveSkillDataId1 = kExtractSkillOfSlot.at(ExtractSlot::Skill_Active2);
        row.m_ActiveSkillDataId2 = kExtractSkillOfSlot.at(ExtractSlot::Skill_Active3);
        row.m_UltimateSkillDataId = kExtractSkillOfSlot.at(ExtractSlot::Skill_Ultimate);
        row.m_LeaderSkillDataId = kExtractSkillOfSlot.at(ExtractSlot::Skill_Leader);
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {row},
                                  &NCardData::m_CardIndex);
        NItemData ticket =
            testsupport::ItemRow(kExtractTicket, NItemType::Skill100Extract, NItemUseType::Count, 9999);
        ticket.m_ItemName = "Item_Ticket";
        ticket.m_IconSpriteName = "icon_ticket";
        NItemData stone =
            testsupport::ItemRow(kExtractFireStone, NItemType::MatSkillFire, NItemUseType::Count, 9999);
        stone.m_IconSpriteName = "icon_fire_stone";
        testsupport::SetItemRows(*m_Data,
                                 {ticket, stone,
                                  testsupport::ItemRow(kExtractOtherTicket, NItemType::Skill100Extract,
                                                       NItemUseType::Count, 9999)});

        // The server learns the item types separately from the client's table. Both must give a
        // row the same type, or the two sides would disagree on what is a ticket and what is a
        // stone.
        testing_gameserver::ItemKinds kinds;
        kinds.Add(kExtractTicket, {NItemType::Skill100Extract, 1, 0});
        kinds.Add(kExtractOtherTicket, {NItemType::Skill100Extract, 1, 0});
        kinds.Add(kExtractFireStone, {NItemType::MatSkillFire, 1, 0});
        Server().SetItemKinds(kinds);
        testing_gameserver::CardGroups groups;
        groups.Add(kExtractHeroRow, kExtractHeroRow, 4);
        testing_gameserver::CardGroups::Traits traits;
        traits.attribute = NAttribute::Fire;
        // These numbers repeat the leader, first two active and ultimate entries of
        // kExtractSkillOfSlot. If the map changes, they must follow, or the server would count
        // other skills than the dialog does.
        traits.leaderSkill = 2101;
        traits.activeSkills = {2102, 2103};
        traits.ultimateSkill = 2105;
        groups.SetTraits(kExtractHeroRow, traits);
        Server().SetCardGroups(groups);
        FileHero({{ExtractSlot::Skill_Leader, 4},
                  {ExtractSlot::Skill_Active1, 1},
                  {ExtractSlot::Skill_Active2, 2},
                  {ExtractSlot::Skill_Ultimate, 3},
                  {ExtractSlot::Skill_Base1, 4},
                  {ExtractSlot::Skill_Cri, 4},
                  {ExtractSlot::Skill_Active3, 4}});
        // Two stacks make four tickets, and the stack of one is the smallest, which the ticket
        // road uses up.
        HoldTickets({{630, kExtractTicket, 3}, {631, kExtractTicket, 1}});
        SetRubies(500);
        m_Dialog = eng::SceneObject::Create("Extraction")->AddComponent<NPanelHeroSkillStoneExtractionDlg>();
        m_Dialog->m_lbExtractionMessage = Label("Message");
        m_Dialog->m_lbSkillStoneCount = Label("StoneCount");
        m_Dialog->m_lbTicketCount = Label("TicketCount");
        m_Dialog->m_lbUseTicket = Label("UseTicket");
        m_Dialog->m_TxPrice = Label("Price");
        m_Dialog->m_SkillStoneIcon = Sprite("StoneIcon");
        // The second icon is an empty reference, so UpdateGui also has to cope with an entry that
        // has no sprite.
        m_Dialog->m_TicketIcons = {Sprite("TicketIcon"), eng::Ref<eng::GuiSprite>()};
        // The icons are told apart by their index, which stands for the WealthType value, so the
        // order of this list matters.
        for (int i = 0; i < 4; ++i) {
            m_Dialog->m_WealthIcons.emplace_back(
                eng::SceneObject::Create("Wealth" + std::to_string(i), &m_Dialog->Owner()));
        }
        // FileHero ran before the dialog existed and could not set its target, so it is set here.
        m_Dialog->m_Target = Hero();
    }
    void TearDown() override {
        // The box is reached through a static member, so one left open could show up in the next
        // test.
        NOkMessageBox::CloseMessageBox();
        m_Terms.reset();
        ItemServerTest::TearDown();
    }

    // The hero on the account and in the collection with those skill levels.
    void FileHero(const std::map<ExtractSlot, int>& levels) {
        NetCardInfo record(kExtractHeroRow);
        record.card_seq = kExtractHero;
        std::vector<NetCardSkillInfo> skills;
        // The map is walked in the order of the slot type's values, not in the order the caller
        // wrote them. The record's skills, and with them the digits in Stored(), follow that
        // order.
        for (const auto& [slot, level] : levels) {
            skills.push_back({kExtractHero, static_cast<std::uint32_t>(kExtractSkillOfSlot.at(slot)),
                              static_cast<std::uint8_t>(level)});
        }
        record.card_skill_info = skills;
        // The same record goes to the server's account and into the client's collection, so both
        // sides start from equal levels.
        m_Server->SetHeroes("mode", {record});
        NCardTroopInven::Clear();
        NCardTroopInven::TroopDic().TroopJoin(
            std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
        // The collection now holds a new instance. Without this step the dialog would go on
        // holding the old one and count levels that no longer apply. During SetUp the first call
        // comes before there is a dialog, hence the test for null.
        if (m_Dialog) {
            m_Dialog->m_Target = Hero();
        }
    }
    // seq identifies a stack and row its kind of item, so several stacks may share a row.
    struct Stack {
        std::uint64_t seq;
        std::uint32_t row;
        std::uint32_t count;
    };
    // Replaces all items held, on the server first and then in the client through the usual list
    // request, so the client's stacks come from the server's answer. A failed ASSERT leaves only
    // this helper; the calling test runs on.
    void HoldTickets(const std::vector<Stack>& stacks) {
        std::vector<NetItemInfo> items;
        for (const Stack& stack : stacks) {
            items.push_back(testsupport::ItemRecord(stack.seq, stack.row, stack.count));
        }
        Server().SetItems("mode", items);
        // Emptied before the request, so stacks of an earlier call cannot stay behind, which
        // matters when the new list is empty.
        NItemInven::Instance().Clear();
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    }
    // Sets both balances: the dialog checks the client's before it sends, and the server pays from
    // its own. A test that wants them to differ sets m_User alone.
    void SetRubies(std::uint32_t rubies) {
        // The record is copied, changed in one field and written back, so the rest of the user's
        // data keeps its values. The account "mode" must exist.
        NetUserInfo info = m_Server->FindAccount("mode")->userInfo;
        info.ruby = rubies;
        m_Server->SetUserInfo("mode", info);
        m_User->SetRuby(rubies);
    }
    // Looks the hero up afresh on each call, so a check after a reply sees the instance the
    // collection holds at that time.
    static std::shared_ptr<NCardInstance> Hero() {
        return NCardTroopInven::TroopDic().FindCardInst(kExtractHero);
    }
    // Needs m_Dialog, since the new label becomes a child of the dialog's object.
    eng::Ref<eng::GuiLabel> Label(const std::string& name) {
        return eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create(name, &m_Dialog->Owner())->AddComponent<eng::GuiLabel>());
    }
    eng::Ref<eng::GuiSprite> Sprite(const std::string& name) {
        return eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create(name, &m_Dialog->Owner())->AddComponent<eng::GuiSprite>());
    }
    // Puts the account into one string for comparison: rubies, then each stack as number and
    // count, then one digit per skill level. The digits stand in the order Base1, Cri, Active1,
    // Active2, Active3, Ultimate, Leader, so the levels of SetUp read 4412434. The account must
    // have a hero with a skill list.
    std::string Stored() const {
        const auto account = m_Server->FindAccount("mode");
        std::string text = std::to_string(account->userInfo.ruby) + ";";
        for (const NetItemInfo& item : account->modes.items) {
            text += std::to_string(item.item_seq) + "x" + std::to_string(item.item_count) + ",";
        }
        for (const NetCardSkillInfo& skill : *account->heroes[0].card_skill_info) {
            text += std::to_string(skill.skill_level);
        }
        return text;
    }
    // Adds up all stacks of the row, so the ticket stacks of 3 and 1 give 4. With none held the
    // result is 0.
    std::uint32_t StoredCount(std::uint32_t row) const {
        std::uint32_t count = 0;
        const auto account = m_Server->FindAccount("mode");
        for (const NetItemInfo& item : account->modes.items) {
            count += item.item_index == row ? item.item_count : 0;
        }
        return count;
    }
    static std::string OkText() {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }
    // Gives an empty string both when no price dialog is open and when it has no content label.
    static std::string PriceDialogText() {
        NYSPriceDlg* box = NYSPriceDlg::sm_Instance.Get();
        eng::GuiLabel* content = box ? NMessageBoxSlots::FindLabel(box->Owner(), "spContentText") : nullptr;
        return content ? content->Text() : std::string();
    }

    std::unique_ptr<testsupport::TestTerms> m_Terms;
    NPanelHeroSkillStoneExtractionDlg* m_Dialog = nullptr;
};

TEST_F(SkillStoneExtractionTest, TheStonesCountTheLeaderTwoActivesUltimateAndSuccessorOnly) {
    EXPECT_EQ(m_Dialog->PossibleStoneCount(), 26);
    struct Case {
        ExtractSlot slot;
        int level;
        std::int64_t stones;
    };
    // Levels 1 to 4 give 0, 3, 8 and 15 stones, one less than the level squared. Active1 and
    // Successor give the same 3 at level 2.
    const Case cases[] = {
        {ExtractSlot::Skill_Active1, 1, 0},   {ExtractSlot::Skill_Active1, 2, 3},
        {ExtractSlot::Skill_Leader, 4, 15},   {ExtractSlot::Skill_Ultimate, 3, 8},
        {ExtractSlot::Skill_Successor, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelHeroSkillStoneExtractionDlg::StonesOfSkill(c.slot, c.level), c.stones)
            << eng::EnumName(c.slot) << " at " << c.level;
    }
    // A dialog without a hero counts no stones.
    m_Dialog->m_Target = nullptr;
    EXPECT_EQ(m_Dialog->PossibleStoneCount(), 0);
}

TEST_F(SkillStoneExtractionTest, TheDialogShowsTheQuestionStonesTicketsAndRubyPrice) {
    // The stack of 1200 is there for the thousands separator in the ticket label.
    HoldTickets({{630, kExtractTicket, 1200}});
    m_Dialog->UpdateGui();
    EXPECT_EQ(m_Dialog->m_lbExtractionMessage->Text(), "Extract the skills of Lyra?");
    EXPECT_EQ(m_Dialog->m_lbSkillStoneCount->Text(), "26");
    EXPECT_EQ(m_Dialog->m_SkillStoneIcon->SpriteName(), "icon_fire_stone");
    EXPECT_EQ(m_Dialog->m_TicketIcons[0]->SpriteName(), "icon_ticket");
    EXPECT_EQ(m_Dialog->m_lbTicketCount->Text(), "X 1,200");
    EXPECT_EQ(m_Dialog->m_lbUseTicket->Text(), "1");
    EXPECT_EQ(m_Dialog->m_TxPrice->Text(), "100");
    // Exactly one currency icon stays on, the one at Ruby's index; the others must be switched
    // off.
    for (std::size_t i = 0; i < m_Dialog->m_WealthIcons.size(); ++i) {
        EXPECT_EQ(m_Dialog->m_WealthIcons[i]->ActiveSelf(), i == static_cast<std::size_t>(WealthType::Ruby))
            << i;
    }
}

// Tickets of two rows of the ticket type are all counted, as the ticket road takes from any of them: the
// count is not only that of the first stack's row.
TEST_F(SkillStoneExtractionTest, EveryTicketOfTheTypeCountsWhateverItsRow) {
    // One ticket of one row and two of the other. Counting only the row of the first stack would
    // show X 1.
    HoldTickets({{640, kExtractOtherTicket, 1}, {641, kExtractTicket, 2}});
    m_Dialog->UpdateGui();
    EXPECT_EQ(m_Dialog->m_lbTicketCount->Text(), "X 3");
    EXPECT_EQ(m_Dialog->m_MyTicketCount, 3);
}

TEST_F(SkillStoneExtractionTest, TheTicketRoadAsksThenPaysOneTicketOfTheSmallestStackForTheShownStones) {
    m_Dialog->OnClick_UseTicket();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    EXPECT_EQ(NMessageBoxYesNo::sm_Instance->MESSAGE(), "Lyra: pay 1 Perfect Ticket?");
    EXPECT_EQ(m_Server->PostCount("SkillExtraction"), 0u) << "nothing is sent before the player agrees";
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    // The road from the answer to the reply runs as queued work, so the checks below hold only
    // once the queue has finished.
    ASSERT_TRUE(RunQueue());
    // The request names hero 91 and one ticket from stack 631, and must carry neither the ruby
    // flag nor a devil item.
    ExpectBody("SkillExtraction", {"base_card_seq\":91", "use_material\":[{\"ItemSeq\":631,\"UseCount\":1}]"},
               {"use_ruby_flag", "devil_item_seq"});
    EXPECT_FALSE(NPanelHeroSkillStoneExtractionDlg::sm_Instance) << "the dialog closed";
    EXPECT_EQ(StoredCount(kExtractTicket), 3u) << "the stack of one was used";
    EXPECT_EQ(StoredCount(kExtractFireStone), 26u) << "the stand-in gives the stones the dialog showed";
    // The client's own list must have received the stones as well, not only the account.
    EXPECT_EQ(NItemInven::Instance().GetHaveItemCount(kExtractFireStone), 26);
    // A slot in which the hero has no skill gives null and is passed over.
    for (const ExtractSlot slot : NConstants::ExtractionTypes) {
        if (const auto skill = Hero()->GetSkillInst(slot)) {
            EXPECT_EQ(skill->SkillLevel(), 1) << eng::EnumName(slot);
        }
    }
    EXPECT_EQ(Hero()->GetSkillInst(ExtractSlot::Skill_Base1)->SkillLevel(), 4)
        << "other slots keep their levels";
    // The rubies are untouched, stack 630 keeps its three tickets, 631 is gone with its last one,
    // and the 26 stones stand in a new stack. The levels went from 4412434 to 4411411: the second
    // active, ultimate and leader fell to 1.
    EXPECT_EQ(Stored(), "500;630x3,800000x26,4411411")
        << "the stones under a fresh number; the base, critical and third active levels stay";
}

TEST_F(SkillStoneExtractionTest, TheRubyRoadAsksWithThePriceAndChecksTheBalanceAgainAtTheConfirmation) {
    m_Dialog->OnClick_NoTicket();
    ASSERT_TRUE(NYSPriceDlg::sm_Instance);
    // The amount is the price the dialog also shows on its label.
    EXPECT_EQ(PriceDialogText(), "Lyra: pay 100 Ruby?");
    NYSPriceDlg::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    ExpectBody("SkillExtraction", {"use_ruby_flag\":true"}, {"devil_item_seq"});
    EXPECT_FALSE(NPanelHeroSkillStoneExtractionDlg::sm_Instance);
    // 500 rubies less the price of 100.
    EXPECT_EQ(m_User->Ruby(), 400u);
    EXPECT_EQ(StoredCount(kExtractTicket), 4u) << "no ticket was taken";
    EXPECT_EQ(StoredCount(kExtractFireStone), 26u);
}

TEST_F(SkillStoneExtractionTest, RubiesSpentWhileAskedStopTheRoadAtTheConfirmation) {
    m_Dialog->OnClick_NoTicket();
    ASSERT_TRUE(NYSPriceDlg::sm_Instance);
    // One ruby below the price, and changed in the client alone. The server still holds 500 and
    // could pay, so the missing request below shows that the client's own check stopped the road.
    m_User->SetRuby(99);
    NYSPriceDlg::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("SkillExtraction"), 0u);
    EXPECT_TRUE(NOkMessageBox::sm_ContentText) << "the balance check's own message";
    EXPECT_TRUE(NPanelHeroSkillStoneExtractionDlg::sm_Instance) << "the dialog stays open";
}

TEST_F(SkillStoneExtractionTest, RefusalsShowTheirMessageAndSendNothing) {
    struct Case {
        const char* name;
        std::function<void(SkillStoneExtractionTest&)> arrange;
        bool ruby;
        std::string message;
    };
    // Base1 stays at level 4 on purpose: it gives no stones, so the hero is worth 0 although one
    // skill is above level 1.
    const auto allAtOne = [](SkillStoneExtractionTest& t) {
        t.FileHero({{ExtractSlot::Skill_Leader, 1},
                    {ExtractSlot::Skill_Active1, 1},
                    {ExtractSlot::Skill_Ultimate, 1},
                    {ExtractSlot::Skill_Base1, 4}});
    };
    const Case cases[] = {
        {"no stones on the ticket road", allAtOne, false, "SkillStone_Extraction_NotPossibleCnt"},
        {"no stones on the ruby road", allAtOne, true, "SkillStone_Extraction_NotPossibleCnt"},
        {"no ticket", [](SkillStoneExtractionTest& t) { t.HoldTickets({}); }, false,
         "ERROR_SKILL_EXTRACTION_MATERIAL_IS_ZERO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NOkMessageBox::CloseMessageBox();
        // Each case starts from a hero worth 15 stones and from three tickets, so only what
        // arrange changes can cause the refusal. The order matters: arrange must come after this
        // reset.
        FileHero({{ExtractSlot::Skill_Leader, 4}});
        HoldTickets({{630, kExtractTicket, 3}});
        c.arrange(*this);
        c.ruby ? m_Dialog->OnClick_NoTicket() : m_Dialog->OnClick_UseTicket();
        // The messages are expected as bare keys, for which the test terms hold no text.
        EXPECT_EQ(OkText(), c.message);
        EXPECT_FALSE(NMessageBoxYesNo::sm_Instance);
        EXPECT_FALSE(NYSPriceDlg::sm_Instance);
    }
    // One check after the loop covers all the cases, as none of them may send a request.
    EXPECT_EQ(m_Server->PostCount("SkillExtraction"), 0u);
}

TEST_F(SkillStoneExtractionTest, TooFewRubiesAtTheTapOfferTheShopAndAskNothing) {
    // Both sides hold 99 here, so the road ends at the tap, before the price question.
    SetRubies(99);
    m_Dialog->OnClick_NoTicket();
    ASSERT_TRUE(NYSPriceDlg::sm_Instance) << "the balance check's price dialog";
    // The price question and the shop offer appear in the same kind of dialog, so only the text
    // tells which one is open.
    EXPECT_NE(PriceDialogText().find("Message_GoToShop"), std::string::npos) << PriceDialogText();
    EXPECT_EQ(m_Server->PostCount("SkillExtraction"), 0u);
}

TEST_F(SkillStoneExtractionTest, NoOnTheQuestionLeavesTheDialogOpen) {
    m_Dialog->OnClick_UseTicket();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    NMessageBoxYesNo::sm_Instance->OnClick_No();
    // The queue must also run to its end after a No, and only then can it be said that no request
    // came of it.
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(NPanelHeroSkillStoneExtractionDlg::sm_Instance);
    EXPECT_EQ(m_Server->PostCount("SkillExtraction"), 0u);
}

TEST_F(SkillStoneExtractionTest, OpenPushesTheDialogForTheHeroAndDrawsIt) {
    // The fixture's own dialog has to go first, or sm_Instance would still be set when the call
    // without a hero is checked.
    eng::World::DestroyImmediate(&m_Dialog->Owner());
    // The pointer is dead after the destruction, and FileHero would write through it if it were
    // not null.
    m_Dialog = nullptr;
    NPanelHeroSkillStoneExtractionDlg::Open(nullptr);
    EXPECT_FALSE(NPanelHeroSkillStoneExtractionDlg::sm_Instance);
    NPanelHeroSkillStoneExtractionDlg::Open(Hero());
    auto* dialog = testsupport::TopDialog<NPanelHeroSkillStoneExtractionDlg>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_Target, Hero());
    // Open fills the labels itself: no UpdateGui is called here. The stacks of 3 and 1 give the "X
    // 4" below.
    EXPECT_EQ(dialog->m_lbSkillStoneCount->Text(), "26");
    EXPECT_EQ(dialog->m_lbTicketCount->Text(), "X 4");
}

// The stand-in refuses a request the account cannot pay and changes nothing.
TEST_F(SkillStoneExtractionTest, TheStandInRefusesShortTicketsAndRubies) {
    // tickets without a value means the request names no ticket at all, which is not the same as
    // an empty list.
    struct Case {
        const char* name;
        std::optional<std::vector<NetUseMaterial>> tickets;
        bool ruby;
        std::uint32_t rubies;
        WebResultCode code;
    };
    // Stack 631 holds one ticket where two are asked, no stack has the number 699, and 99 rubies
    // are one short of 100. The ticket cases have 500 rubies, which shows that rubies do not stand
    // in for tickets unless the ruby road was asked for.
    const Case cases[] = {
        {"no ticket named", std::nullopt, false, 500, WebResultCode::ERROR_NOT_ENOUGH_MATERIAL},
        {"more tickets than the stack holds", std::vector<NetUseMaterial>{{631, 2}}, false, 500,
         WebResultCode::ERROR_NOT_ENOUGH_MATERIAL},
        {"a ticket not held", std::vector<NetUseMaterial>{{699, 1}}, false, 500,
         WebResultCode::ERROR_NOT_ENOUGH_MATERIAL},
        {"short rubies", std::nullopt, true, 99, WebResultCode::ERROR_NOT_ENOUGH_RUBY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRubies(c.rubies);
        // Taken after the rubies are set, so a difference afterwards can only come from the
        // request.
        const std::string before = Stored();
        // Made before the request so that it sees the reply, and new for each case so that it
        // holds that case's codes only.
        testsupport::ReplyCodes replies;
        eng::testing::LogCapture quiet;
        // Asks the session directly, past the dialog, whose own checks would stop such requests
        // before the server saw them.
        ASSERT_TRUE(Run(m_Session->Process_SkillExtraction("91", c.tickets, 0, c.ruby)));
        EXPECT_EQ(replies.Codes(), std::vector<WebResultCode>{c.code});
        // Rubies, stacks and levels are compared at once, so a refusal that had already taken a
        // part would show.
        EXPECT_EQ(Stored(), before);
    }
}

}  // namespace
