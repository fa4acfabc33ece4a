// The guild laboratory: the research assists' offers, the refusals before a laboratory research, the guild
// skills' block reasons, the laboratory list, and what the research dialogs do without a session.
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/economy/lab/NGuildSkillGui.h"
#include "client/guild/economy/lab/NGuildSkillGuiObj.h"
#include "client/guild/economy/lab/NGuildTechGui.h"
#include "client/guild/economy/lab/NGuildTechGuiObj.h"
#include "client/guild/economy/lab/NPanelGuildLabAssistDlg.h"
#include "client/guild/economy/lab/NPanelGuildLaboratoryDlg.h"
#include "client/guild/economy/lab/NPanelGuildSkillDevelopDlg.h"
#include "client/guild/economy/lab/NPanelGuildTechDevelopDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"
#include "tests/support/ClientTest.h"
#include "tests/support/DialogStack.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lab = NGuildLaboratory;

// Drives the laboratory dialogs, lists and rows from a model filled by hand, so every result
// follows from records the test itself wrote. The set-up makes the guild manager, removes the
// session and then adds the tables, the user and the guild, which the tests change through three
// shared pointers. Several tests walk a table of cases: set the model, open a dialog or call a
// check, compare the message box and close it before the next case. Lists build at once only when
// the model counts as freshly asked, so the tests that need rows set its flags and times first.
class GuildLabScreensTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen<NGuildManager>();
        eng::testing::RunFrames(1);
        // These screens run without a session: nothing goes out and the clock is the device's.
        if (NSession* session = NSession::Existing()) {
            eng::World::DestroyImmediate(&session->Owner());
        }
        eng::SceneObject* stores = eng::SceneObject::Create("Stores");
        m_Data = stores->AddComponent<NDataManager>();
        m_User = stores->AddComponent<NUserInstance>();
        m_Guild = stores->AddComponent<NGuildInven>();
        // The model and the record pushed below both carry 9, so the gold in that record belongs
        // to the guild the model stands for.
        m_Guild->m_GuildSeq = 9;
        // The highest right by default, so that tests about anything else aren't stopped by the
        // grade; the refusal test sets its own grade for each case.
        m_Guild->SetGuildGrade(NGuildGrade::Master);
        NetGuildInfo info;
        info.guild_seq = 9;
        info.guild_gold = 1'000'000;
        m_Guild->Push_GuildInfo(info);
        // Attack (1) and armour (2) open at skill laboratory 1; added attack (3) needs attack at 5 and the
        // laboratory at 2.
        std::vector<NGuildSkillData> rows;
        // Each tuple is index, kind, opening laboratory level, parent index and parent level. A
        // parent of 0 means none: skills 1 and 2 depend on the laboratory alone, and skill 3 also
        // on skill 1.
        for (const auto& [index, kind, labEnhance, parent, parentEnhance] :
             std::vector<std::tuple<int, NGuildSkillType, int, int, int>>{
                 {1, NGuildSkillType::Ad, 1, 0, 0},
                 {2, NGuildSkillType::Armor, 1, 0, 0},
                 {3, NGuildSkillType::AdAdd, 2, 1, 5}}) {
            NGuildSkillData row;
            row.m_GuildSkillIndex = index;
            row.m_GuildSkillType = kind;
            row.m_LabEnhance = labEnhance;
            row.m_ParentId = parent;
            row.m_ParentEnhance = parentEnhance;
            rows.push_back(row);
        }
        testsupport::SetTableRows(m_Data->m_GuildSkillLoad, m_Data->m_GuildSkillMap, rows,
                                  &NGuildSkillData::m_GuildSkillIndex);
    }

    // The end of the research is counted from the moment of the call, so a record built early in a
    // table of cases has a little less time left when its case runs. Without the last two
    // arguments the laboratory is at rest and its date is simply now.
    static NetGuildLabInfo LabRecord(Lab type, std::uint16_t level, bool researching = false,
                                     double minutesLeft = 0.0) {
        NetGuildLabInfo lab;
        lab.labType = type;
        lab.labLevel = level;
        lab.labState = researching ? NGuildLabState::Research : NGuildLabState::Normal;
        lab.labResearchDate = NSession::ServerNow().AddMinutes(minutesLeft);
        return lab;
    }
    // The assist dialog on a laboratory research with that much time left, one frame on.
    NPanelGuildLabAssistDlg* Assist(double minutesLeft) {
        NPanelGuildLabAssistDlg* dialog =
            NPanelGuildLabAssistDlg::Open(LabRecord(Lab::Training, 3, true, minutesLeft));
        eng::testing::RunFrames(1);
        return dialog;
    }
    // Can be called when no box is up, as after the cases that expect none. The frame afterwards
    // lets the closing take effect, so that the next case doesn't read an old text.
    static void CloseBox() {
        if (NOkMessageBox::sm_OkMessageBox) {
            NOkMessageBox::CloseMessageBox();
        }
        eng::testing::RunFrames(1);
    }

    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
    NGuildInven* m_Guild = nullptr;
};

