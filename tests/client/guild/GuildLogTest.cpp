// The guild log's text: every kind of entry as its localised line (fields by kind, colours, names), the
// bounded split of an entry's data, the line rules, and a reused row that must not keep an old text.
#include "client/guild/records/NGuildLogObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs guild history entries through a real log row and compares the text that comes back. Entry
// builds a record with a fixed time, SecondLine puts it on a throwaway row and returns what
// follows the time line, and tables of cases hold the expected text. Each test first installs the
// terms and keeps them in a local for its whole body, because the lines are put together from
// those formats. The last two tests keep a row in hand, to see the full text and what a second
// entry leaves behind.
class GuildLogTest : public testsupport::FrameTest {};

// Each kind's format echoes its words in order between angle brackets, so that a line shows which format
// filled it and with what.
testsupport::TestTerms LogTerms() {
    // The keys must match the looked-up names letter for letter, odd spellings included. The
    // closing entry has a format here although the table of cases expects no text for it, so a row
    // that began to use that format would fail.
    return testsupport::TestTerms({
        {"Fomat_Time_Mt_D_H_M", "{0}/{1} {2}:{3}"},
        {"Label_Guild_Normal", "Normal"},
        {"GuildLaboratory_Castle", "Castle lab"},
        {"GuildLaboratory_Training", "Training lab"},
        {"GuildLaboratory_Shop", "Shop lab"},
        {"Fomat_Guild_History_Create", "<{0}>"},
        {"Fomat_Guild_History_Close", "<closed>"},
        {"Fomat_Guild_History_Member_Grade_Change", "<{0} {1}>"},
        {"Fomat_Guild_History_Join_Public", "<{0}>"},
        {"Fomat_Guild_History_Secede", "<{0}>"},
        {"Fomat_Guild_History_Member_Deportation", "<{0}>"},
        {"Fomat_Guild_History_Join_Req_Accept", "<{0}>"},
        {"Fomat_Guild_History_Tax_Change", "<{0}>"},
        {"Fomat_Guild_History_Gold_Send", "<{0} {1} {2}>"},
        {"Fomat_Guild_History_Lab_Research", "<{0} {1} {2}>"},
        {"Fomat_Guild_Histroy_Lab_Research_Assist", "<{0} {1} {2}>"},
        {"Fomat_Guild_History_Lab_Research_Clear", "<{0} {1}>"},
        {"Fomat_Guild_History_Skill_Research", "<{0} {1} {2}>"},
        {"Fomat_Guild_Histroy_Skill_Research_Assist", "<{0} {1} {2}>"},
        {"Fomat_Guild_History_Skill_Research_Clear", "<{0} {1}>"},
        {"Fomat_Guild_History_inven_Add", "<{0} {1} {2}>"},
        {"Fomat_Guild_History_inven_Out", "<{0} {1} {2} {3}>"},
        {"Fomat_Guild_History_Guild_War_Reward", "<{0}>"},
        {"Fomat_Guild_History_Guild_War_Match", "<{0}>"},
        {"Fomat_Guild_History_Guild_War_Match_Cancle", "<{0}>"},
    });
}

NetGuildHistory Entry(NGuildHistory kind, std::string data) {
    NetGuildHistory entry;
    entry.Sub_Cd = kind;
    // One-digit month, day, hour and minute let the time line prove its zero padding: it must read
    // 03/07 09:05.
    entry.reg_time = *eng::DateTime::FromParts(2026, 3, 7, 9, 5);
    entry.History_Data = std::move(data);
    return entry;
}

// The second line of the entry's text, or "<none>" for a kind without text.
std::string SecondLine(const NetGuildHistory& entry) {
    eng::SceneObject* object = eng::SceneObject::Create("LogRow");
    auto* row = object->AddComponent<NGuildLogObjGui>();
    // The row is given a pointer, so the entry has to outlive the row. A temporary passed by the
    // caller does, since it lives to the end of the full expression and the row is destroyed
    // before this function returns.
    row->SetGuildHistory(&entry);
    std::unique_ptr<NGuildLogObjGui::LogLine> lines = row->GetLogString();
    // A null result is how a kind without text answers. The text is copied out here, before the
    // row is destroyed.
    std::string text = lines ? lines->GetString() : "<none>";
    eng::World::DestroyImmediate(object);
    // The marker has no line break and comes back whole; for an entry with text, everything up to
    // the break is the time and is cut off.
    const std::size_t br = text.find('\n');
    return br == std::string::npos ? text : text.substr(br + 1);
}

