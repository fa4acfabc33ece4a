// The guild lobby's, the edit dialog's and the tax dialog's requests against the stand-in: the refresh's
// 10-second cool-down, the edits the edit dialog's Save sends and the tax ratio applied.
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"
#include "client/guild/economy/NPanelGuildTexDlg.h"
#include "client/guild/lobby/NGuildEditDlgGui.h"
#include "client/guild/lobby/NPanelGuildLobbyDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"
#include "tests/client/guild/GuildServerFixture.h"

namespace {

// Puts a founded guild in place before each test and adds a way to open a dialog by its template
// path. The tests call a dialog's click handlers directly, run the queue so that requests and
// replies go through, then compare the server's post counts with the text on screen and with the
// guild record.
class GuildLobbyRequestsTest : public guildtest::GuildServerTest {
public:
    void SetUp() override {
        GuildServerTest::SetUp();
        FoundHearth();
    }
    // Runs a frame and the queue before returning, so whatever opening the dialog sets off is over
    // before a test takes its counts. The result is null when the template's object carries no T,
    // which is why callers assert it first.
    template <class T>
    T* Open(const char* path) {
        eng::SceneObject* object = NObjectTemplate::Find(path)->Instantiate();
        eng::testing::RunFrames(1);
        RunQueue();
        return object->GetComponent<T>();
    }
};

TEST_F(GuildLobbyRequestsTest, TheRefreshAsksOnceWithinTenSecondsAndAgainAfterThem) {
    // The refresh time is static and outlives a lobby, so it is put back to its default here; a
    // time left by an earlier refresh would start this lobby inside a cool-down.
    NPanelGuildLobbyDlg::m_LastRefreshTime = eng::DateTime();
    auto* lobby = Open<NPanelGuildLobbyDlg>(NGuildGuiPaths::kLobbyDlg);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->m_TxGuildRefresh->Text(), "") << "the first lobby of the run shows no cool-down";
    // Taken after the lobby is open, so the posts made by founding and opening are part of the
    // baseline.
    const std::size_t before = m_Server->PostCount("GuildInfo");
    lobby->OnClick_GuildReflash();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildInfo"), before + 1);
    EXPECT_EQ(lobby->m_TxGuildRefresh->Text(), "10");
    lobby->OnClick_GuildReflash();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildInfo"), before + 1) << "within the cool-down nothing is asked";
    // Moving the stored time back stands in for waiting. 10 - 1.7 leaves 8.3 seconds, shown as 8;
    // cutting the elapsed time to whole seconds first would give 9.
    NPanelGuildLobbyDlg::m_LastRefreshTime = NSession::ServerNow().AddSeconds(-1.7);
    lobby->UpdateTimer();
    EXPECT_EQ(lobby->m_TxGuildRefresh->Text(), "8");
    NPanelGuildLobbyDlg::m_LastRefreshTime = NSession::ServerNow().AddSeconds(-11.0);
    lobby->OnClick_GuildReflash();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildInfo"), before + 2);
}

// The tax dialog applies a changed ratio for those who hold the guild's gold; an unchanged one, or one
// without the right, sends nothing.
TEST_F(GuildLobbyRequestsTest, TheTaxDialogAppliesAChangedRatioWithTheGoldRight) {
    auto* tax = Open<NPanelGuildTexDlg>(NPanelGuildTexDlg::kPath);
    ASSERT_NE(tax, nullptr);
    EXPECT_EQ(tax->m_txTexChange->Text(), "0%");
    // 0.6 of a span of 50 is 30.
    tax->m_TexSlider->SetValue(0.6f);
    EXPECT_EQ(tax->m_txTexChange->Text(), "30%") << "the slider's whole span is the highest ratio, 50";
    tax->OnClick_TexApply();
    RunQueue();
    ASSERT_EQ(m_Server->PostCount("GuildInfoEdit"), 1u);
    ExpectBody("GuildInfoEdit", {R"(guild_taxratio":30)", R"(isGold":true)"},
               {"isNotice", "isJoinCondition"});
    EXPECT_EQ(m_Guild->MyGuildInst()->BaseInfo().guild_taxratio, 30);
    // A sent change closes the dialog: the next tries are made on it opened again.
    tax = Open<NPanelGuildTexDlg>(NPanelGuildTexDlg::kPath);
    ASSERT_NE(tax, nullptr);
    // 30 again, which the guild's record now holds, so this counts as no change although the
    // dialog is new and its slider was moved.
    tax->m_TexSlider->SetValue(0.6f);
    tax->OnClick_TexApply();
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), NUtil::Localize("ERROR_GUILD_PERMISSION_NO_CHANGE"));
    NOkMessageBox::CloseMessageBox();
    m_Guild->SetGuildGrade(NGuildGrade::Normal);
    // 0.2 of 50 is 10, a real change from 30, so only the missing right can be what refuses it.
    tax->m_TexSlider->SetValue(0.2f);
    tax->OnClick_TexApply();
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), NUtil::Localize("ERROR_GUILD_PERMISSION"));
    // The queue runs before the count, so a request wrongly queued by either refused try would
    // show up here.
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildInfoEdit"), 1u);
}

