// Chat rows: the labelled line's cut, the gain sentence's layout and way labels, the balloon's translation.
#include "client/base/NConfigManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/social/chat/NChatGetInfoFormGui.h"
#include "client/social/chat/NChatMessengerFormGui.h"
#include "client/social/chat/NChatLogFormGui.h"
#include "client/social/friends/NUserInfoDlg.h"
#include "engine/core/World.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTable.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds chat rows on bare scene objects, hands them tsChatData lines through UpdateGui and reads
// back the labels, active flags and sizes that result. A tap on a row goes one step further and
// leads from the stored line to the player dialog. Text() gives a label's raw string with its
// markup and escapes, ProcessedText() what is printed, so the choice between them decides what a
// check proves. Tests that depend on who the player is set the session key first and put it back
// at the end, because it does not belong to the objects made here.
class ChatRowsTest : public testsupport::ClientTest {
protected:
    // Each call makes a new object, so labels filled by one case cannot leak into the next.
    NChatGetInfoFormGui* MakeRow() { return NChatGetInfoFormGui::Build(*eng::SceneObject::Create("Row")); }
    // Leaves seq unset, so a line has no sender until a test gives it one. The index matters for
    // gain lines, where it names the card or item.
    static tsChatData Line(NChatType kind, std::string nick, std::string chat, std::int32_t index = 0) {
        tsChatData line;
        line.chat_type = static_cast<std::uint8_t>(kind);
        line.nick_name = std::move(nick);
        line.chat = std::move(chat);
        line.index = index;
        return line;
    }
};

TEST_F(ChatRowsTest, ALineIsCutToTheRowsLengthOnlyWhenTheRowAsksAndNeverInsideAnEscape) {
    // Fixing the format makes the prefix "Nick: " exactly 6 characters, so the cut can be counted
    // by hand.
    testsupport::TestTerms terms{{"Format_Chat_Channel", "{0}: {1}"}};
    struct Case {
        bool cut;
        std::string chat;
        std::string shown;  // as printed
    };
    // The row's length is 20: 6 for the prefix leaves 14 letters, up to "n". In the third case the
    // prefix and 13 letters make 19, and the "[" that follows is stored as "[[" in places 20 and
    // 21. Cutting at 20 would keep one lone "[", so it is dropped and 19 characters remain.
    const Case cases[] = {
        // "Nick: " and 29 characters: 35 in all.
        {true, "abcdefghijklmnopqrstuvwxyz012", "Nick: abcdefghijklmn"},
        {false, "abcdefghijklmnopqrstuvwxyz012", "Nick: abcdefghijklmnopqrstuvwxyz012"},
        // The cut falls between the two halves of an escaped "[": the half is left out, no markup opens.
        {true, "abcdefghijklm[x]yz", "Nick: abcdefghijklm"},
        {false, "a[b]c", "Nick: a[b]c"},
    };
    for (const Case& c : cases) {
        NChatGetInfoFormGui* row = MakeRow();
        // Has to be set before UpdateGui, which is where the text is composed and cut.
        row->m_CutMaxString = c.cut;
        row->UpdateGui(Line(NChatType::Normal, "Nick", c.chat));
        ASSERT_TRUE(row->m_Labels[0]->Owner().ActiveSelf());
        EXPECT_EQ(row->m_Labels[0]->ProcessedText(), c.shown) << c.chat;
        // A plain line needs one label; the others serve the pieces of a gain sentence and stay
        // hidden.
        EXPECT_FALSE(row->m_Labels[1]->Owner().ActiveSelf());
    }
}

