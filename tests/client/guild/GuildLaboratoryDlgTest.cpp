// The laboratory dialog against the stand-in: the laboratories asked for at most once in 10 seconds, the
// guild-skill tab's ask once its 10 seconds have passed, and the header drawn from a research's answer.
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/guild/economy/lab/NGuildSkillGui.h"
#include "client/guild/economy/lab/NGuildTechGui.h"
#include "client/guild/economy/lab/NGuildTechGuiObj.h"
#include "client/guild/economy/lab/NPanelGuildLaboratoryDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/StartAccount.h"
#include "tests/client/guild/GuildServerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Lab = NGuildLaboratory;
using LabMode = NPanelGuildLaboratoryDlg::NGuildLaboratoryMode;

// Opens the laboratory dialog of a guild founded with a known treasury and compares the server's
// request log and the header before and after each step. A request leaves only when the queue is
// run, and its answer goes into the guild model, from which the lists and the header are drawn.
// The model outlives a dialog and keeps the time of the last ask, so a test can age it or make it
// fresh to decide whether the next opening or tab change asks again.
constexpr std::uint32_t kLabTreasury = 1'000'000;

class GuildLaboratoryDlgTest : public guildtest::GuildServerTest {
public:
    void SetUp() override {
        GuildServerTest::SetUp();
        testing_gameserver::StartAccount start;
        // The player gets the gold that founding costs, while the treasury is set apart from it.
        // Both are given to the server before the login, so that the account starts with them.
        start.wealth["gold"] = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE;
        start.guildGold = kLabTreasury;
        m_Server->SetStartAccount(start);
        Login("laboratory master");
        ASSERT_TRUE(Run(m_Session->Process_GuildCreate("Bench", "", 0, true, {1, 2}, 0, 0)));
        // The tests read the guild through this pointer without checking it again. A failed ASSERT
        // in the set-up keeps the test body from running.
        ASSERT_TRUE(m_Guild->MyGuildInst());
    }
    // Counts over the whole log, login and founding included, so a test takes the number before
    // its step and compares the difference.
    int Asks(const std::string& packet) const {
        return static_cast<int>(std::ranges::count(m_Server->Requests(), packet,
                                                   [](const auto& request) { return request.packet; }));
    }
    NPanelGuildLaboratoryDlg* OpenDialog() {
        auto* dialog = Open<NPanelGuildLaboratoryDlg>(NPanelGuildLaboratoryDlg::kPath);
        RunQueue();
        // The condition never comes true, so the run goes to its limit and the dialog has time to
        // build its rows from the answer.
        RunPaced([] { return false; }, 2);
        return dialog;
    }
};

TEST_F(GuildLaboratoryDlgTest, OpeningTwiceWithinTenSecondsAsksForTheLaboratoriesOnce) {
    const int before = Asks("GuildLabInfo");
    NPanelGuildLaboratoryDlg* first = OpenDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Asks("GuildLabInfo"), before + 1);
    ASSERT_TRUE(first->m_GuildTechGui);
    EXPECT_NE(first->m_GuildTechGui->FindNGuildTechGuiObj(Lab::Castle), nullptr) << "built from the answer";
    // Removes the first dialog so that the second is really built anew. The model stays, and with
    // it the time of the first ask, which is what holds back a second one.
    eng::World::DestroyImmediate(&first->Owner());

    NPanelGuildLaboratoryDlg* second = OpenDialog();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Asks("GuildLabInfo"), before + 1) << "the second opening builds from the model";
    EXPECT_NE(second->m_GuildTechGui->FindNGuildTechGuiObj(Lab::Castle), nullptr);
}

TEST_F(GuildLaboratoryDlgTest, TheSkillTabAsksOnceItsTenSecondsHavePassedAndFillsFromTheAnswer) {
    NPanelGuildLaboratoryDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Asked a moment ago: the tab shows the model's skills without a request.
    m_Guild->m_Dirty_GuildLabSkillInfo = false;
    // The flag and the time are set together: the flag says that the model isn't out of date, the
    // time that the 10 seconds aren't over.
    m_Guild->LastGuildSkillInfoTime = NSession::ServerNow();
    int before = Asks("GuildSkillInfo");
    dialog->SetGuildLaboratoryMode(LabMode::Skill);
    RunQueue();
    EXPECT_EQ(Asks("GuildSkillInfo"), before);
    EXPECT_TRUE(dialog->m_FrameList[1]->ActiveSelf());
    EXPECT_FALSE(dialog->m_FrameList[0]->ActiveSelf());

    // Back to the other tab first, so that choosing the skill tab below is a real change of mode.
    dialog->SetGuildLaboratoryMode(LabMode::Tech);
    // 11 seconds is just past the limit of 10. The flag was cleared above, so the age alone has to
    // bring the request.
    m_Guild->LastGuildSkillInfoTime = NSession::ServerNow().AddSeconds(-11.0);
    before = Asks("GuildSkillInfo");
    dialog->SetGuildLaboratoryMode(LabMode::Skill);
    RunQueue();
    RunPaced([] { return false; }, 2);
    EXPECT_EQ(Asks("GuildSkillInfo"), before + 1);
    ASSERT_TRUE(dialog->m_GuildSkillGui);
    EXPECT_TRUE(dialog->m_GuildSkillGui->m_SkillGuiObjList.has_value()) << "the rows come with the answer";
}