// The gold send's refusals come before any request, in order: the gold right, the amount's range, the
// five sends, the sender as the receiver; with four sends made the fifth is asked for.
TEST_F(GuildLobbyRequestsTest, TheGoldSendRefusesBeforeAnyRequestAndAsksForTheFifthSend) {
    NGuildInstance* own = m_Guild->MyGuildInst();
    // More than the largest amount tried, 50,001, so a shortage of guild gold cannot be what stops
    // a case.
    own->SetGold(100000);
    const std::uint64_t me = NUserInstance::sm_Instance->UserSeq();
    // The sender's count of sends is kept on the member's row, which the loop below writes through
    // FindMember without a null check. The row is added only when absent, so the sender is never
    // listed twice.
    if (!own->FindMember(me)) {
        own->m_MemberList.emplace_back().user_seq = me;
    }
    const std::uint64_t other = me + 1;
    own->m_MemberList.emplace_back().user_seq = other;
    const std::string range = eng::TextFormat::Format(NUtil::Localize("Message_Guild_SendGold_Err1"), "1,000",
                                                      "50,000");
    struct Case {
        const char* what;
        NGuildGrade grade;
        std::uint8_t sent;
        std::int64_t amount;
        std::uint64_t to;
        std::string box;  // empty: the confirmation is asked
    };
    // Each refused case breaks one rule alone, so its message can be traced to that rule. The last
    // case sits on the limits: 50,000 is still allowed, and four sends made leave room for a
    // fifth.
    const Case cases[] = {
        {"no gold right", NGuildGrade::Normal, 0, 1000, other, NUtil::Localize("ERROR_GUILD_PERMISSION")},
        {"below 1,000", NGuildGrade::Master, 0, 999, other, range},
        {"above 50,000", NGuildGrade::Master, 0, 50001, other, range},
        {"five sends made", NGuildGrade::Master, 5, 1000, other,
         NUtil::Localize("Message_Guild_SendGold_Err2")},
        {"to the sender", NGuildGrade::Master, 0, 1000, me, NUtil::Localize("ERROR_GUILD_PERMISSION")},
        {"four sends made", NGuildGrade::Master, 4, 50000, other, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Guild->SetGuildGrade(c.grade);
        own->FindMember(me)->gold_send_cnt = c.sent;
        // A new dialog for each case, so no amount or receiver carries over from the one before.
        auto* dialog = Open<NPanelGuildGoldSendDlg>(NPanelGuildGoldSendDlg::kPath);
        ASSERT_NE(dialog, nullptr);
        dialog->SetToUserSeq(c.to);
        dialog->OnClick_AddSendGold(c.amount);
        dialog->OnClick_SendGuildGold();
        eng::testing::RunFrames(1);
        if (c.box.empty()) {
            EXPECT_FALSE(NOkMessageBox::sm_OkMessageBox);
            ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
            // Closed without an answer, so the send is never confirmed and the final count of zero
            // holds for this case too.
            NMessageBoxYesNo::sm_Instance->CloseMessageBox();
        } else {
            ASSERT_TRUE(NOkMessageBox::sm_OkMessageBox);
            EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), c.box);
            EXPECT_FALSE(NMessageBoxYesNo::sm_Instance);
            NOkMessageBox::CloseMessageBox();
        }
        eng::World::Destroy(&dialog->Owner());
        eng::testing::RunFrames(1);
        RunQueue();
    }
    EXPECT_EQ(m_Server->PostCount("GuildGoldSend"), 0u);
}

TEST_F(GuildLobbyRequestsTest, TheEditDialogsSaveSendsTheEdits) {
    auto* edit = Open<NGuildEditDlgGui>(NGuildGuiPaths::kEditDlg);
    ASSERT_NE(edit, nullptr);
    edit->mNotice->SetValue("Meet at dawn");
    // This slider's scale differs from the tax dialog's: 0.3 is expected to give 30 here, where
    // that one needs 0.6.
    edit->m_TexSlider->SetValue(0.3f);
    edit->OnClick_Save();
    RunQueue();
    ASSERT_EQ(m_Server->PostCount("GuildInfoEdit"), 1u) << "Save sends what was edited";
    // Both edits travel in the one request counted above.
    ExpectBody("GuildInfoEdit", {R"(guild_notice":"Meet at dawn")", R"(guild_taxratio":30)"}, {});
    EXPECT_EQ(m_Guild->MyGuildInst()->BaseInfo().guild_notice, "Meet at dawn");
    EXPECT_EQ(m_Guild->MyGuildInst()->BaseInfo().guild_taxratio, 30);
}

}  // namespace