TEST_F(ChatRowsTest, AGainSentenceIsLaidOutPieceByPieceInTheOrderOfItsPlaceholders) {
    // The line's chat field carries the way's name, here "ShopTen", which for a card gain becomes
    // the term Label_HeroLotteryTen, so {1} reads "ten". {0} is the nick and {2} the gained thing,
    // drawn by its own table and not by a label.
    testsupport::TestTerms terms{{"Format_Item_Get_Chat", "{2} to {0} by {1}"}, {"Label_HeroLotteryTen", "ten"}};
    NChatGetInfoFormGui* row = MakeRow();
    // Hero 4242 is in no table: an empty white name, and the grade as x0 in yellow.
    row->UpdateGui(Line(NChatType::GainCard, "Hana", "ShopTen", 4242));
    // A reference, so the checks after the second UpdateGui below read the row's new state.
    const auto& labels = row->m_Labels;
    // {2} opens the sentence, so the table takes position 0 and the text pieces follow from 1: "
    // to " is 1, "Hana" 2, " by " 3 and "ten" 4. Labels are handed out in order, which puts
    // labels[i] at position i + 1.
    EXPECT_EQ(row->m_GetTable->Owner().Name(), "0");
    EXPECT_TRUE(row->m_GetTable->Owner().ActiveSelf());
    const std::string texts[] = {" to ", "Hana", " by ", "ten"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(labels[i]->Owner().ActiveSelf()) << i;
        EXPECT_EQ(labels[i]->Text(), texts[i]) << i;
        EXPECT_EQ(labels[i]->Owner().Name(), std::to_string(i + 1)) << "named in sentence order";
    }
    EXPECT_FLOAT_EQ(labels[1]->GetColor().r, 0.73f);
    EXPECT_EQ(row->m_GetLaels[0]->Text(), "");
    EXPECT_FLOAT_EQ(row->m_GetLaels[0]->GetColor().g, 1.0f);
    EXPECT_EQ(row->m_GetLaels[1]->Text(), "x0");
    // Yellow has no blue, so a zero here tells the grade's colour from the white of the name.
    EXPECT_FLOAT_EQ(row->m_GetLaels[1]->GetColor().b, 0.0f);
    EXPECT_TRUE(row->m_Star->ActiveSelf());

    // A placeholder that is not a number ends the layout; what was placed stays. The sender's own markup
    // stays text.
    testsupport::TestTerms broken{{"Format_Item_Get_Chat", "{0} got {x} and {2}"}};
    // The same row is used again on purpose. {0} fills labels[0], " got " fills labels[1], and {x}
    // stops the layout before " and " and {2}.
    row->UpdateGui(Line(NChatType::GainItem, "[ff0000]Eve", "Nope", 7));
    EXPECT_EQ(labels[0]->ProcessedText(), "[ff0000]Eve");
    EXPECT_EQ(labels[1]->Text(), " got ");
    // This label and the table were shown by the first sentence, so the update must hide what the
    // new one did not place.
    EXPECT_FALSE(labels[2]->Owner().ActiveSelf());
    EXPECT_FALSE(row->m_GetTable->Owner().ActiveSelf());
}