// The words need not follow the order of the data: a research entry "Bob,0,3" puts field 3 before
// the laboratory's name for 0, giving "Bob 3 Castle lab". An empty name still takes its place,
// which is why "Bob,90,2" leaves two spaces between Bob and 2. The war number "012" comes out as
// 12 because it is read as a number, not copied.
TEST_F(GuildLogTest, EveryKindRendersItsFieldsInItsFormat) {
    const auto terms = LogTerms();
    using H = NGuildHistory;
    struct Case {
        H kind;
        const char* data;
        const char* line;
    };
    // No data tables are loaded: skill and item names read as empty (an unknown row), without colour.
    const Case cases[] = {
        {H::Guild_History_Create, "Alpha", "<[00ff00]Alpha[ffffff]>"},
        {H::Guild_History_Close, "x", "<none>"},
        {H::Guild_History_Member_Grade_Change, "Bob,5", "<Bob [ff0000]Normal[ffffff]>"},
        {H::Guild_History_Info_Edit, "x", "<none>"},
        {H::Guild_History_Sub_Master_Permission, "x", "<none>"},
        {H::Guild_History_Join_Public, "Bob", "<[00ff00]Bob[ffffff]>"},
        {H::Guild_History_Secede, "Bob", "<[00ff00]Bob[ffffff]>"},
        {H::Guild_History_Member_Deportation, "Bob", "<[00ff00]Bob[ffffff]>"},
        {H::Guild_History_Join_Req, "Bob", "<none>"},
        {H::Guild_History_Join_Req_Accept, "Bob", "<[00ff00]Bob[ffffff]>"},
        {H::Guild_History_Join_Req_Cancle, "Bob", "<none>"},
        {H::Guild_History_Join_Req_Reject, "Bob", "<none>"},
        {H::Guild_History_Attendence, "Bob", "<none>"},
        {H::Guild_History_Attendence_Reward, "Bob", "<none>"},
        {H::Guild_History_Contributiveness_Reward, "Bob", "<none>"},
        {H::Guild_History_Tax_Reward, "Bob", "<none>"},
        {H::Guild_History_Tax_Change, "10", "<[00ff00]10[ffffff]>"},
        {H::Guild_History_Gold_Send, "Bob,Ann,300", "<Bob Ann [ffd800]300[ffffff]>"},
        {H::Guild_History_Lab_Research, "Bob,0,3", "<Bob 3 Castle lab>"},
        {H::Guild_Histroy_Lab_Research_Assist, "Bob,1,50", "<Bob Training lab [ff0000]50[ffffff]>"},
        {H::Guild_History_Lab_Research_Clear, "2,4", "<4 Shop lab>"},
        {H::Guild_History_Skill_Research, "Bob,7,2", "<Bob 2 >"},
        {H::Guild_Histroy_Skill_Research_Assist, "Bob,7,2", "<Bob  [ff0000]2[ffffff]>"},
        {H::Guild_History_Skill_Research_Clear, "7,3", "<3 >"},
        {H::Guild_History_inven_Add, "Bob,90,2", "<Bob  2>"},
        {H::Guild_History_inven_Out, "Bob,Ann,90,1", "<Bob Ann  1>"},
        {H::Guild_History_Guild_War_Reward, "12", "<12>"},
        {H::Guild_History_Guild_War_Match, "12", "<12>"},
        {H::Guild_History_Guild_War_Match_Cancle, "012", "<12>"},
    };
    // The literal count makes a row lost from the table fail the test; a kind added to the
    // enumeration needs its own row and a new count here.
    ASSERT_EQ(std::size(cases), 29u);
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.kind));
        EXPECT_EQ(SecondLine(Entry(c.kind, c.data)), c.line);
    }
}

