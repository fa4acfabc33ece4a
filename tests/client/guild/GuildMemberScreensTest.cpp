// The guild's member screens against the stand-in: the member order by each key, today's attendance by
// calendar date, the options a grade may use, the management dialog's permission toggles and edit
// refusals, and the reward dialog's tabs and claims.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/content/NClientContent.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildRewardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"
#include "client/guild/lobby/NPanelGuildCreateDlg.h"
#include "client/guild/lobby/NPanelGuildJoinConditionDlg.h"
#include "client/guild/members/NGuildMemberFrameGui.h"
#include "client/guild/members/NGuildMemberObjectGui.h"
#include "client/guild/members/NPanelGuildManagementDlg.h"
#include "client/guild/members/NPanelGuildMemberDetailDlg.h"
#include "client/guild/members/NPanelGuildMemberDlg.h"
#include "client/guild/members/NPanelGuildMemberOptDlg.h"
#include "client/guild/members/NPanelGuildNoticeDlg.h"
#include "client/guild/records/NGuildRewardObjectGui.h"
#include "client/guild/records/NPanelGuildCommonRewardDlg.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/guild/records/NPanelGuildAttendDlg.h"
#include "client/guild/records/NPanelGuildCommonRewardHelpDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"
#include "tests/client/guild/GuildServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

// Drives the guild member screens and checks what they show, which message they raise and which
// requests reach the test server. Belong puts a guild of three into the client's store, a test
// opens a dialog on it and calls its click handlers, and RunQueue lets the queued requests go out
// before the posts are counted. The store, the message box and the server's counts are shared by
// all steps of a test, so loops close the box between cases and compare counts with one taken
// earlier. Handlers with a leading underscore are the confirmed half of an action and are called
// directly, without pressing the box's button. Two plain tests at the top check sorting and
// attendance without any screen, using records from this helper.
NetGuildMemberInfo Member(std::uint64_t seq, const char* nick, NGuildGrade grade,
                          std::uint32_t contribution = 0, int updatedMinute = 0) {
    NetGuildMemberInfo m;
    m.user_seq = seq;
    m.user_nickname = nick;
    m.guild_member_grade = grade;
    m.contributiveness = contribution;
    m.contributiveness_update_dt = *eng::DateTime::FromParts(2026, 1, 1, 0, updatedMinute);
    return m;
}

// Turns the sorted pointers into nicknames, so that an order can be compared and printed as a list
// of names.
std::vector<std::string> Names(const std::vector<const NetGuildMemberInfo*>& order) {
    std::vector<std::string> names;
    for (const NetGuildMemberInfo* m : order) {
        names.push_back(m->user_nickname);
    }
    return names;
}