// A peer's gain lines with a way no one knows: a counted warning, never an error a line.
TEST_F(ChatRowsTest, AnUnreadableWayIsACountedWarningNotAnErrorALine) {
    // Must exist before the first update, or the one message that is written could be missed.
    eng::testing::LogCapture log;
    NChatGetInfoFormGui* row = MakeRow();
    for (int i = 0; i < 200; ++i) {
        // Each way has a different name, so the messages cannot be held back merely for being
        // identical, and no frames run between the updates.
        row->UpdateGui(Line(NChatType::GainCard, "Hana", "NoSuchWay" + std::to_string(i), 4242));
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    std::size_t told = 0;
    for (const auto& line : log.Lines()) {
        // The comparison adds 1 for a line that holds the message and 0 otherwise.
        told += line.text.find("NBroadcastChatWay parse error") != std::string::npos;
    }
    // The first of a second is said (unless an earlier case said one within it), the rest counted.
    EXPECT_LE(told, 1u);
}

TEST_F(ChatRowsTest, AWaysLabelFollowsTheLinesKindAndTheGainedItemsGroup) {
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    std::vector<NItemData> items(3);
    items[0].m_ItemIndex = 10;
    items[0].m_ItemGroup = NItemGroup::Charm;
    items[1].m_ItemIndex = 11;
    items[1].m_ItemGroup = NItemGroup::Potential;
    items[2].m_ItemIndex = 12;
    items[2].m_ItemGroup = NItemGroup::Material;
    // Fills the load list and the index map together, keyed by m_ItemIndex. GetWayString is static
    // and finds an item's group through this data, so the table has to be ready before the cases
    // run.
    testsupport::SetTableRows(data->m_ItemDataLoad, data->m_ItemDataMap, items, &NItemData::m_ItemIndex);
    // Without texts a term shows its key.
    testsupport::TestTerms terms{};
    using W = NBroadcastChatWay;
    struct Case {
        W way;
        NChatType kind;
        std::int32_t index;
        std::string label;
    };
    // Index 10 is used with both gain kinds: as an item its Charm group chooses the label, as a
    // card the hero label comes back whatever the item table holds. A way without a label for the
    // kind, or a line that is no gain, gives an empty string.
    const Case cases[] = {
        {W::ShopTen, NChatType::GainItem, 10, "Label_ItemCharmLotteryTen"},
        {W::ShopTen, NChatType::GainCard, 10, "Label_HeroLotteryTen"},
        {W::LotteryItem, NChatType::GainItem, 11, "Label_ItemPotentialLottery"},
        {W::SelectItem, NChatType::GainItem, 99, "Label_ItemSelect"},  // no row: the plain label
        {W::Make, NChatType::GainItem, 12, "Label_ItemMakeEtc"},
        {W::Compose, NChatType::GainItem, 10, ""},
        {W::Compose, NChatType::GainCard, 0, "Tag_Hero_Compose"},
        {W::None, NChatType::GainCard, 0, ""},
        {W::Shop, NChatType::Normal, 10, ""},
    };
    for (const Case& c : cases) {
        // The kind goes through int because a std::uint8_t would be streamed as a character, not a
        // number.
        EXPECT_EQ(NChatGetInfoFormGui::GetWayString(c.way, c.kind, c.index), c.label)
            << eng::EnumToString(c.way) << " " << int{static_cast<std::uint8_t>(c.kind)};
    }
}

TEST_F(ChatRowsTest, OnlyOthersLinesShowTheirTranslationAndEveryTextStaysText) {
    // A line whose seq equals this key counts as the player's own.
    NConfigManager::SetLastSessionKey("77");
    auto* row = eng::SceneObject::Create("Balloon")->AddComponent<NChatMessengerFormGui>();
    // The component is added without its template, so its two layouts are wired by hand: 0 for
    // other players' lines, 1 for the player's own.
    for (std::size_t i = 0; i < 2; ++i) {
        row->m_Roots[i] = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Layout" + std::to_string(i), &row->Owner()));
        row->m_Chat[i] = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("Chat", row->m_Roots[i].Get())->AddComponent<eng::GuiLabel>());
    }
    struct Case {
        std::string seq;
        std::string translation;
        std::string error;
        std::size_t layout;
        std::string shown;
    };
    const Case cases[] = {
        {"77", "bonjour", "", 1, "hello [b]"},  // the player's own: never translated
        {"12", "bonjour", "", 0, "bonjour"},
        {"12", "", "quota", 0, "hello [b]"},  // a failed translation shows the text
        {"12", "", "", 0, "hello [b]"},
    };
    for (const Case& c : cases) {
        tsChatData line;
        line.seq = c.seq;
        line.chat = "hello [b]";
        line.google_trans_caht = c.translation;
        line.google_trans_error = c.error;
        // Set again for each case before UpdateGui, so that a missing translation is due to the
        // line and not to the switch.
        row->IsAutoTrans = true;
        row->UpdateGui(line);
        EXPECT_TRUE(row->m_Roots[c.layout]->ActiveSelf());
        EXPECT_FALSE(row->m_Roots[1 - c.layout]->ActiveSelf());
        EXPECT_EQ(row->m_Chat[c.layout]->ProcessedText(), c.shown) << c.seq << " " << c.translation;
    }
    // The toggle turns the translation off again.
    row->OnClick_ToggleTrans();
    EXPECT_EQ(row->m_Chat[0]->ProcessedText(), "hello [b]");
    NConfigManager::SetLastSessionKey("");

    auto* log = eng::SceneObject::Create("Log")->AddComponent<NChatLogFormGui>();
    log->m_Chat = eng::Ref<eng::GuiLabel>(log->Owner().AddComponent<eng::GuiLabel>());
    // This line has no sender either, yet it is escaped, because Normal is neither a notice nor a
    // tip.
    log->UpdateGui(Line(NChatType::Normal, "x", "[ff0000]red"));
    EXPECT_EQ(log->m_Chat->Text(), "[[ff0000]red") << "escaped: shown as written";

    // Whatever its type, a line with a sender is a player's text; only our own tips and the servers'
    // notices (no sender) keep their markup.
    struct Kind {
        NChatType type;
        std::string seq;
        std::string text;
    };
    // All four lines carry the same text, and the result follows the sender, not the type: seq
    // "13" doubles the bracket, an empty seq leaves the colour tag working.
    for (const Kind& k :
         {Kind{NChatType::Notice, "13", "[[ff0000]GM"}, Kind{NChatType::Tip, "13", "[[ff0000]GM"},
          Kind{NChatType::Notice, "", "[ff0000]GM"}, Kind{NChatType::Tip, "", "[ff0000]GM"}}) {
        tsChatData line = Line(k.type, "x", "[ff0000]GM");
        line.seq = k.seq;
        log->UpdateGui(line);
        EXPECT_EQ(log->m_Chat->Text(), k.text) << static_cast<int>(k.type) << " from '" << k.seq << "'";
    }
}

}  // namespace