// One step takes 10 minutes off and costs 30,000 gold or 10 rubies. An offer has to stay below the
// minutes left: with 15 minutes the first step (10) stands, the second (20) is refused and the
// offer stays at 30,000.
TEST_F(GuildLabScreensTest, AssistOffersStopShortOfTheResearchEndAndTheFillsKeepToThePurse) {
    using Dlg = NPanelGuildLabAssistDlg;
    struct Case {
        const char* name;
        std::int64_t gold;
        std::uint32_t ruby;
        double minutesLeft;
        // The buttons are kept as member function pointers and tapped in this order, with no frame
        // between them.
        std::vector<void (Dlg::*)()> taps;
        std::int32_t offeredGold;
        std::int32_t offeredRuby;
        bool refused;
    };
    // The fill buttons round down to whole steps. 45,000 gold would pay for 15 minutes, which is
    // one step of 30,000. 200 rubies would pay for 200 minutes, but only 45 whole minutes are
    // open, so four steps or 40 rubies. The half minute in 45.5 keeps that count at 45 although a
    // frame passes before the tap.
    const std::vector<Case> cases = {
        {"15 minutes: one step, the second would reach the end",
         1'000'000,
         0,
         15.0,
         {&Dlg::OnClick_GoldUp, &Dlg::OnClick_GoldUp},
         30'000,
         0,
         true},
        {"45,000 gold, 100 minutes: 15 minutes' gold is one step",
         45'000,
         0,
         100.0,
         {&Dlg::OnClick_GoldMax},
         30'000,
         0,
         false},
        {"200 rubies, 45:30: 45 open minutes are four steps",
         0,
         200,
         45.5,
         {&Dlg::OnClick_RubyMax},
         0,
         40,
         false},
        {"the down buttons stop at 0",
         1'000'000,
         100,
         100.0,
         {&Dlg::OnClick_GoldDn, &Dlg::OnClick_RubyDn},
         0,
         0,
         false},
        {"a step beyond the purse is refused", 20'000, 0, 100.0, {&Dlg::OnClick_GoldUp}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_User->SetGold(c.gold);
        m_User->SetRuby(c.ruby);
        Dlg* dialog = Assist(c.minutesLeft);
        ASSERT_NE(dialog, nullptr);
        for (auto tap : c.taps) {
            (dialog->*tap)();
        }
        EXPECT_EQ(dialog->m_Gold, c.offeredGold);
        EXPECT_EQ(dialog->m_Ruby, c.offeredRuby);
        // This looks for one message only. False means that the offer wasn't refused for reaching
        // the end; it doesn't say that no other box is up. In the last case 20,000 gold can't pay
        // a step of 30,000, and what counts there is that the offer stays at 0.
        EXPECT_EQ(testsupport::OkBoxText() == NUtil::Localize("Label_Guild_Assist_Impossible"), c.refused);
        CloseBox();
        dialog->OnClick_Close();
        // The next case opens the same dialog, so the closed one has to be gone from its static
        // instance first; 120 frames are the limit for that.
        ASSERT_TRUE(eng::testing::RunUntil([] { return !NPanelGuildLabAssistDlg::sm_Instance; }, 120));
    }
}

// The label adds up the minutes of both offers: one gold step and one ruby step give 10 + 10 = 20.
TEST_F(GuildLabScreensTest, AssistMinutesLabelCountsBothWealths) {
    m_User->SetGold(100'000);
    m_User->SetRuby(100);
    NPanelGuildLabAssistDlg* dialog = Assist(120.0);
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_GoldUp();
    dialog->OnClick_RubyUp();
    EXPECT_EQ(dialog->m_TxReduceTime->Text(), "20");
    // A frame has passed since the research was set to 120 minutes, so only 119 whole minutes are
    // left, and the offer of 20 brings them down to 99.
    EXPECT_EQ(dialog->Redude_RemainTime(), 119 - 20);
}

// The research runs on while an offer stands: at the send, an offer that now reaches the end is refused as
// the server refuses it (nothing goes out, the dialog and the offer stay for the player to lower).
TEST_F(GuildLabScreensTest, AnOfferThatTheRunningResearchCaughtUpWithIsRefusedAtTheSend) {
    m_User->SetGold(1'000'000);
    // 25 minutes leave room for two steps, 20 minutes for 60,000 gold. Both are accepted here, so
    // the later refusal can only come from the send.
    NPanelGuildLabAssistDlg* dialog = Assist(25.0);
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_GoldUp();
    dialog->OnClick_GoldUp();
    ASSERT_EQ(dialog->m_Gold, 60'000);
    // Moves the end closer in the dialog's own record instead of waiting: the standing offer of 20
    // minutes now goes beyond the 15 that are left. Changing the guild model's list would not be
    // the same, as the dialog was opened with a record of its own.
    dialog->m_GuildLabInfo->labResearchDate = NSession::ServerNow().AddMinutes(15.0);
    dialog->OnClick_Assist();
    EXPECT_EQ(testsupport::OkBoxText(), NUtil::Localize("Label_Guild_Assist_Impossible"));
    EXPECT_EQ(NPanelGuildLabAssistDlg::sm_Instance.Get(), dialog);
    EXPECT_EQ(dialog->m_Gold, 60'000);
}

// 9 minutes are less than one step of 10, so no offer is possible at all. The dialog must find
// this out by itself and close, with no button tapped.
TEST_F(GuildLabScreensTest, AssistCloseToTheEndClosesOnTheCountdown) {
    NPanelGuildLabAssistDlg* dialog = Assist(9.0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(eng::testing::RunUntil([] { return !NPanelGuildLabAssistDlg::sm_Instance; }, 120));
    EXPECT_EQ(testsupport::OkBoxText(), NUtil::Localize("Label_Guild_Assist_Impossible"));
}

TEST_F(GuildLabScreensTest, WithoutASessionTheResearchAndAssistDialogsStayOpenAndSayTheConnectionIsMissing) {
    // The whole test rests on this: with a session present the taps would take another path and
    // the missing connection would never be reported.
    ASSERT_EQ(NSession::Existing(), nullptr);
    const std::string box = NUtil::Localize("Message_System_Check_Network_Connect");
    // Each entry opens its dialog, taps the button that would send, runs 60 frames so that a
    // dialog about to close has time to go, and returns whether the static instance is still set.
    const std::vector<std::pair<const char*, std::function<bool()>>> dialogs = {
        {"laboratory assist",
         [&] {
             // Enough for one step of 30,000, so that there is an offer to send when the assist
             // button is tapped.
             m_User->SetGold(100'000);
             NPanelGuildLabAssistDlg* dialog = Assist(100.0);
             dialog->OnClick_GoldUp();
             dialog->OnClick_Assist();
             eng::testing::RunFrames(60);
             return static_cast<bool>(NPanelGuildLabAssistDlg::sm_Instance);
         }},
        {"laboratory research",
         [&] {
             NPanelGuildTechDevelopDlg::Open(LabRecord(Lab::Castle, 1));
             eng::testing::RunFrames(1);
             NPanelGuildTechDevelopDlg::sm_Instance->OnClick_GuildTeckDevelop();
             eng::testing::RunFrames(60);
             return static_cast<bool>(NPanelGuildTechDevelopDlg::sm_Instance);
         }},
        {"skill research",
         [&] {
             NetGuildSkillInfo skill;
             // Skill 1 is a row of the table filled in the set-up; its level stays at the record's
             // default.
             skill.skillSeq = 1;
             NPanelGuildSkillDevelopDlg::Open(skill);
             eng::testing::RunFrames(1);
             NPanelGuildSkillDevelopDlg::sm_Instance->OnClick_EnhanceSkill();
             eng::testing::RunFrames(60);
             return static_cast<bool>(NPanelGuildSkillDevelopDlg::sm_Instance);
         }},
    };
    for (const auto& [name, tryIt] : dialogs) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(tryIt()) << "the dialog stays open";
        EXPECT_EQ(testsupport::OkBoxText(), box);
        // All three dialogs raise the same text, so a box left open by one would let the next pass
        // without raising its own.
        CloseBox();
    }
}

// A running research of the laboratory itself is looked at before the grade: the first case fails
// on both and gets the research message. Another laboratory's research comes before the castle's
// cap: Skill 2 beside Castle 2 is at the cap too, yet the box names the running Training.
TEST_F(GuildLabScreensTest, ResearchRefusalsComeInOrder) {
    const auto possibleAfter = [](std::string level) {
        return eng::TextFormat::Format(NUtil::Localize("LAB_Possible_After_Comp"), level);
    };
    const std::string castleName = NUtil::Localize("GuildLaboratory_Castle");
    const std::string trainingName = NUtil::Localize("GuildLaboratory_Training");
    struct Case {
        const char* name;
        NGuildGrade grade;
        std::vector<NetGuildLabInfo> labs;
        NetGuildLabInfo tried;
        // Tells the two callers of the check apart. The panel explains a running research while a
        // row stays silent, and for a missing right each shows its own message.
        bool fromPanel;
        std::string box;  // empty: the research dialog may open
    };
    // The cap is the castle's level, and a laboratory must be below it. Skill 2 under Castle 2
    // needs castle level 3, Skill 0 without a castle record needs 1, and Skill 1 under Castle 2
    // may go on. The castle itself is bound neither by this cap nor by another laboratory's
    // research.
    const std::vector<Case> cases = {
        {"researching, from the panel",
         NGuildGrade::Normal,
         {LabRecord(Lab::Castle, 2)},
         LabRecord(Lab::Skill, 1, true, 50),
         true,
         NUtil::Localize("Message_Guild_Lab_Researching")},
        {"researching, from a row: nothing",
         NGuildGrade::Normal,
         {LabRecord(Lab::Castle, 2)},
         LabRecord(Lab::Skill, 1, true, 50),
         false,
         ""},
        {"no authority, panel",
         NGuildGrade::Normal,
         {LabRecord(Lab::Castle, 2)},
         LabRecord(Lab::Skill, 1),
         true,
         NUtil::Localize("Message_Guild_Lab_NoAuthority")},
        {"no authority, row",
         NGuildGrade::Normal,
         {LabRecord(Lab::Castle, 2)},
         LabRecord(Lab::Skill, 1),
         false,
         NUtil::Localize("ERROR_GUILD_PERMISSION")},
        {"another laboratory researches",
         NGuildGrade::Master,
         {LabRecord(Lab::Castle, 2), LabRecord(Lab::Training, 1, true, 30)},
         LabRecord(Lab::Skill, 2),
         true,
         possibleAfter("Lv.1 " + trainingName)},
        {"the castle researches beside another",
         NGuildGrade::Master,
         {LabRecord(Lab::Castle, 2), LabRecord(Lab::Training, 1, true, 30)},
         LabRecord(Lab::Castle, 2),
         true,
         ""},
        {"at the castle's cap",
         NGuildGrade::Master,
         {LabRecord(Lab::Castle, 2)},
         LabRecord(Lab::Skill, 2),
         true,
         eng::TextFormat::Format(NUtil::Localize("LAB_Need_Research"), 3, castleName)},
        {"no castle record: cap 0",
         NGuildGrade::Master,
         {},
         LabRecord(Lab::Skill, 0),
         true,
         eng::TextFormat::Format(NUtil::Localize("LAB_Need_Research"), 1, castleName)},
        {"below the cap",
         NGuildGrade::Master,
         {LabRecord(Lab::Castle, 2)},
         LabRecord(Lab::Skill, 1),
         true,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Guild->SetGuildGrade(c.grade);
        m_Guild->m_GuildLabInfo = c.labs;
        // An empty box isn't enough for a yes: a row whose laboratory is already researching gets
        // a silent no. That is why the state is part of the expected value.
        EXPECT_EQ(NGuildTechGui::CheckDevelop(c.tried, c.fromPanel),
                  c.box.empty() && (c.tried.labState == NGuildLabState::Normal));
        EXPECT_EQ(testsupport::OkBoxText(), c.box);
        CloseBox();
    }
}

// Without a guild model there is no castle record either: its cap of 0 leaves only the castle to research.
TEST_F(GuildLabScreensTest, WithoutAGuildModelOnlyTheCastleMayResearch) {
    // Only the static reference is emptied. The component lives on under its scene object, so the
    // same model can be put back at the end.
    NGuildInven::sm_Instance.Reset();
    EXPECT_TRUE(NGuildTechGui::CheckDevelop(LabRecord(Lab::Castle, 1), true));
    // Training at level 0 already meets the cap of 0, so the message asks for castle level 1, just
    // as it does for a guild without a castle record.
    EXPECT_FALSE(NGuildTechGui::CheckDevelop(LabRecord(Lab::Training, 0), true));
    EXPECT_EQ(testsupport::OkBoxText(), eng::TextFormat::Format(NUtil::Localize("LAB_Need_Research"), 1,
                                                                NUtil::Localize("GuildLaboratory_Castle")));
    CloseBox();
    // Puts the model back for whatever still uses it after the test body. The checks above are
    // EXPECT, which don't leave the function, so this line is reached even when one of them fails.
    NGuildInven::sm_Instance = eng::Ref<NGuildInven>(m_Guild);
}

TEST_F(GuildLabScreensTest, TheListShowsTheGateLaboratoriesOnlyWhileTheirResearchIsOpen) {
    // Only two records, yet the list is expected to show more: Training and Skill have rows
    // without a record. Door has one and must still be hidden while the lock holds, so it's the
    // lock that decides and not the record.
    m_Guild->m_GuildLabInfo = {LabRecord(Lab::Castle, 3), LabRecord(Lab::Door, 2)};
    // Asked for a moment ago: the dialog builds the list from the model at once.
    m_Guild->m_Dirty_GuildLabTechInfo = false;
    m_Guild->LastGuildLabInfoTime = NSession::ServerNow();
    const auto rows = [](NGuildTechGui& screen) {
        std::vector<Lab> kinds;
        // The loop ends at the first index without a row. Rows that exist but are switched off are
        // skipped, since a locked laboratory counts as not shown.
        for (int i = 0; NGuildTechGuiObj* row = screen.GetItemAt<NGuildTechGuiObj>(i); ++i) {
            if (row->Owner().ActiveSelf()) {
                kinds.push_back(row->LabInfo()->labType);
            }
        }
        return kinds;
    };
    m_User->m_UserType = static_cast<UserTypeCode>(3);
    m_Data->m_PolicyData = std::make_shared<NPolicyData>();
    m_Data->m_PolicyData->m_LockContent = {{NPlatform::Android, NPolicyLockContent::Guild_Research_War}};
    NPanelGuildLaboratoryDlg* dialog =
        NManagerBase::sm_BaseInstance
            ->PushDialog(NPanelGuildLaboratoryDlg::kPath, GameLoad::CachingType::Mortality_LoadStep)
            ->GetComponent<NPanelGuildLaboratoryDlg>();
    eng::testing::RunFrames(2);
    NGuildTechGui& screen = *dialog->m_GuildTechGui;
    EXPECT_EQ(rows(screen), (std::vector<Lab>{Lab::Castle, Lab::Training, Lab::Skill}));
    EXPECT_EQ(screen.SelectedGuildLab(), Lab::Castle);
    // The open dialog doesn't have to be built again: after the lock is taken away, one update of
    // the list brings in the four gate laboratories behind the first three.
    m_Data->m_PolicyData->m_LockContent.clear();
    screen.UpdateGuildTechGui();
    eng::testing::RunFrames(2);
    EXPECT_EQ(rows(screen), (std::vector<Lab>{Lab::Castle, Lab::Training, Lab::Skill, Lab::Door, Lab::Wall,
                                              Lab::Tower, Lab::Room}));
    NGuildTechGuiObj* door = screen.FindNGuildTechGuiObj(Lab::Door);
    ASSERT_NE(door, nullptr);
    // A gate laboratory at level 2 stands for gate level 3, and 4 next.
    const auto options = door->GetLabOption();
    // Stops the test here if the count differs, as the lines below read the first entry by index.
    ASSERT_EQ(options.size(), 6u);
    EXPECT_EQ(options[0].current, NUtil::Localize("LAB_ABILITY_Door") +
                                      eng::TextFormat::Format(NUtil::Localize("LAB_ABILITY_Level"), 3));
    EXPECT_EQ(options[0].next, eng::TextFormat::Format(NUtil::Localize("LAB_ABILITY_Level"), 4));
    // A laboratory never developed shows its name alone; the detail starts at level 1.
    NGuildTechGuiObj* wall = screen.FindNGuildTechGuiObj(Lab::Wall);
    EXPECT_EQ(wall->m_TxTechName->Text(), NUtil::Localize("GuildLaboratory_Wall"));
    screen.SelectGuildTechGui(Lab::Wall);
    EXPECT_EQ(screen.m_TxCurLabAbilityLevel->Text(), "Lv.1 " + NUtil::Localize("GuildLaboratory_Wall"));
    EXPECT_FALSE(screen.m_TxNextLabAbilityLevel->Owner().ActiveSelf());
}

// State 0 means nothing holds the skill back, 1 that the laboratory does and 2 that the parent
// skill does. The laboratory is looked at first, and the reason text names the level that is
// needed.
TEST_F(GuildLabScreensTest, SkillRowsNameWhatHoldsThemBack) {
    const auto needLab = [](int level) {
        return eng::TextFormat::Format(NUtil::Localize("LAB_SKILL_Dev_NeedResearch"), level);
    };
    const auto skill = [](std::uint32_t seq, std::uint16_t level) {
        NetGuildSkillInfo info;
        info.skillSeq = seq;
        info.skillLevel = level;
        return info;
    };
    struct Case {
        const char* name;
        // Empty means no laboratory record at all, the castle's included.
        std::optional<std::uint16_t> skillLab;
        std::vector<NetGuildSkillInfo> skills;
        std::uint32_t shown;
        int state;
        std::string reason;
    };
    const std::string parentName = NUtil::Localize("LAB_SKILL_Ad");
    // A skill needs a laboratory one level above its own: level 3 under laboratory 3 asks for 4,
    // level 2 is open. Skill 3 at level 0 would need only 1 by that rule, but it opens at 2, so
    // under laboratory 1 the text asks for 2. With skill 1 at 4 or missing, its parent level of 5
    // is what is lacking. At level 10 the text is empty even though laboratory 20 leaves room.
    const std::vector<Case> cases = {
        {"no skill laboratory", std::nullopt, {}, 1, 1, needLab(1)},
        {"at the laboratory's cap", 3, {skill(1, 3)}, 1, 1, needLab(4)},
        {"open below the cap", 3, {skill(1, 2)}, 1, 0, NUtil::Localize("LAB_SKILL_Dev_Able")},
        {"not opened yet", 3, {}, 2, 0, NUtil::Localize("LAB_SKILL_Dev_OpenAble")},
        {"the laboratory's opening level outranks the cap", 1, {skill(1, 5)}, 3, 1, needLab(2)},
        {"the parent skill too low",
         3,
         {skill(1, 4)},
         3,
         2,
         eng::TextFormat::Format(NUtil::Localize("LAB_SKILL_Dev_NeedParentSkill"), parentName, 5)},
        {"the parent skill missing",
         3,
         {},
         3,
         2,
         eng::TextFormat::Format(NUtil::Localize("LAB_SKILL_Dev_NeedParentSkill"), parentName, 5)},
        {"the parent raised: open", 3, {skill(1, 5)}, 3, 0, NUtil::Localize("LAB_SKILL_Dev_OpenAble")},
        {"at the highest level: nothing to say", 20, {skill(1, 10)}, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Guild->m_GuildLabInfo.clear();
        if (c.skillLab) {
            m_Guild->m_GuildLabInfo = {LabRecord(Lab::Castle, 10), LabRecord(Lab::Skill, *c.skillLab)};
        }
        m_Guild->GuildSkillInfo = c.skills;
        eng::SceneObject* object = NObjectTemplate::Find(NGuildSkillGuiObj::kPath)->Instantiate();
        auto* row = object->GetComponent<NGuildSkillGuiObj>();
        // The row gets the level the guild holds for this skill, or 0 when the case doesn't list
        // it. The 0 is typed because both returns of the lambda must have the same type.
        row->SetSkillInfo(skill(c.shown, [&] {
            for (const NetGuildSkillInfo& held : c.skills) {
                if (held.skillSeq == c.shown) {
                    return held.skillLevel;
                }
            }
            return std::uint16_t{0};
        }()));
        EXPECT_EQ(row->DevelopState(), c.state);
        EXPECT_EQ(row->m_TxSkillState->Text(), c.reason);
        eng::World::DestroyImmediate(object);
    }
}

// Slot i holds the skill of table index i + 1 (a slot without a row stays empty), and dragging a row drags
// the list.
TEST_F(GuildLabScreensTest, SkillRowsStandInTheirSlotsAndDragTheList) {
    // Both lists asked for a moment ago: the rows are built from the model at once.
    m_Guild->m_Dirty_GuildLabTechInfo = false;
    m_Guild->LastGuildLabInfoTime = NSession::ServerNow();
    m_Guild->m_Dirty_GuildLabSkillInfo = false;
    m_Guild->LastGuildSkillInfoTime = NSession::ServerNow();
    // The skill panel is made from its template alone, without the laboratory dialog around it,
    // and gets one frame to build its rows.
    eng::SceneObject* object = NObjectTemplate::Find(NConstants::NPanelGuildSkillLabDlg_Path)->Instantiate();
    eng::testing::RunFrames(1);
    auto* screen = object->GetComponent<NGuildSkillGui>();
    ASSERT_NE(screen, nullptr);
    // The row list is an optional that stays empty until the rows are built, so it has to be
    // checked before its size is read.
    ASSERT_TRUE(screen->m_SkillGuiObjList);
    ASSERT_EQ(screen->m_SkillGuiObjList->size(), 3u) << "three rows in the table";
    for (std::size_t i = 0; i < screen->m_SkillGuiObjList->size(); ++i) {
        SCOPED_TRACE(i);
        NGuildSkillGuiObj* row = (*screen->m_SkillGuiObjList)[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Owner().Parent(), screen->m_SkillParentList[i].Get());
        EXPECT_EQ(row->SkillInfo()->skillSeq, i + 1);
        const auto* drag = row->Owner().GetComponent<eng::GuiDragScrollView>();
        ASSERT_NE(drag, nullptr);
        // It must be this screen's own scroll view; with another one, or none, a drag that starts
        // on a row would not move the list.
        EXPECT_EQ(drag->ScrollView(), screen->m_ScrollView.Get());
    }
    // Index 3 is the slot for skill 4. The slot itself exists in the template, so it's the missing
    // child that shows it was left empty.
    EXPECT_EQ(screen->m_SkillParentList[3]->ChildCount(), 0) << "no row 4 in the table";
    eng::World::DestroyImmediate(object);
}

// Level 0 has no current effect to set beside a next one and level 10 has no next level, so both
// give a single line; level 4 lies between and gives two.
TEST_F(GuildLabScreensTest, SkillEffectTextHasANextLineOnlyBetweenTheEnds) {
    const auto text = [](std::uint16_t level) {
        NetGuildSkillInfo skill;
        skill.skillSeq = 3;
        skill.skillLevel = level;
        return NGuildSkillGui::GetSkillAbilityString(&skill);
    };
    // Counts line breaks and adds one, so a text without a break is one line.
    const auto lines = [](const std::string& s) { return 1 + std::count(s.begin(), s.end(), '\n'); };
    EXPECT_EQ(lines(text(0)), 1);
    EXPECT_EQ(lines(text(4)), 2);
    EXPECT_EQ(lines(text(10)), 1);
    // Added attack at level 4: 9 now, 10 next, both plain numbers.
    EXPECT_EQ(text(4), eng::TextFormat::Format(NUtil::Localize("LAB_ABILITY_SKILL_AdAdd"), 9.0f) + "\n" +
                           eng::TextFormat::Format(NUtil::Localize("LAB_SKILL_Dev_Ability"), "9", "10"));
}

}  // namespace