// Cid and Bo both have 300, but Bo's was updated at minute 10 and Cid's at minute 30, so Bo leads.
// Low first is the exact reverse, ties included: Cid then comes before Bo. Abe and Cid share a
// grade and fall back to the nickname, although their contributions would order them the other
// way.
TEST(GuildMemberOrderTest, EachKeyOrdersTheMembersAndLowFirstReversesIt) {
    using S = GameSort::NGuildMemberSort;
    const std::vector<NetGuildMemberInfo> members = {
        Member(1, "Cid", NGuildGrade::Normal, 300, 30), Member(2, "Amy", NGuildGrade::SubMaster, 200, 0),
        Member(3, "Bo", NGuildGrade::Master, 300, 10), Member(4, "Abe", NGuildGrade::Normal, 100, 0)};
    struct Case {
        S key;
        bool high;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        // Equal contributions: who reached it earlier first.
        {S::Contribution, true, {"Bo", "Cid", "Amy", "Abe"}},
        {S::Contribution, false, {"Abe", "Amy", "Cid", "Bo"}},
        // Grades: master, sub-masters, the rest by nickname.
        {S::Authority, true, {"Bo", "Amy", "Abe", "Cid"}},
        {S::Authority, false, {"Cid", "Abe", "Amy", "Bo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.key) + (c.high ? " high" : " low"));
        EXPECT_EQ(Names(NGuildMemberFrameGui::Sorted(members, c.key, c.high)), c.order);
    }
}

TEST(GuildMemberOrderTest, AttendanceCountsOnlyTodaysCalendarDate) {
    // A fixed time is passed in, so the result does not depend on the day the test runs.
    const eng::DateTime now = *eng::DateTime::FromParts(2026, 12, 31, 15, 0);
    struct Case {
        const char* day;
        bool attended;
    };
    // The dates catch shortcuts in the comparison: 31 October shares the day of the month, and 31
    // December 2025 shares the day, the month and the day of the year. Text that is no date, empty
    // or impossible, counts as not attended.
    const Case cases[] = {
        {"2026-12-31", true},  {"2026-12-31 08:30:00", true},
        {"2026-11-31", false},  // no such date
        {"2026-10-31", false},  // the same day of an earlier month
        {"2025-12-31", false},  // a year back
        {"2026-12-30", false}, {"", false},
        {"yesterday", false},
    };
    for (const Case& c : cases) {
        NetGuildMemberInfo m = Member(1, "Amy", NGuildGrade::Normal);
        m.attendence_day = c.day;
        EXPECT_EQ(NGuildMemberObjectGui::IsAttendence(m, now), c.attended) << c.day;
    }
}

// Adds a ready guild and short readers for messages and visibility to the server fixture, which
// supplies the store, the user and the server. A test calls Belong before opening a dialog, and
// may call it again to start a new case with another grade.
class GuildMemberScreensTest : public guildtest::GuildServerTest {
public:
    // The player's guild 9 with the player (at that grade), Bob (normal) and Sue (sub-master); the member
    // list just fetched, so that a screen draws it without asking.
    void Belong(NGuildGrade grade) {
        // The guild's number and its record are set before the own guild is reached through
        // MyGuildInst below.
        m_Guild->m_GuildSeq = 9;
        m_Guild->SetGuildGrade(grade);
        NetGuildInfo info;
        info.guild_seq = 9;
        info.guild_membercnt = 3;
        info.guild_intro = "Welcome";
        m_Guild->Push_GuildInfo(info);
        // The player's own entry carries the same grade as the store, so screens that read either
        // one agree.
        NetGuildMemberInfo me = Member(m_User->UserSeq(), m_User->m_NickName().c_str(), grade);
        // The player is the one member with attendance today, which gives the 1/3 of the member
        // dialog.
        me.attendence_day = eng::DateTime::Now().ToString("yyyy-MM-dd");
        // Sue is the sub-master unless the player holds that grade; then she is the master.
        NetGuildMemberInfo sue = Member(
            kSue, "Sue", grade == NGuildGrade::SubMaster ? NGuildGrade::Master : NGuildGrade::SubMaster);
        m_Guild->Push_GuildMembers(9, {me, Member(kBob, "Bob", NGuildGrade::Normal), sue});
        // The cleared mark and the current time together make the list count as fresh. A test that
        // wants a new request moves the time back.
        m_Guild->MyGuildInst()->m_Dirty_Members = false;
        m_Guild->MyGuildInst()->m_Dirty_Members_Time = NSession::ServerNow();
    }
    // The text of the open message box, or an empty string when none is open. The box stays open
    // until it is closed, so a loop that expects the same message again has to close it first.
    static std::string Notice() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    // A null reference counts as not shown, and the object's own flag is read, not that of its
    // parents.
    static bool Shown(const eng::Ref<eng::SceneObject>& object) { return object && object->ActiveSelf(); }
    // The gold test expects this number written out as 555 in the request body, so the two change
    // together.
    static constexpr std::uint64_t kBob = 555;
    static constexpr std::uint64_t kSue = 556;
    // The portrait test puts this number into the card table itself; no loaded data is needed for
    // it.
    static constexpr std::uint32_t kTitleHero = 1001;
};

TEST_F(GuildMemberScreensTest, TheMemberDialogListsTheHeldMembersWithTodaysAttendance) {
    Belong(NGuildGrade::Master);
    // Counted before the dialog opens, so that the checks look at what the dialog adds and not at
    // requests from the set-up.
    const std::size_t before = m_Server->PostCount("GuildMemberList");
    NPanelGuildMemberDlg* dialog = Open<NPanelGuildMemberDlg>(NPanelGuildMemberDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(m_Server->PostCount("GuildMemberList"), before) << "the list is fresh: nothing asked";
    const std::vector<NGuildMemberObjectGui*> rows = dialog->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->m_MemberInfo.user_seq, m_User->UserSeq()) << "the master first";
    EXPECT_EQ(dialog->m_txAttendance->Text(), "1/3");
    EXPECT_FALSE(dialog->m_TxReflashTime->Text().empty()) << "the refresh timer runs";
    // Five minutes on, the timer empties and asks once.
    m_Guild->MyGuildInst()->m_Dirty_Members_Time = NSession::ServerNow().Add(eng::TimeSpan::FromMinutes(-6));
    // The condition never holds, so exactly the frame limit ends the wait. Several frames pass,
    // and still the request may go out once: a timer that asked in each frame would add three.
    RunPaced([] { return false; }, 3);
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildMemberList"), before + 1);
}

TEST_F(GuildMemberScreensTest, TheOwnRowIsTheOneOfThePlayersUserNumber) {
    Belong(NGuildGrade::Master);
    // Another member who carries the player's nickname (nicknames are not unique over time).
    NetGuildMemberInfo twin = Member(777, m_User->m_NickName().c_str(), NGuildGrade::Normal);
    // With this twin in the list, a row that recognised its owner by nickname would hide the
    // letter button twice.
    m_Guild->Push_GuildMember(9, twin);
    NPanelGuildMemberDlg* dialog = Open<NPanelGuildMemberDlg>(NPanelGuildMemberDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    int own = 0;
    for (NGuildMemberObjectGui* row : dialog->Rows()) {
        const bool mine = row->m_MemberInfo.user_seq == m_User->UserSeq();
        own += mine ? 1 : 0;
        // The letter button is checked against the user number on each row, the twin's included,
        // so the twin must still offer it.
        EXPECT_EQ(Shown(row->mPostSend), !mine)
            << row->m_MemberInfo.user_seq << ": a letter to anyone but oneself";
    }
    // Guards the loop above, which would also pass if the player had no row at all.
    EXPECT_EQ(own, 1);
}

// A row's visit goes to that member's lobby; one's own row greys its button and visits no one; the member-tab
// form also brings the player back to the member tab.
TEST_F(GuildMemberScreensTest, AMemberRowVisitsThatMemberAndTheTabFormComesBackToTheMembers) {
    Belong(NGuildGrade::Master);
    // The visit runs through the guild manager, so one is put into the scene and given a frame
    // before the dialog opens.
    auto* manager = eng::SceneObject::Create("GuildManager")->AddComponent<NGuildManager>();
    manager->m_SessionPath = NClientContent::kSessionPath;
    RunPaced([] { return false; }, 1);
    NPanelGuildMemberDlg* dialog = Open<NPanelGuildMemberDlg>(NPanelGuildMemberDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    NGuildMemberObjectGui* own = nullptr;
    NGuildMemberObjectGui* bob = nullptr;
    // Each pointer keeps its earlier value when a row does not match, so the order of the rows
    // does not matter.
    for (NGuildMemberObjectGui* row : dialog->Rows()) {
        own = row->m_MemberInfo.user_seq == m_User->UserSeq() ? row : own;
        bob = row->m_MemberInfo.user_seq == kBob ? row : bob;
    }
    ASSERT_NE(own, nullptr);
    ASSERT_NE(bob, nullptr);
    const std::size_t before = m_Server->PostCount("Visit");
    // The own row's handler is called directly and must refuse by itself, with a message and no
    // request, however the button looks.
    own->OnClick_Visit();
    RunQueue();
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_VISIT_MYSELF"));
    EXPECT_EQ(m_Server->PostCount("Visit"), before);
    // The reservation is static. Setting it to the lobby first makes the member tab seen below the
    // work of this click.
    NSceneGuildRootGui::SetToggleReservation(NSceneGuildRootGui::GuildMenu::GM_LOBBY);
    bob->OnClick_VisitMemberTab();
    RunQueue();
    // The count is still compared with the one taken before the own row's click, so the two clicks
    // together send one visit.
    EXPECT_EQ(m_Server->PostCount("Visit"), before + 1);
    EXPECT_EQ(NSceneGuildRootGui::ToggleReservation(), NSceneGuildRootGui::GuildMenu::GM_MEMBER);
    EXPECT_EQ(m_Guild->GuildLastScreen(), NGuildLastScreen::Guild_Member);
    // Put back by hand, since a static value would otherwise reach the tests that follow.
    NSceneGuildRootGui::SetToggleReservation(NSceneGuildRootGui::GuildMenu::GM_LOBBY);
}

// The grade of the player and of the target decide together. A master may raise Bob or expel him,
// while Sue, already sub-master, can be given mastery or made normal but not expelled. A
// sub-master sees the expulsion on Bob with or without gold permission, and that permission
// decides whether the item button stays.
TEST_F(GuildMemberScreensTest, TheOptionsShowWhatThePlayersGradeMayDoToTheTarget) {
    struct Case {
        NGuildGrade mine;
        std::uint64_t target;
        bool gold;  // the sub-masters' gold permission
        bool item, master, subMaster, normal, expel;
    };
    // The template shows every button: a button a row leaves alone stays shown.
    const Case cases[] = {
        {NGuildGrade::Master, kBob, false, true, false, true, false, true},
        {NGuildGrade::Master, kSue, false, true, true, false, true, false},
        {NGuildGrade::SubMaster, kBob, true, true, false, false, false, true},
        {NGuildGrade::SubMaster, kBob, false, false, false, false, false, true},
        {NGuildGrade::Normal, kBob, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.mine) + " on " + std::to_string(c.target));
        // Done anew for each case, because the player's grade also decides which grade Sue gets.
        Belong(c.mine);
        // A fresh record each time, so no permission of the previous case is carried over.
        NetGuildPermission permission;
        permission.gold = c.gold;
        m_Guild->SetGuildPermission(permission);
        NPanelGuildMemberOptDlg* dialog = Open<NPanelGuildMemberOptDlg>(NPanelGuildMemberOptDlg::kPath);
        ASSERT_NE(dialog, nullptr);
        // The target is looked up in the store after Belong, so it has the grades of this case.
        dialog->SetMemberInfo(*m_Guild->Find_GuildMember(9, c.target));
        EXPECT_EQ(Shown(dialog->m_BtnItemToUser), c.item);
        EXPECT_EQ(Shown(dialog->m_BtnGradeToMaster), c.master);
        EXPECT_EQ(Shown(dialog->m_BtnGradeToSubMaster), c.subMaster);
        EXPECT_EQ(Shown(dialog->m_BtnGradeToNormal), c.normal);
        EXPECT_EQ(Shown(dialog->m_BtnDeportation), c.expel);
        // The next case needs a new copy of the template: a button hidden here and left alone
        // there would stay hidden.
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

TEST_F(GuildMemberScreensTest, GradeActionsAreRefusedWithoutTheRightAndSendNothing) {
    Belong(NGuildGrade::SubMaster);
    NPanelGuildMemberOptDlg* dialog = Open<NPanelGuildMemberOptDlg>(NPanelGuildMemberOptDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    dialog->SetMemberInfo(*m_Guild->Find_GuildMember(9, kBob));
    // A sub-master without the expulsion permission sees the button but is refused.
    dialog->OnClick_Deportation();
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_GUILD_PERMISSION"));
    // The confirmed step is called without its question, so it must check the right on its own.
    dialog->_NominateSubMaster();
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_GUILD_PERMISSION"));
    // The queue runs before counting; a request still waiting in it would otherwise be missed.
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildMemberDeportation"), 0u);
    EXPECT_EQ(m_Server->PostCount("GuildMemberGradeChange"), 0u);
}

TEST_F(GuildMemberScreensTest, FromMatchingToTheEndOfRestNobodyLeavesIsExpelledOrClosesTheGuild) {
    using S = NGuildWarState;
    struct Case {
        S state;
        bool held;
    };
    // Peace is the control case: there the war messages must not appear, which shows that the war
    // state causes them and not the clicks themselves.
    for (const Case& c : {Case{S::None, false}, Case{S::Matching, true}, Case{S::Ready, true},
                          Case{S::War, true}, Case{S::Rest, true}}) {
        SCOPED_TRACE(eng::EnumToString(c.state));
        // A plain member leaves only at peace.
        Belong(NGuildGrade::Normal);
        // Set after Belong and before the dialogs open, so the whole round sees one state.
        m_Guild->SetWarState(c.state);
        NPanelGuildMemberDlg* members = Open<NPanelGuildMemberDlg>(NPanelGuildMemberDlg::kPath);
        ASSERT_NE(members, nullptr);
        members->OnClick_Secede();
        // Both sides are truth values: the war message must appear in the held states and must not
        // in peace. Another message in peace is not ruled out here.
        EXPECT_EQ(Notice() == NUtil::Localize("ERROR_GUILD_SECEDE_GUILD_WAR_STATE"), c.held);
        NOkMessageBox::CloseMessageBox();
        // The master expels nobody and keeps the guild.
        m_Guild->SetGuildGrade(NGuildGrade::Master);
        // The dialog was opened for a normal member and stays open; the grade is raised in the
        // store, so the handler has to use the current one.
        members->OnClick_Closure();
        EXPECT_EQ(Notice() == NUtil::Localize("Message_GuildWarIsNotClosure"), c.held);
        NOkMessageBox::CloseMessageBox();
        NPanelGuildMemberOptDlg* options = Open<NPanelGuildMemberOptDlg>(NPanelGuildMemberOptDlg::kPath);
        ASSERT_NE(options, nullptr);
        options->SetMemberInfo(*m_Guild->Find_GuildMember(9, kBob));
        options->OnClick_Deportation();
        EXPECT_EQ(Notice() == NUtil::Localize("ERROR_GUILD_MEMBER_DEPORTATION_GUILD_WAR_STATE"), c.held);
        // Closed after each check, so a message left from one action cannot answer for the next.
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&options->Owner());
        eng::World::DestroyImmediate(&members->Owner());
    }
    RunQueue();
    // This covers the peace round too: the click alone sends nothing there, as the confirmed step
    // is never called.
    EXPECT_EQ(m_Server->PostCount("GuildSecede"), 0u);
    EXPECT_EQ(m_Server->PostCount("GuildMemberDeportation"), 0u);
}

TEST_F(GuildMemberScreensTest, MasteryGoesOnlyToAMemberSeenWithinTwentyDays) {
    Belong(NGuildGrade::Master);
    NPanelGuildMemberOptDlg* dialog = Open<NPanelGuildMemberOptDlg>(NPanelGuildMemberOptDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    // A copy is changed and handed to the dialog, so the member in the store keeps his login time.
    NetGuildMemberInfo bob = *m_Guild->Find_GuildMember(9, kBob);
    // Twenty days back from the server's clock, not the machine's. This is the limit itself, and
    // at least that much has passed by the time of the click, so the refusal must already hold
    // there.
    bob.last_login_time = NSession::ServerNow().Add(eng::TimeSpan::FromDays(-20));
    dialog->SetMemberInfo(bob);
    dialog->OnClick_NominateMaster();
    EXPECT_EQ(Notice(), NUtil::Localize("Guild_NominateMaster_LongTimeNotLogin"));
}

// A member's title hero shows on his row and card: the hero's portrait in a frame of the hero's attribute
// colour; a hero the table does not hold leaves the portrait empty. The row's figures are grouped by
// thousands.
TEST_F(GuildMemberScreensTest, TheMemberRowAndCardShowTheTitleHerosPortraitInItsAttributeFrame) {
    Belong(NGuildGrade::Master);
    // One card is enough: its number, its icon's name and an attribute that selects the frame's
    // colour.
    NCardData row;
    row.m_CardIndex = kTitleHero;
    row.m_IconName = "icon_hero_1001";
    row.m_Attribute = NAttribute::Water;
    testsupport::SetTableRows(NDataManager::sm_Instance->m_CardDataLoad,
                              NDataManager::sm_Instance->m_CardDataMap, std::vector<NCardData>{row},
                              &NCardData::m_CardIndex);
    // Read back through the normal lookup, so the expected colours below come from the same card
    // the screens find.
    const NRowRef<NCardData> hero = NDataManager::sm_Instance->FindCardData(kTitleHero);
    ASSERT_TRUE(hero);
    // The held members are changed in place, by reference, before the dialog opens and copies
    // their figures into its rows. Bob gets the known hero and the others a number the table
    // lacks.
    for (NetGuildMemberInfo& member : m_Guild->MyGuildInst()->m_MemberList) {
        member.master_card_index = member.user_seq == kBob ? kTitleHero : 424242;
        member.battle_point = 123456;
    }
    NPanelGuildMemberDlg* dialog = Open<NPanelGuildMemberDlg>(NPanelGuildMemberDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    for (NGuildMemberObjectGui* row : dialog->Rows()) {
        SCOPED_TRACE(row->m_MemberInfo.user_nickname);
        ASSERT_TRUE(row->mMemberIcon && row->mMemberIconFrame);
        if (row->m_MemberInfo.user_seq == kBob) {
            EXPECT_EQ(row->mMemberIcon->SpriteName(), "icon_hero_1001");
            // Full alpha on the row. The check against white then shows that the frame was tinted
            // at all, should the expected colour ever turn out white.
            EXPECT_EQ(row->mMemberIconFrame->GetColor(), hero->GetCardAttributeColor(1.0f));
            EXPECT_NE(row->mMemberIconFrame->GetColor(), eng::Color::White());
            EXPECT_EQ(row->mMemberTroopBattle->Text(), "123,456") << "figures grouped by thousands";
        } else {
            EXPECT_EQ(row->mMemberIcon->SpriteName(), "");
        }
    }
    // The card's frame keeps its own alpha.
    eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
        NPanelGuildMemberDetailDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(object, nullptr);
    auto* card = object->GetComponent<NPanelGuildMemberDetailDlg>();
    ASSERT_TRUE(card->m_SpPortrait && card->m_SpPortraitFrame);
    // Read before the member is set, because the expected colour below is built with the alpha the
    // template gave the frame.
    const float alpha = card->m_SpPortraitFrame->Alpha();
    card->SetNetGuildMemberInfo(*m_Guild->Find_GuildMember(9, kBob));
    // The card gets two frames to finish drawing before its portrait is read.
    RunPaced([] { return false; }, 2);
    EXPECT_EQ(card->m_SpPortrait->SpriteName(), "icon_hero_1001");
    EXPECT_EQ(card->m_SpPortraitFrame->GetColor(), hero->GetCardAttributeColor(alpha));
}

// The gold-send dialog opened from a member's options is for that member; it refuses what the guild's rules
// refuse, sending nothing, and sends the amount typed once confirmed.
TEST_F(GuildMemberScreensTest, GoldGoesToTheChosenMemberWithinTheAmountAndDailyLimits) {
    Belong(NGuildGrade::Master);
    auto* manager = eng::SceneObject::Create("GuildManager")->AddComponent<NGuildManager>();
    manager->m_SessionPath = NClientContent::kSessionPath;
    RunPaced([] { return false; }, 1);
    auto* options = Open<NPanelGuildMemberOptDlg>(NPanelGuildMemberOptDlg::kPath);
    ASSERT_NE(options, nullptr);
    options->SetMemberInfo(*m_Guild->Find_GuildMember(9, kBob));
    // Opens the second dialog, which is then reached through its static instance after two frames.
    options->OnClick_GoldSend();
    RunPaced([] { return false; }, 2);
    NPanelGuildGoldSendDlg* send = NPanelGuildGoldSendDlg::sm_Instance.Get();
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->ToUserSeq(), kBob);
    EXPECT_EQ(send->NickName(), "Bob");
    // No gold was sent today, so all five of the day's sends are left.
    EXPECT_EQ(send->m_TxSendCount->Text(), "5");
    // The amount never passes the guild's gold: a full purse lets the amount's own limits speak.
    m_Guild->MyGuildInst()->SetGold(1000000);
    // The dialog is told to read the guild's gold again after the change.
    send->UpdateGuildGoldSendDlg();
    // The sends of a day are counted on the sender's own entry, so the loop keeps a pointer into
    // the held list and the cases write the count there.
    NetGuildMemberInfo* mine = nullptr;
    for (NetGuildMemberInfo& member : m_Guild->MyGuildInst()->m_MemberList) {
        mine = member.user_seq == m_User->UserSeq() ? &member : mine;
    }
    ASSERT_NE(mine, nullptr);
    // The limits are part of the message, grouped by thousands, so the expected text is formatted
    // the same way.
    const std::string range =
        eng::TextFormat::Format(NUtil::Localize("Message_Guild_SendGold_Err1"), "1,000", "50,000");
    struct Case {
        const char* amount;
        std::uint8_t sentToday;
        NGuildGrade grade;
        std::string refusal;
    };
    // 999 and 50001 lie one outside the limits, and text that is no number gets the same message.
    // The last two amounts are valid, so the count of five and then the grade must be what
    // refuses.
    const Case cases[] = {
        {"999", 0, NGuildGrade::Master, range},
        {"50001", 0, NGuildGrade::Master, range},
        {"12a", 0, NGuildGrade::Master, range},
        {"1000", 5, NGuildGrade::Master, NUtil::Localize("Message_Guild_SendGold_Err2")},
        {"1000", 0, NGuildGrade::Normal, NUtil::Localize("ERROR_GUILD_PERMISSION")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Grade and count are set in each case, so exactly one reason to refuse is present at a
        // time.
        m_Guild->SetGuildGrade(c.grade);
        mine->gold_send_cnt = c.sentToday;
        send->m_GoldInput->SetValue(c.amount);
        send->OnClick_SendGuildGold();
        EXPECT_EQ(Notice(), c.refusal);
        NOkMessageBox::CloseMessageBox();
        // Goes past the question to the confirmed step, which has to refuse again; the count of
        // zero after the loop shows that it did.
        send->_SendGuildGold();
    }
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildGoldSend"), 0u);
    m_Guild->SetGuildGrade(NGuildGrade::Master);
    // Four of five sends are used, so one is left. The dialog is redrawn afterwards to show it,
    // and the amount is the upper limit itself, which is allowed.
    mine->gold_send_cnt = 4;
    send->UpdateGuildGoldSendDlg();
    send->m_GoldInput->SetValue("50000");
    EXPECT_EQ(send->m_TxSendCount->Text(), "1");
    send->OnClick_SendGuildGold();
    EXPECT_EQ(Notice(), "") << "a confirmation, not a refusal";
    // Stands for the player's yes. The click before it asked without a refusal but had not sent
    // anything yet.
    send->_SendGuildGold();
    RunQueue();
    // The expected pieces begin inside the quoted key, so they match the name, the colon and the
    // value together. The number 555 is Bob's.
    ExpectBody("GuildGoldSend", {"to_user_seq\":555", "gold\":50000"}, {});
}

// Turns on one of the eight permissions at a time and follows it both ways, from the store to the
// toggles and from the toggles to the request. A pair of swapped toggles would fail in both
// directions.
TEST_F(GuildMemberScreensTest, EachPermissionToggleIsItsOwnFlag) {
    Belong(NGuildGrade::Master);
    NPanelGuildManagementDlg* dialog = Open<NPanelGuildManagementDlg>(NPanelGuildManagementDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->m_TgAuthorityList.size(), 8u);
    // Names in the request, in the order of the toggles and of PermissionFlags. One index is used
    // for all three, so a permission added or moved in one has to be added or moved in the others.
    const char* fields[] = {"deportation", "joincondition", "join",   "sendtroop",
                            "laboratory",  "dungeon",       "notice", "gold"};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(fields[i]);
        // The store's permission shows on its toggle alone.
        NetGuildPermission permission;
        // An array of member pointers picks the flag by index; the other seven keep the false of a
        // new record.
        permission.*NPanelGuildManagementDlg::PermissionFlags[i] = true;
        m_Guild->SetGuildPermission(permission);
        dialog->UpdateGuildSubMasterPermission();
        for (std::size_t t = 0; t < 8; ++t) {
            // All eight toggles are checked, not just the one turned on, so a toggle left on from
            // the previous round is caught too.
            EXPECT_EQ(dialog->m_TgAuthorityList[t]->Value(), t == i) << t;
        }
        // Applying sends that flag alone.
        dialog->OnClick_GuildPermission();
        RunQueue();
        // A flag that is off is expected to be missing from the body, not sent as false, so the
        // seven other names must not occur.
        std::vector<std::string> absent;
        for (std::size_t t = 0; t < 8; ++t) {
            if (t != i) {
                absent.emplace_back(fields[t]);
            }
        }
        ExpectBody("GuildSubMasterPermissionEdit", {std::string(fields[i]) + "\":true"}, absent);
    }
    // Only the master edits the permissions.
    const std::size_t sent = m_Server->PostCount("GuildSubMasterPermissionEdit");
    m_Guild->SetGuildGrade(NGuildGrade::SubMaster);
    dialog->OnClick_GuildPermission();
    RunQueue();
    // The dialog was opened by a master and the grade lowered afterwards, so the refusal follows
    // from the grade at the time of the click.
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_GUILD_PERMISSION"));
    EXPECT_EQ(m_Server->PostCount("GuildSubMasterPermissionEdit"), sent);
}

TEST_F(GuildMemberScreensTest, TheJoinSettingsSendOnlyWhatChangedAndWhatTheGradeMay) {
    Belong(NGuildGrade::SubMaster);
    // The permission is set before the dialog opens, and it gives one of two neighbouring rights,
    // so the test can tell them apart.
    NetGuildPermission permission;
    permission.notice = true;  // the introduction, not the join conditions
    m_Guild->SetGuildPermission(permission);
    NPanelGuildManagementDlg* dialog = Open<NPanelGuildManagementDlg>(NPanelGuildManagementDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    // A sub-master can leave the guild but not close it, so one of the two buttons is hidden.
    EXPECT_TRUE(Shown(dialog->m_btnSecede));
    EXPECT_FALSE(Shown(dialog->m_btnClosure));
    // A level of 0 means no condition and is shown as a word, not as a number.
    EXPECT_EQ(dialog->m_TxJoinUserLevel->Text(), NUtil::Localize("Label_None"));
    // Nothing has been touched yet, so an edit equal to the held values is refused before any
    // right matters.
    dialog->OnClick_GuildInfoEdit();
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_GUILD_PERMISSION_NO_CHANGE"));
    // Two changes are made at once, an allowed introduction and a level this grade may not set.
    // The whole edit is refused; the allowed half is not sent by itself.
    dialog->SetGuildJoinCondition_UserLevel(35);
    dialog->m_TxGuildIntro->SetText("Hello all");
    dialog->OnClick_GuildInfoEdit();
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_GUILD_PERMISSION_JOIN_CONDITION"));
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildInfoEdit"), 0u);
    // The introduction alone goes out, the conditions flag off.
    dialog->SetGuildJoinCondition_UserLevel(0);
    dialog->OnClick_GuildInfoEdit();
    RunQueue();
    // Stops here when nothing was sent, since the body check below needs a request to look at.
    ASSERT_EQ(m_Server->PostCount("GuildInfoEdit"), 1u);
    ExpectBody("GuildInfoEdit", {R"(guild_intro":"Hello all")"}, {"condition_user_level"});
}

// A picked join condition reaches both the founding dialog and the management dialog when both are open.
TEST_F(GuildMemberScreensTest, APickedConditionGoesToTheManagementDialogAndTheFoundingDialog) {
    Belong(NGuildGrade::Master);
    auto* management = Open<NPanelGuildManagementDlg>(NPanelGuildManagementDlg::kPath);
    auto* create = Open<NPanelGuildCreateDlg>(NGuildGuiPaths::kCreateDlg);
    auto* level = Open<NPanelGuildJoinLevelConditionDlg>(NGuildGuiPaths::kLevelConditionDlg);
    // All three dialogs have to be open together: the picker must reach both receivers with one
    // click.
    ASSERT_TRUE(management && create && level);
    // One pick, and both the stored number and the text of the management dialog must follow.
    level->OnClick_UserLevel(35);
    EXPECT_EQ(management->m_JoinUserLevel, 35);
    EXPECT_EQ(management->m_TxJoinUserLevel->Text(),
              eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Condition_Level"), 35));
    EXPECT_EQ(create->m_JoinUserLevel, 35);
    // The battle condition has a picker of its own but takes the same way to the two dialogs.
    auto* battle = Open<NPanelGuildJoinBattleConditionDlg>(NGuildGuiPaths::kBattleConditionDlg);
    ASSERT_NE(battle, nullptr);
    battle->OnClick_TroopBattle(50000);
    EXPECT_EQ(management->m_JoinBattle, 50000);
    EXPECT_EQ(create->m_JoinBattle, 50000);
    // The picked level goes out with the apply button.
    management->OnClick_GuildInfoEdit();
    RunQueue();
    // Both picks are in one request, so the battle pick did not undo the level chosen before it.
    ExpectBody("GuildInfoEdit", {R"(conditionUserLevel":35)", R"(conditionBattlePoint":50000)"}, {});
}

// The introduction is typed into its input; a member without the notice right finds it put back when he ends
// the editing.
TEST_F(GuildMemberScreensTest, AnIntroductionEditedWithoutTheNoticeRightIsPutBack) {
    struct Case {
        NGuildGrade grade;
        bool kept;
    };
    const Case cases[] = {{NGuildGrade::Normal, false}, {NGuildGrade::Master, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.grade));
        // Puts the introduction back to Welcome for each case, so the text typed in one round is
        // not the starting text of the next.
        Belong(c.grade);
        auto* dialog = Open<NPanelGuildManagementDlg>(NPanelGuildManagementDlg::kPath);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->m_IntroInput);
        EXPECT_EQ(dialog->m_TxGuildIntro->Text(), "Welcome");
        // The steps follow a player's: select the field, type, submit. The right is checked when
        // the editing ends, so the value set in between stands until the submit.
        dialog->m_IntroInput->SetIsSelected(true);
        dialog->m_IntroInput->SetValue("Come one, come all");
        dialog->m_IntroInput->OnSubmit();
        EXPECT_EQ(dialog->m_TxGuildIntro->Text(), c.kept ? "Come one, come all" : "Welcome");
        // The message has to go with the put-back: refused means the old text and a message, kept
        // means neither.
        EXPECT_EQ(Notice() == NUtil::Localize("ERROR_GUILD_PERMISSION"), !c.kept);
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

TEST_F(GuildMemberScreensTest, TheRewardDialogShowsTheClaimableRewardsAndRefusesATakenOne) {
    Belong(NGuildGrade::Normal);
    // The flags are set before the dialog opens, because its marks and its first tab are drawn
    // from them.
    m_Guild->m_IsAttendReward = true;
    m_Guild->m_IsContributivenessReward = true;
    m_Guild->m_IsTaxReward = false;
    auto* dialog = Open<NPanelGuildCommonRewardDlg>(NPanelGuildCommonRewardDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_SelectType, NGuildRewardType::ATTENDENCE);
    // Mark 1 belongs to the tax tab, the one selected by index 1 below, and is hidden as that
    // reward is not claimable. Marks 0 and 2 belong to the two rewards that are.
    EXPECT_TRUE(Shown(dialog->m_NewMarks[2]));
    EXPECT_TRUE(Shown(dialog->m_NewMarks[0]));
    EXPECT_FALSE(Shown(dialog->m_NewMarks[1]));
    EXPECT_TRUE(Shown(dialog->m_Attendence));
    EXPECT_FALSE(Shown(dialog->m_RewardedObject)) << "not yet taken";
    EXPECT_TRUE(dialog->m_RewardButton->Enabled());
    dialog->SelectRewardTab(1);
    EXPECT_TRUE(Shown(dialog->m_Tax));
    // An unclaimable reward disables the button when its tab is selected.
    EXPECT_FALSE(dialog->m_RewardButton->Enabled());
    // Called although the button is disabled, so the handler must refuse by itself and send
    // nothing.
    dialog->OnClick_Reward();
    EXPECT_EQ(Notice(), NUtil::Localize("Message_Guild_Already_GuildTaxReward"));
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildTaxReward"), 0u);
}

TEST_F(GuildMemberScreensTest, AnUnchangedNoticeIsRefusedAndAChangedOneKeepsTheIntroduction) {
    Belong(NGuildGrade::Master);
    // Written into the guild's record before the dialog opens, which fills its field from there.
    m_Guild->MyGuildInst()->BaseInfo().guild_notice = "Raid at nine";
    auto* dialog = Open<NPanelGuildNoticeDlg>(NPanelGuildNoticeDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_TxGuildNotice->Text(), "Raid at nine");
    dialog->OnClick_GuildNotice();
    // The text in the field equals the held one, so the edit is refused even for a master.
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_GUILD_PERMISSION_NO_CHANGE"));
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildInfoEdit"), 0u);
    dialog->m_TxGuildNotice->SetText("Raid at ten");
    dialog->OnClick_GuildNotice();
    RunQueue();
    ASSERT_EQ(m_Server->PostCount("GuildInfoEdit"), 1u);
    // The request carries both texts. The notice is the new one and the introduction the one held,
    // so editing one does not blank the other.
    ExpectBody("GuildInfoEdit", {R"(guild_notice":"Raid at ten")", R"(guild_intro":"Welcome")"}, {});
    // A normal member may not change it.
    m_Guild->SetGuildGrade(NGuildGrade::Normal);
    // Refusal returns the key of the message and not its localised text, so it is compared with
    // the key itself. It reads the current grade and needs no click.
    EXPECT_EQ(NPanelGuildNoticeDlg::Refusal("Other"), "ERROR_GUILD_PERMISSION_NOTICE");
}

// A member's notice and introduction print as written, markup brackets and all, whether the screen shows them
// in its input field or in a plain label; read back, they are the texts as written.
TEST_F(GuildMemberScreensTest, ANoticeAndAnIntroductionWithMarkupPrintAsWritten) {
    Belong(NGuildGrade::Master);
    // Both texts contain codes that a label would act on, a colour and bold, so a bracket taken as
    // markup would vanish from the output.
    const std::string notice = "[ff0000]Raid[-] at nine";
    const std::string intro = "[b]Welcome[/b]";
    m_Guild->MyGuildInst()->BaseInfo().guild_notice = notice;
    m_Guild->MyGuildInst()->BaseInfo().guild_intro = intro;
    for (const bool withInput : {true, false}) {
        SCOPED_TRACE(withInput ? "input field" : "plain label");
        auto* noticeDlg = Open<NPanelGuildNoticeDlg>(NPanelGuildNoticeDlg::kPath);
        ASSERT_NE(noticeDlg, nullptr);
        // Taking the input away and redrawing sends the dialog down its path for a plain label;
        // with the input present the dialog is used as it opened.
        if (!withInput) {
            noticeDlg->m_NoticeInput = nullptr;
            noticeDlg->UpdateGuildNoticeDlg();
        }
        // The processed text is what remains after markup is handled. Being equal to the written
        // text, it shows that no bracket was taken as a code.
        EXPECT_EQ(noticeDlg->m_TxGuildNotice->ProcessedText(), notice);
        // If the text were read back with its escapes, it would differ from the held one and count
        // as a change. The message for no change shows that it does not.
        noticeDlg->OnClick_GuildNotice();
        EXPECT_EQ(Notice(), NUtil::Localize("ERROR_GUILD_PERMISSION_NO_CHANGE")) << "read back as written";
        // The next round expects this same message, so it has to be gone by then.
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&noticeDlg->Owner());

        auto* management = Open<NPanelGuildManagementDlg>(NPanelGuildManagementDlg::kPath);
        ASSERT_NE(management, nullptr);
        if (!withInput) {
            management->m_IntroInput = nullptr;
            management->UpdateGuildManagementDlg();
        }
        EXPECT_EQ(management->m_TxGuildIntro->ProcessedText(), intro);
        // The text read from the label must also be as written, since it is what the dialog
        // compares with the held introduction and would send.
        EXPECT_EQ(management->m_TxGuildIntro->Text(), intro);
        eng::World::DestroyImmediate(&management->Owner());
    }
}

TEST_F(GuildMemberScreensTest, TheHelpShowsEachTableOnceHoweverOftenItIsAsked) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    ASSERT_NE(data, nullptr);
    // Marks the table as loaded, so the bands placed in the map below are used as they are; the
    // map is emptied first to keep their number exact.
    data->m_GuildRewardLoad = true;
    data->m_GuildRewardDataMap.Clear();
    for (int id = 1; id <= 3; ++id) {
        auto band = std::make_shared<NGuildRewardData>();
        band->m_Id = id;
        // Bands 1 and 2 get point type 0 and band 3 gets type 1. That gives two rows for the
        // contribution table and one for tax.
        band->m_PointType = id == 3 ? 1 : 0;
        band->m_RankMin = id;
        band->m_RankMax = id;
        data->m_GuildRewardDataMap.Insert(id, band);
    }
    auto* dialog = Open<NPanelGuildCommonRewardHelpDlg>(NPanelGuildCommonRewardHelpDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    // Rows added on each call without a check for those already there would make six rows of two.
    for (int call = 0; call < 3; ++call) {
        dialog->UpdateRewardData(NGuildRewardType::CONTRIBUTIVENESS);
    }
    EXPECT_EQ(NPanelGuildCommonRewardDlg::Rows(dialog->m_GridContributiveness.Get()).size(), 2u)
        << "the contribution bands once, not once per call";
    EXPECT_TRUE(Shown(dialog->m_Contributiveness));
    // Changing to tax fills its own grid and hides the contribution table.
    dialog->UpdateRewardData(NGuildRewardType::TAX);
    EXPECT_EQ(NPanelGuildCommonRewardDlg::Rows(dialog->m_GridTax.Get()).size(), 1u);
    EXPECT_FALSE(Shown(dialog->m_Contributiveness));
}

TEST_F(GuildMemberScreensTest, TheMemberCardShowsTheAccountLevelOfTheExperience) {
    NetGuildMemberInfo member = Member(42, "[b]Ann", NGuildGrade::Normal);
    member.user_level = 99;  // not what the card shows
    // The experience needed for level 3, so the level on the card can be worked out independently
    // of the 99 above.
    member.user_exp = static_cast<std::uint32_t>(NDataManager::GetUserLevelExp(3));
    eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
        NPanelGuildMemberDetailDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    ASSERT_NE(object, nullptr);
    auto* dialog = object->GetComponent<NPanelGuildMemberDetailDlg>();
    dialog->SetNetGuildMemberInfo(member);
    // The card's texts are read after two frames.
    RunPaced([] { return false; }, 2);
    // The nickname is escaped so that its bracket prints, and the user number follows it in
    // parentheses.
    EXPECT_EQ(dialog->m_TxUserName->Text(), eng::GuiLabel::EscapeMarkup("[b]Ann") + "(42)");
    EXPECT_EQ(dialog->m_TxUserLevel->Text(),
              std::to_string(NDataManager::GetUserLevel(static_cast<int>(member.user_exp))));
    // Keeps the check above honest: it would also hold for the stored level if the experience
    // happened to give 99.
    EXPECT_NE(dialog->m_TxUserLevel->Text(), "99");
}

// Equal bounds use the format for a single rank, so 1 to 1 shows one number; 4 to 10 uses the
// range format with both.
TEST_F(GuildMemberScreensTest, ARewardBandShowsOneRankOrARange) {
    struct Case {
        int min, max;
        std::string text;
    };
    const Case cases[] = {{1, 1, eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), 1)},
                          {4, 10, eng::TextFormat::Format(NUtil::Localize("Format_RankingsRange"), 4, 10)}};
    for (const Case& c : cases) {
        eng::SceneObject* object = eng::SceneObject::Create("Band");
        auto* row = object->AddComponent<NGuildRewardObjectGui>();
        // The row is built by hand and not from a template, so the label and the mark it writes to
        // are attached before the band is set.
        row->m_Rank =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Rank", object)->AddComponent<eng::GuiLabel>());
        row->m_SelectMark = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Mark", object));
        NGuildRewardData band;
        band.m_RankMin = c.min;
        band.m_RankMax = c.max;
        row->SetRewardData(band);
        EXPECT_EQ(row->m_Rank->Text(), c.text) << c.min << "-" << c.max;
        // A new scene object starts active, so the hidden mark is the work of setting the band.
        EXPECT_FALSE(row->m_SelectMark->ActiveSelf()) << "nothing selected";
        eng::World::DestroyImmediate(object);
    }
}

}  // namespace

// The attendance dialog draws the own guild's emblem, frame and symbol; without a guild record it draws none.
TEST_F(GuildMemberScreensTest, TheAttendanceDialogShowsTheOwnGuildsEmblem) {
    Belong(NGuildGrade::Normal);
    // Two different numbers, one for each layer, so layers drawn in the wrong order would show.
    m_Guild->MyGuildInst()->BaseInfo().guild_mark_layer1 = 3;
    m_Guild->MyGuildInst()->BaseInfo().guild_mark_layer2 = 18;
    auto* dialog = Open<NPanelGuildAttendDlg>(NPanelGuildAttendDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    // The dialog registers itself as the static instance on opening.
    EXPECT_EQ(NPanelGuildAttendDlg::sm_Instance.Get(), dialog);
    // The list is ordered from back to front: the frame comes first and the symbol second.
    const auto& layers = dialog->m_GuildMark->m_GuildMarkLayerList;
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->SpriteName(), NGuildInven::GetGuildMarkFrame(3));
    EXPECT_EQ(layers[1]->SpriteName(), NGuildInven::GetGuildMarkSymbol(18));
    // Without this, two empty names would also compare equal in the line above.
    EXPECT_FALSE(layers[1]->SpriteName().empty());
}

// A member accepted while the management dialog is open is fetched when it closes, though the held list is
// fresh; a dialog closed without an accept asks nothing.
TEST_F(GuildMemberScreensTest, TheManagementDialogAsksTheMemberListOnCloseOnlyAfterAnAccept) {
    Belong(NGuildGrade::Master);
    // Taken once for both rounds, so the second round's expected count includes whatever the first
    // one sent.
    const std::size_t before = m_Server->PostCount("GuildMemberList");
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "nothing accepted");
        auto* dialog = Open<NPanelGuildManagementDlg>(NPanelGuildManagementDlg::kPath);
        ASSERT_NE(dialog, nullptr);
        if (accepted) {
            // The notice of a new member arrives while the dialog is open; the dialog keeps it
            // until it closes.
            NGuildReplyHooks::Redraw(NGuildRedraw::MemberJoined);
        }
        // Destroying the dialog is the closing here, and the request it may leave goes out when
        // the queue runs.
        eng::World::DestroyImmediate(&dialog->Owner());
        RunQueue();
        // The quiet round comes first and must add nothing; the accepted one then adds exactly one
        // request.
        EXPECT_EQ(m_Server->PostCount("GuildMemberList"), before + (accepted ? 1 : 0));
    }
    EXPECT_FALSE(m_Guild->MyGuildInst()->m_Dirty_Members) << "the ask took the list's mark";
}