namespace {

TEST_F(ChatRowsTest, ATapOnASenderShowsThePlayerInTheOneInfoDialog) {
    // The tap opens a dialog, so this test needs a screen, which the row tests above do without.
    MakeScreen();
    eng::testing::RunFrames(1);
    auto* row = eng::SceneObject::Create("Balloon")->AddComponent<NChatMessengerFormGui>();
    struct Case {
        std::string seq;
        std::string nick;
        const char* shown;  // nullptr: no dialog
    };
    // The second seq is larger than 32 bits can hold, so the id must stay 64 bits wide all the
    // way. "12abc" begins with a valid number, and a parser that stopped at the first letter would
    // open the dialog of player 12.
    const Case cases[] = {
        {"12", "Rin", "Rin(12)"},
        {"12345678901234", "[ff0000]Red", "[[ff0000]Red(12345678901234)"},
        {"12abc", "Rin", nullptr},
    };
    for (const Case& c : cases) {
        tsChatData line;
        line.seq = c.seq;
        line.nick_name = c.nick;
        line.chat = "hi";
        row->UpdateGui(line);
        row->OnClick_UserInfo();
        eng::testing::RunFrames(1);
        NUserInfoDlg* dialog = NUserInfoDlg::sm_Instance.Get();
        if (!c.shown) {
            EXPECT_EQ(dialog, nullptr) << c.seq;
            continue;
        }
        ASSERT_NE(dialog, nullptr) << c.seq;
        EXPECT_EQ(dialog->m_TxNickName->Text(), c.shown);
        // std::stoull would read "12abc" as 12, but that case has already left the loop above.
        EXPECT_EQ(dialog->m_UserSeq, std::stoull(c.seq));
        // A second tap reuses the open dialog.
        row->OnClick_UserInfo();
        eng::testing::RunFrames(1);
        EXPECT_EQ(eng::World::Get().FindObjectsOfType<NUserInfoDlg>(true).size(), 1u);
        // Destroyed at once, so that the next case does not find this dialog in sm_Instance; the
        // last case expects none at all.
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

}  // namespace

namespace {

TEST_F(ChatRowsTest, ABalloonFilledWhileItsGroupIsHiddenFitsItsText) {
    // The window fills the large layout's rows while that layout is hidden.
    NConfigManager::SetLastSessionKey("77");
    // Instantiate looks the row up by its path, so the template has to be registered first.
    NChatMessengerFormGui::RegisterTemplate();
    eng::SceneObject* hidden = eng::SceneObject::Create("Hidden");
    // Switched off before the row is created under it, so the row is filled without having been
    // visible.
    hidden->SetActive(false);
    eng::SceneObject* object = eng::Templates::Instantiate(NChatMessengerFormGui::kRowPath, hidden);
    ASSERT_NE(object, nullptr);
    auto* row = object->GetComponent<NChatMessengerFormGui>();
    // One row takes both lines in turn: "77" is the player's own and fills layout 1, "12" fills
    // layout 0.
    for (const char* seq : {"77", "12"}) {
        tsChatData line;
        line.seq = seq;
        line.nick_name = "Nova";
        line.chat = "hello everyone";
        row->UpdateGui(line);
        const std::size_t layout = std::string(seq) == "77" ? 1 : 0;
        const eng::Vector2 text = row->m_Chat[layout]->PrintedSize();
        // Without this check a label that measured nothing would pass below, as a width of 0 plus
        // add_width would still match.
        ASSERT_GT(text.x, 0.0f);
        // The text width is cut to whole pixels before the margin is added: 80.6 would count as 80
        // plus add_width.
        EXPECT_EQ(row->m_Ballooon[layout]->Width(), static_cast<int>(text.x) + row->add_width) << seq;
        EXPECT_EQ(row->m_NickName[layout]->Text(), "Nova");
    }
    NConfigManager::SetLastSessionKey("");
}

}  // namespace