TEST_F(GuildLaboratoryDlgTest, TheHeaderShowsTheGuildGoldOfTheResearchAnswer) {
    NPanelGuildLaboratoryDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const std::uint32_t cost = NGuildInven::GuildLabResearchGold(Lab::Castle, 2);
    // Both numbers are unsigned: a cost above the treasury would wrap round to a huge sum in the
    // subtraction below instead of going negative.
    ASSERT_LT(cost, kLabTreasury);
    const std::string after = NUtil::GetMoneyString(std::to_string(kLabTreasury - cost));
    // Makes sure the expected sum isn't there already, or the check after the research would prove
    // nothing.
    EXPECT_NE(dialog->m_TxGuildGold->Text(), after) << "the template's text until a research starts";
    ASSERT_TRUE(Run(m_Session->Process_GuildLabResearch(Lab::Castle, 2)));
    EXPECT_EQ(dialog->m_TxGuildGold->Text(), after);
    EXPECT_EQ(dialog->m_TxGuildLevel->Text(), "Lv." + std::to_string(m_Guild->MyGuildInst()->Level()));
}

// The text of a control's caption: the label among its children.
std::string CaptionOf(const eng::SceneObject& control) {
    for (int i = 0; i < control.ChildCount(); ++i) {
        // The first direct child with a label wins; deeper levels aren't searched. A control
        // without one gives a fixed text, so the comparison fails readably.
        if (const auto* label = control.GetChild(i)->GetComponent<eng::GuiLabel>()) {
            return label->Text();
        }
    }
    return "(no caption)";
}

// Each tab and research button of the laboratory reads what it does, on the laboratory's detail and on its
// row alike: while a research runs, its stop and assist buttons are the ones shown.
TEST_F(GuildLaboratoryDlgTest, EachTabAndResearchButtonReadsItsCaption) {
    NPanelGuildLaboratoryDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Started before the row is looked up, so that the detail and the row are both read with a
    // research running on the castle.
    ASSERT_TRUE(Run(m_Session->Process_GuildLabResearch(Lab::Castle, 2)));
    NGuildTechGui* tech = dialog->m_GuildTechGui.Get();
    ASSERT_NE(tech, nullptr);
    NGuildTechGuiObj* row = tech->FindNGuildTechGuiObj(Lab::Castle);
    ASSERT_NE(row, nullptr);
    struct Case {
        const eng::SceneObject* control;
        const char* caption;
    };
    // The captions are read whether or not a control is active, so Develop can stand in the same
    // table as the stop and assist buttons.
    for (const Case& c :
         {Case{dialog->Owner().FindChild("Tab_Tech"), "Labs"},
          Case{dialog->Owner().FindChild("Tab_Skill"), "Guild skills"},
          Case{tech->m_BtnDevelopObj.Get(), "Develop"}, Case{tech->m_BtnCancleObj.Get(), "Stop developing"},
          Case{tech->m_BtnAssistObj.Get(), "Assist"}, Case{row->m_BtnAssi.Get(), "Assist"},
          Case{row->m_BtnDevCancel.Get(), "Stop developing"}}) {
        // A control that isn't found enters the table as null, so it's checked here before its
        // caption and name are read.
        ASSERT_NE(c.control, nullptr);
        EXPECT_EQ(CaptionOf(*c.control), c.caption) << c.control->Name();
    }
}

// A skill's research pays from the guild's purse as well: the skill reply's redraw (after the answer's gold
// is stored) shows the purse in the header too.
TEST_F(GuildLaboratoryDlgTest, TheHeaderShowsThePurseAfterASkillReply) {
    NPanelGuildLaboratoryDlg* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Writes the lowered sum straight into the model, as an answer would have done by then,
    // without sending a skill research.
    m_Guild->MyGuildInst()->BaseInfo().guild_gold = kLabTreasury - NGuildInven::GetResearch_SkillGold(1);
    const std::string after =
        NUtil::GetMoneyString(std::to_string(m_Guild->MyGuildInst()->BaseInfo().guild_gold));
    ASSERT_NE(dialog->m_TxGuildGold->Text(), after);
    // Runs the redraw hook by itself. The header wasn't touched by the change of the model above,
    // so the new text can only come from this call.
    NGuildReplyHooks::OnSkillRedraw.Run(1);
    EXPECT_EQ(dialog->m_TxGuildGold->Text(), after);
}

}  // namespace