TEST_F(GuildLogTest, MissingOddAndForeignFieldsAreSafe) {
    const auto terms = LogTerms();
    using H = NGuildHistory;
    struct Case {
        H kind;
        // A string rather than a pointer, because the last case builds its data at run time.
        std::string data;
        const char* line;
    };
    const Case cases[] = {
        // A gold send with two fields shows the amount as 0.
        {H::Guild_History_Gold_Send, "Bob,Ann", "<Bob Ann [ffd800]0[ffffff]>"},
        // A number that is not a whole decimal number reads as 0.
        {H::Guild_History_Guild_War_Match, "12x", "<0>"},
        // A laboratory outside the list is named by its number.
        {H::Guild_History_Lab_Research_Clear, "42,1", "<1 GuildLaboratory_42>"},
        // Another player's nickname is shown as written, never as markup.
        {H::Guild_History_Create, "[ff0000]Red", "<[00ff00][[ff0000]Red[ffffff]>"},
        // An endless list of commas is cut at the bound; the entry still renders.
        {H::Guild_History_Secede, std::string(100000, ','), "<[00ff00][ffffff]>"},
    };
    for (const Case& c : cases) {
        // Twenty characters name the case without printing a hundred thousand commas on failure.
        SCOPED_TRACE(c.data.substr(0, 20));
        EXPECT_EQ(SecondLine(Entry(c.kind, c.data)), c.line);
    }
    // The list stops at the bound exactly. Its first field is empty, which is why the secession
    // line above shows a pair of colours with no name between them.
    EXPECT_EQ(NGuildLogObjGui::SplitFields(std::string(100000, ',')).size(),
              NGuildLogObjGui::kMaxHistoryFields);
    // An empty field in the middle keeps its place, so the fields after it do not shift; empty
    // data gives no field at all, not one empty field.
    EXPECT_EQ(NGuildLogObjGui::SplitFields("a,,b").size(), 3u);
    EXPECT_TRUE(NGuildLogObjGui::SplitFields("").empty());
}

TEST_F(GuildLogTest, TheFirstLineIsTheTimeAndAFormatTakesOneToFiveWords) {
    const auto terms = LogTerms();
    eng::SceneObject* object = eng::SceneObject::Create("LogRow");
    auto* row = object->AddComponent<NGuildLogObjGui>();
    const NetGuildHistory entry = Entry(NGuildHistory::Guild_History_Secede, "Bob");
    row->SetGuildHistory(&entry);
    // The whole text, with the time in its own colour, a line break and then the entry.
    EXPECT_EQ(row->GetLogString()->GetString(), "[ffae00]03/07 09:05[ffffff]\n<[00ff00]Bob[ffffff]>");
    eng::World::DestroyImmediate(object);

    // The line rules need no row, so they are checked on a bare line.
    NGuildLogObjGui::LogLine line;
    line.m_Format = "{0}";
    EXPECT_EQ(line.GetString(), "") << "a format with no words";
    for (int i = 0; i < 5; ++i) {
        line.AddWord("w");
    }
    // Five words are within the limit, and those without a placeholder are dropped: the format {0}
    // prints one w.
    EXPECT_EQ(line.GetString(), "w");
    line.AddWord("w");
    EXPECT_EQ(line.GetString(), "") << "six words are too many";
    // Without a format the words are joined by single spaces, and a word with a colour is closed
    // by the white code.
    NGuildLogObjGui::LogLine plain;
    plain.AddWord("a");
    plain.AddWord("b", "123456");
    EXPECT_EQ(plain.GetString(), "a [123456]b[ffffff]");
}

TEST_F(GuildLogTest, AReusedRowDropsTheTextOfItsPreviousEntry) {
    const auto terms = LogTerms();
    eng::SceneObject* object = eng::SceneObject::Create("LogRow");
    auto* row = object->AddComponent<NGuildLogObjGui>();
    // The label has to be in place before the entry is set, since setting the entry is what writes
    // it.
    row->m_TxLog =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("TxLog", object)->AddComponent<eng::GuiLabel>());
    const NetGuildHistory created = Entry(NGuildHistory::Guild_History_Create, "Alpha");
    row->SetGuildHistory(&created);
    // Shows that the label was really filled; otherwise the empty text below could come from a
    // label nobody wrote.
    EXPECT_NE(row->m_TxLog->Text().find("Alpha"), std::string::npos);
    const NetGuildHistory joined = Entry(NGuildHistory::Guild_History_Join_Req, "Bob");
    row->SetGuildHistory(&joined);
    EXPECT_EQ(row->m_TxLog->Text(), "") << "a kind without text shows none, not the row's last entry";
    eng::World::DestroyImmediate(object);
}

}  // namespace
