// The guild scene's root screens and the guildless and lobby screens on their own: the name rules, the
// emblem draw, the level progress, the member-news mark's saved time, the restore of the last guild screen,
// the rank movement text and the join conditions.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/lobby/NGuildCreateGui.h"
#include "client/guild/lobby/NGuildFindObjGui.h"
#include "client/guild/lobby/NGuildLobby.h"
#include "client/guild/lobby/NGuildManagement.h"
#include "client/guild/lobby/NGuildMapGui.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/guild/lobby/NGuildRequestRecieveFrameGui.h"
#include "client/guild/lobby/NGuildSRObjectGui.h"
#include "client/guild/lobby/NPanelGuildCreateDlg.h"
#include "client/guild/lobby/NPanelGuildDetailDlg.h"
#include "client/guild/lobby/NPanelGuildLobbyDlg.h"
#include "client/guild/lobby/NPanelGuildMarkSelectGui.h"
#include "client/guild/lobby/NUpdateGuildInfoGui.h"
#include "client/guild/lobby/NUpdateGuildMembersGui.h"
#include "client/guild/members/NGuildMemberObjectGui.h"
#include "client/guild/members/NGuildNotifyObjGui.h"
#include "client/guild/members/NGuildOptFrameGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"
#include "tests/support/ClientTest.h"
#include "tests/support/DialogStack.h"
#include "tests/support/WidgetLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Sets up the screen and one object holding the data, user and guild stores before any guild
// screen is made, with no server behind them. The player starts without a guild; a test that needs
// one calls Belong, and others push records into m_Guild or hand them straight to a row or screen.
class GuildLobbyScreensTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::SceneObject* stores = eng::SceneObject::Create("Stores");
        stores->AddComponent<NDataManager>();
        stores->AddComponent<NUserInstance>();
        m_Guild = stores->AddComponent<NGuildInven>();
    }
    // The player's guild 9 in the given war state.
    void Belong(NGuildWarState war) {
        // The player's own sequence and the record's must both be 9, since guild records are
        // looked up by sequence. Calling this again with another war state pushes a new record for
        // the same guild.
        m_Guild->m_GuildSeq = 9;
        NetGuildInfo info;
        info.guild_seq = 9;
        info.guild_name = "Hearth";
        info.guild_war_state = war;
        m_Guild->Push_GuildInfo(info);
    }
    NGuildInven* m_Guild = nullptr;
};

// The rules are asked through a static function that returns the message key of the first rule
// broken, or nothing for an accepted name, so no dialog has to be opened.
TEST_F(GuildLobbyScreensTest, NameRulesRefuseInTheirOrder) {
    struct Case {
        std::string name;
        const char* refusal;  // null: accepted
    };
    // The untouched placeholder counts as an empty name. The length is not measured in bytes: five
    // CJK characters take 15 bytes and pass, while 15 letters are refused. Nor does every
    // character weigh the same, as 8 ideographs are too long where 14 letters fit.
    const Case cases[] = {
        {"", "Message_Guild_Create_NemeErr0"},
        {NUtil::Localize("Guild_Name_Enter"), "Message_Guild_Create_NemeErr0"},
        {"A", "Message_Guild_Create_NemeErr1"},
        {"Ab", nullptr},
        {"Hearth2026abcd", nullptr},                                                // 14 letters and digits
        {"Hearth2026abcde", "Message_Guild_Create_NemeErr1"},                       // 15
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE3\x82\xAE\xE3\x83\xAB\xE3\x83\x89", nullptr},  // 5 CJK and kana
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE6\x97\xA5\xE6\x9C\xAC\xE6\x97\xA5\xE6\x9C\xAC\xE6\x97\xA5\xE6\x9C\xAC",
         "Message_Guild_Create_NemeErr1"},                              // 8 ideographs
        {"Ab cd", "Message_Guild_Create_NemeErr3"},                     // a space
        {"\xEA\xB0\x80\xEB\x82\x98", "Message_Guild_Create_NemeErr3"},  // hangul
        {"Ab!", "Message_Guild_Create_NemeErr3"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string_view> refused = NPanelGuildCreateDlg::NameRefusal(c.name);
        if (c.refusal) {
            ASSERT_TRUE(refused) << c.name;
            EXPECT_EQ(*refused, std::string_view(c.refusal)) << c.name;
        } else {
            EXPECT_FALSE(refused) << c.name << " refused with " << refused.value_or("");
        }
    }
}

TEST_F(GuildLobbyScreensTest, TheRandomEmblemDrawsEveryFrameAndSymbolFromOneToEighteen) {
    // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
    // then.
    eng::Random::InitState(7);
    std::set<int> frames;
    std::set<int> symbols;
    // With 18 values, 2,000 draws give each about 111 hits if they are evenly spread, so a value
    // that never turns up is one that cannot be drawn.
    for (int i = 0; i < 2000; ++i) {
        frames.insert(NPanelGuildCreateDlg::RandomFrame());
        symbols.insert(NPanelGuildCreateDlg::RandomSymbol());
    }
    // For the frames, 18 distinct whole numbers with 1 as the lowest and 18 as the highest leave
    // no gap between them. The symbols are held to the same count.
    const auto count = static_cast<std::size_t>(NConstantsCS::GuildSetting::GuildMarkFrameCount);
    EXPECT_EQ(frames.size(), count);
    EXPECT_EQ(*frames.begin(), 1);
    EXPECT_EQ(*frames.rbegin(), 18) << "the 18th frame is drawn too";
    EXPECT_EQ(symbols.size(), count);
    EXPECT_EQ(*symbols.rbegin(), 18);
}

TEST_F(GuildLobbyScreensTest, LevelProgressIsFullAtTheCapAndAFractionBelowIt) {
    eng::SceneObject* holder = eng::SceneObject::Create("Info");
    auto* info = holder->AddComponent<NUpdateGuildInfoGui>();
    // The labels read below are built here, so this has to come before the first update.
    NUpdateGuildInfoGui::AddElements(*holder, *info);
    // Without a record: the empty forms.
    info->UpdateGui_GuildInfomation();
    EXPECT_EQ(info->m_GuildName->Text(), "");
    EXPECT_EQ(info->m_GuildMaster->Text(), "-");
    EXPECT_EQ(info->m_GuildGold->Text(), "-");
    EXPECT_EQ(info->m_GuildTaxRatio->Text(), "-%");
    EXPECT_EQ(info->m_GuildPoint->Text(), "0");
    EXPECT_EQ(info->m_LevelPercent->Text(), "0%");
    // With no record to go by, the guild is shown as private.
    EXPECT_FALSE(info->m_GuildPublic->ActiveSelf());
    EXPECT_TRUE(info->m_GuildPrivate->ActiveSelf());
    NetGuildInfo capped;
    // Past the signed 32-bit maximum of 2,147,483,647: narrowed to such an integer it would become
    // -294,967,296, and the progress would no longer come out as full.
    capped.guild_exp = 4'000'000'000ull;
    capped.guild_name = "[ff0000]Red";
    // A rank of 0 means not ranked yet and is drawn as NEW instead of a number.
    capped.rank = 0;
    capped.guild_gold = 1234567;
    capped.rank_point = 2500;
    info->SetBaseInfo(capped);
    info->UpdateGui_GuildInfomation();
    EXPECT_EQ(info->m_GuildGold->Text(), "1234567") << "gold and points as plain numbers";
    EXPECT_EQ(info->m_GuildPoint->Text(), "2500");
    EXPECT_FLOAT_EQ(NUpdateGuildInfoGui::LevelProgress(capped.guild_exp), 1.0f);
    EXPECT_EQ(info->m_LevelPercent->Text(), "100%");
    EXPECT_EQ(info->m_GuildRank->Text(), "NEW");
    EXPECT_EQ(info->m_GuildName->Text(), eng::GuiLabel::EscapeMarkup("[ff0000]Red"))
        << "another player's text is escaped before the markup label";
    // One point beyond the experience listed for 2, so the fraction must lie strictly between the
    // ends: neither 0 at the start of a level nor already full.
    const float below = NUpdateGuildInfoGui::LevelProgress(NDataManager::GetGuildLevelExp(2) + 1);
    EXPECT_GT(below, 0.0f);
    EXPECT_LT(below, 1.0f);
}

TEST_F(GuildLobbyScreensTest, TheMemberMarkReadsTheSavedTimeInItsInvariantFormAndSurvivesAnOlderForm) {
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGuildRootGui>();
    const eng::DateTime seen(2026, 12, 30, 13, 0, 0);
    // A text in a device culture's own form reads as no news seen: no mark, no crash.
    NConfigManager::SetLastGuildMemberRegTime("12/30/2026 1:00:00 PM");
    // Set beforehand, so the false expected below shows that the call itself clears the mark and
    // did not merely leave it alone.
    m_Guild->m_IsGuildNewMember = true;
    root->UpdateGuildMemberRegTime(seen);
    EXPECT_FALSE(m_Guild->m_IsGuildNewMember);
    struct Case {
        eng::DateTime news;
        bool marked;
    };
    // The order matters, as each call leaves its mark on the saved time. The call above replaced
    // the unreadable text with the seen time; without that, the second case would have nothing to
    // be newer than. The third goes back to a time before the one the second case brought.
    const Case cases[] = {
        {seen, false},               // the same registration again
        {seen.AddSeconds(1), true},  // a member registered since
        {seen, false},               // older than the last seen
    };
    for (const Case& c : cases) {
        root->UpdateGuildMemberRegTime(c.news);
        EXPECT_EQ(m_Guild->m_IsGuildNewMember, c.marked) << c.news.ToIsoString();
    }
}

TEST_F(GuildLobbyScreensTest, TheWarLobbyLastScreenIsRestoredOnceAndTheOpenRootScreenLeavesALaterOne) {
    Belong(NGuildWarState::War);
    int enemyCastleShown = 0;
    NSceneGuildRootGui::sm_OnShowEnemyCastle.Add([&] { ++enemyCastleShown; });
    // Set before the root screen exists, so that the screen finds it waiting when its first frames
    // run.
    m_Guild->SetGuildLastScreen(NGuildLastScreen::GuildWar_Lobby);
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGuildRootGui>();
    // Several frames run, yet the castle must be shown once only: restoring the screen sets it
    // back to None and locks the root screen against doing it again.
    eng::testing::RunFrames(3);
    EXPECT_EQ(enemyCastleShown, 1);
    EXPECT_EQ(m_Guild->GuildLastScreen(), NGuildLastScreen::None);
    EXPECT_TRUE(root->m_LockLastScreen);
    // A root screen made before the last screen was set leaves it to the next one.
    auto* open = eng::SceneObject::Create("Open")->AddComponent<NSceneGuildRootGui>();
    eng::testing::RunFrames(1);
    // Unlocked by hand, so the lock expected two lines on can only come from setting the last
    // screen.
    open->m_LockLastScreen = false;
    m_Guild->SetGuildLastScreen(NGuildLastScreen::GuildWar_Lobby);
    // Checked with no frame run in between: setting the last screen locks a root screen that is
    // already open at once, not on its next update.
    EXPECT_TRUE(open->m_LockLastScreen);
    eng::testing::RunFrames(2);
    EXPECT_EQ(enemyCastleShown, 1);
    // Still set, because no open root screen used it up; a root screen made later can restore it.
    EXPECT_EQ(m_Guild->GuildLastScreen(), NGuildLastScreen::GuildWar_Lobby);
}

TEST_F(GuildLobbyScreensTest, TheReservationOpensItsTabOnceAndAWarOpensTheCastle) {
    struct Case {
        NGuildWarState war;
        NSceneGuildRootGui::GuildMenu reserved;
        NSceneGuildRootGui::GuildMenu opened;
    };
    using M = NSceneGuildRootGui::GuildMenu;
    // War state changes the outcome for the lobby tab only. Ready turns a reserved lobby into the
    // castle, while a reserved rank tab stays the rank tab even during War.
    const Case cases[] = {
        {NGuildWarState::None, M::GM_LOBBY, M::GM_LOBBY},
        {NGuildWarState::Ready, M::GM_LOBBY, M::GM_CASTLE},
        {NGuildWarState::None, M::GM_MEMBER, M::GM_MEMBER},
        {NGuildWarState::War, M::GM_RANK, M::GM_RANK},
    };
    for (const Case& c : cases) {
        Belong(c.war);
        NSceneGuildRootGui::SetToggleReservation(c.reserved);
        auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGuildRootGui>();
        eng::testing::RunFrames(1);
        EXPECT_EQ(root->m_MenuIndex, c.opened);
        // The reservation is static and would outlive the screen, so it must fall back to the
        // lobby once read; otherwise the next visit would open the same tab again.
        EXPECT_EQ(NSceneGuildRootGui::ToggleReservation(), M::GM_LOBBY) << "a reservation is used once";
        // Removed, and a frame run, so that the next case starts with a single root screen.
        eng::World::Destroy(&root->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(GuildLobbyScreensTest, RankMovementText) {
    struct Case {
        std::uint64_t rank;
        std::uint64_t lastWeek;
        const char* text;
    };
    // A smaller rank is better, so the movement is last week's rank less this week's: 10 to 4
    // gives +6, and 4 to 10 gives -6. Both ranks are unsigned, so a plain 4 - 10 would wrap round
    // to a huge number. A last week of 0 reads as NEW, and a present rank of 0 gives no text.
    const Case cases[] = {
        {7, 0, "[ffff40]NEW"}, {0, 5, ""}, {4, 10, "[ff4040]+6"}, {10, 4, "[4040ff]-6"}, {3, 3, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NGuildSRObjectGui::RankMoveText(c.rank, c.lastWeek), c.text) << c.rank << " " << c.lastWeek;
    }
}

// Any guild's detail lists its members on the member rows the member list uses: the master, the sub-masters,
// then the rest by nickname.
TEST_F(GuildLobbyScreensTest, TheDetailDialogListsTheGuildsMembersOnMemberRowsMasterFirst) {
    // Guild 31 is not the player's own; the dialog has to work from any guild's record.
    NetGuildInfo other;
    other.guild_seq = 31;
    other.guild_name = "Lantern Keepers";
    m_Guild->Push_GuildInfo(other);
    const auto member = [](std::uint64_t seq, const char* nick, NGuildGrade grade) {
        NetGuildMemberInfo m;
        m.user_seq = seq;
        m.user_nickname = nick;
        m.guild_member_grade = grade;
        m.user_level = 12;
        return m;
    };
    // The order given here matches neither the grades nor the nicknames: Cid comes before Amy and
    // the master comes last. Rows left in order of arrival or of sequence number would therefore
    // fail the check on the names.
    m_Guild->Push_GuildMembers(
        31, {member(1, "Cid", NGuildGrade::Normal), member(2, "Bo", NGuildGrade::SubMaster),
             member(3, "Amy", NGuildGrade::Normal), member(4, "Zed", NGuildGrade::Master)});
    // Marks the pushed member list as up to date before the dialog reads it.
    m_Guild->Find_GuildInst(31)->m_Dirty_Members = false;
    auto* detail = NObjectTemplate::Find(NGuildGuiPaths::kDetailDlg)
                       ->Instantiate()
                       ->GetComponent<NPanelGuildDetailDlg>();
    ASSERT_NE(detail, nullptr);
    detail->SetBaseInfo(other);
    detail->UpdateGui();
    std::vector<std::string> names;
    // GetItemAt gives null past the last row, which ends the loop. A row may be there without
    // being shown, so only the active ones count as listed.
    for (int i = 0; NGuildMemberObjectGui* row = detail->GetItemAt<NGuildMemberObjectGui>(i); ++i) {
        if (row->Owner().ActiveSelf()) {
            names.push_back(row->m_MemberInfo.user_nickname);
            EXPECT_EQ(row->mMemberLevel->Text(), "Lv.12");
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Zed", "Bo", "Amy", "Cid"}));
    // One row a line: the wide rows side by side would lie over each other and take each other's taps.
    eng::testing::RunFrames(1);
    std::vector<NGuildMemberObjectGui*> rows;
    for (int i = 0; NGuildMemberObjectGui* row = detail->GetItemAt<NGuildMemberObjectGui>(i); ++i) {
        rows.push_back(row);
    }
    // Keeps the overlap check from passing on nothing: with fewer than two rows there would be no
    // pair to compare.
    ASSERT_GE(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Starting at i + 1 compares each pair of rows once and never a row with itself; four rows
        // make six pairs. Buttons within the same row are not compared here.
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const auto later = rows[j]->Owner().GetComponentsInChildren<eng::GuiButton>();
            for (const eng::GuiButton* first : rows[i]->Owner().GetComponentsInChildren<eng::GuiButton>()) {
                for (const eng::GuiButton* second : later) {
                    const auto* a = first->Owner().GetComponent<eng::GuiWidget>();
                    const auto* b = second->Owner().GetComponent<eng::GuiWidget>();
                    ASSERT_TRUE(a && b);
                    EXPECT_FALSE(a->WorldRect().Overlaps(b->WorldRect()))
                        << "row " << i << " " << first->Owner().Name() << " and row " << j << " "
                        << second->Owner().Name();
                }
            }
        }
    }
}

// The search list's rows are guild rows; the old option frame's one working step empties its grid at once.
TEST_F(GuildLobbyScreensTest, TheSearchRowDrawsAGuildRowAndTheOptionFrameEmptiesItsGrid) {
    eng::SceneObject* holder = eng::SceneObject::Create("Found");
    auto* row = holder->AddComponent<NGuildFindObjGui>();
    // The row is put together by hand with just the label this test reads, in place of the whole
    // template.
    row->mGuildName =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Name", holder)->AddComponent<eng::GuiLabel>());
    NetGuildInfo found;
    found.guild_seq = 31;
    found.guild_name = "Lantern Keepers";
    // Only the record is assigned and no draw is called; the row picks it up by itself during the
    // next frame.
    row->m_GuildInfo = found;
    eng::testing::RunFrames(1);
    EXPECT_EQ(row->mGuildName->Text(), "Lantern Keepers");

    auto* frame = eng::SceneObject::Create("Options")->AddComponent<NGuildOptFrameGui>();
    auto* grid = eng::SceneObject::Create("Grid", &frame->Owner())->AddComponent<eng::GuiGrid>();
    frame->m_GuildOptGrid = eng::Ref<eng::GuiGrid>(grid);
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject::Create("Row", &grid->Owner());
    }
    frame->ClearGuildOptGrid();
    // Counted with no frame run since the clearing. Rows merely marked for removal at the end of
    // the frame would still be counted, and the grid would hold three.
    EXPECT_EQ(grid->Owner().ChildCount(), 0);
}

// The emblem selection lays out the 18 frames and 18 symbols in index order; a cell's click chooses into the
// selection, and only a full choice goes to the founding dialog.
TEST_F(GuildLobbyScreensTest, TheEmblemSelectionOffersEveryFrameAndSymbolAndHandsOnAFullChoice) {
    // The founding dialog is made first and never handed to the selection by the test; the
    // selection has to reach it by itself when the choice is confirmed.
    auto* create = NObjectTemplate::Find(NGuildGuiPaths::kCreateDlg)
                       ->Instantiate()
                       ->GetComponent<NPanelGuildCreateDlg>();
    auto* select = NObjectTemplate::Find(NGuildGuiPaths::kMarkSelectDlg)
                       ->Instantiate()
                       ->GetComponent<NPanelGuildMarkSelectGui>();
    ASSERT_TRUE(create && select);
    eng::testing::RunFrames(1);
    // Cells are asked for by their emblem index, which starts at 1, while children are counted
    // from 0: index 18 is child 17.
    const auto cell = [](const eng::Ref<eng::GuiGrid>& grid, int index) {
        return grid->Owner().GetChild(index - 1)->GetComponent<NGuildMark>();
    };
    for (const auto* grid : {&select->m_FrameGrid, &select->m_SymbolGrid}) {
        ASSERT_EQ((*grid)->Owner().ChildCount(), 18);
    }
    // A frame is drawn on the emblem's layer 0 and a symbol on layer 1, even in a cell that offers
    // only one of them. The index in the sprite's name is padded to two digits, so 1 becomes 01.
    EXPECT_EQ(cell(select->m_FrameGrid, 18)->m_GuildMarkLayerList[0]->SpriteName(), "GuildFrame18");
    EXPECT_EQ(cell(select->m_SymbolGrid, 1)->m_GuildMarkLayerList[1]->SpriteName(), "GuildSymbol01");
    EXPECT_LT(cell(select->m_FrameGrid, 1)->Owner().LocalPosition().x,
              cell(select->m_FrameGrid, 2)->Owner().LocalPosition().x)
        << "the grid lays the cells out";
    cell(select->m_FrameGrid, 5)->OnClick_Click();
    EXPECT_EQ(select->FrameIndex, 5);
    EXPECT_EQ(create->FrameIndex, 0) << "the founding dialog waits for the confirmation";
    // Only a frame is chosen so far, so the confirmation is refused with the message that asks for
    // a symbol, and nothing is handed on.
    select->OnClick_Ok();
    EXPECT_EQ(testsupport::OkBoxText(), NUtil::Localize("Plz_GuildMarkSelect_Symbol"));
    NOkMessageBox::CloseMessageBox();
    cell(select->m_SymbolGrid, 18)->OnClick_Click();
    select->OnClick_Ok();
    // The frame chosen before the refusal is still there: choosing the missing symbol is enough,
    // and both are handed over together.
    EXPECT_EQ(create->FrameIndex, 5);
    EXPECT_EQ(create->SymbolIndex, 18);
    // The founding dialog's select-mark object is switched off once an emblem has arrived.
    EXPECT_FALSE(create->m_objSelectMark->ActiveSelf());
}

// The lobby shows the notice editor and the tax controls to whom the guild grants them; a notice edit reached
// without the right is refused.
TEST_F(GuildLobbyScreensTest, TheLobbyOffersTheNoticeAndTaxToThoseWithTheRight) {
    Belong(NGuildWarState::None);
    struct Case {
        NGuildGrade grade;
        bool notice;  // the sub-masters' notice permission
        bool gold;    // and their gold permission
        bool noticeShown, taxShown;
    };
    // The master needs neither permission. The two are independent for a sub-master, each opening
    // its own control alone. A normal member gets nothing even with both set, since they are
    // granted to sub-masters.
    const Case cases[] = {
        {NGuildGrade::Master, false, false, true, true},
        {NGuildGrade::SubMaster, true, false, true, false},
        {NGuildGrade::SubMaster, false, true, false, true},
        {NGuildGrade::Normal, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.grade));
        m_Guild->SetGuildGrade(c.grade);
        NetGuildPermission permission;
        permission.notice = c.notice;
        permission.gold = c.gold;
        // Grade and permission are both in place before the lobby is made, as the controls are
        // checked after its first frame.
        m_Guild->SetGuildPermission(permission);
        auto* lobby = NObjectTemplate::Find(NGuildGuiPaths::kLobbyDlg)
                          ->Instantiate()
                          ->GetComponent<NPanelGuildLobbyDlg>();
        ASSERT_NE(lobby, nullptr);
        eng::testing::RunFrames(1);
        EXPECT_EQ(lobby->m_SpNoticeEdit->Owner().ActiveSelf(), c.noticeShown);
        EXPECT_EQ(lobby->m_TaxSet->ActiveSelf(), c.taxShown);
        // Called directly, even when the button is hidden, to show that the click checks the right
        // itself and does not rely on the button being out of sight.
        lobby->OnClick_NoticeEdit();
        // Only the permission message is compared, so the check holds whatever a permitted click
        // puts on the screen.
        EXPECT_EQ(testsupport::OkBoxText() == NUtil::Localize("ERROR_GUILD_PERMISSION"), !c.noticeShown);
        NOkMessageBox::CloseMessageBox();
        // Gone at once and not at the end of a frame, so the next case never has two lobbies side
        // by side.
        eng::World::DestroyImmediate(&lobby->Owner());
    }
}

// The master sees every button of the lobby page, and no two lie over each other: a tap on the notice, the
// tax or the gold refresh reaches the button it was meant for.
TEST_F(GuildLobbyScreensTest, NoButtonOfTheLobbyPageLiesOverAnother) {
    Belong(NGuildWarState::None);
    m_Guild->SetGuildGrade(NGuildGrade::Master);
    eng::SceneObject* page = NObjectTemplate::Find(NGuildGuiPaths::kLobbyDlg)->Instantiate();
    ASSERT_NE(page, nullptr);
    // The page gets a frame before its buttons are measured, so that the positions compared are
    // the laid-out ones.
    eng::testing::RunFrames(1);
    testsupport::ExpectNoButtonOverlaps(*page, 11);
    eng::World::DestroyImmediate(page);
}

TEST_F(GuildLobbyScreensTest, JoinConditionsOfZeroLetEveryoneThroughAndAShortfallIsRefused) {
    auto* row = eng::SceneObject::Create("Row")->AddComponent<NGuildSRObjectGui>();
    NetGuildInfo guild;
    guild.guild_seq = 77;
    row->m_GuildInfo = guild;
    // A new record has every condition at 0, and 0 asks for nothing, so the player passes and no
    // message comes up.
    EXPECT_TRUE(row->CheckGuildJoinCondition());
    EXPECT_EQ(testsupport::OkBoxText(), "");
    row->m_GuildInfo->condition_user_battle_point = 50000;
    EXPECT_FALSE(row->CheckGuildJoinCondition());
    EXPECT_EQ(testsupport::OkBoxText(),
              eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Join_Condition_001"), "50,000"))
        << "the condition is written with its thousands grouped, as every figure the player reads";
    NOkMessageBox::CloseMessageBox();
    // The points condition goes back to 0 so that the level alone can refuse the player. Left at
    // 50,000 it would still fail him, and with the other message.
    row->m_GuildInfo->condition_user_battle_point = 0;
    row->m_GuildInfo->condition_user_level = 30;
    // Guards the premise of the next check: a player who had already reached level 30 would
    // rightly be let through.
    ASSERT_LT(NUserInstance::sm_Instance->UserLevel(), 30);
    EXPECT_FALSE(row->CheckGuildJoinCondition());
    EXPECT_EQ(testsupport::OkBoxText(),
              eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Join_Condition_002"), 30));
}

TEST_F(GuildLobbyScreensTest, AGuildFromMatchingToTheEndOfRestTakesNobodyIn) {
    auto* listed = eng::SceneObject::Create("Row")->AddComponent<NGuildSRObjectGui>();
    auto* asked = eng::SceneObject::Create("Asked")->AddComponent<NGuildRequestRecieveObjGui>();
    NetGuildJoinReqRecvInfo request;
    request.user_seq = 42;
    request.nick_name = "Mira";
    asked->_ReqRecvInfo = request;
    using S = NGuildWarState;
    for (const S state : {S::None, S::Matching, S::Ready, S::War, S::Rest}) {
        SCOPED_TRACE(eng::EnumToString(state));
        // None is the only state that leaves membership free; the four others hold it, Rest
        // included.
        const bool held = state != S::None;
        EXPECT_EQ(NGuildInven::MembershipHeldByWar(state), held);
        // A public guild listed in that state: the join is refused by its listing.
        NetGuildInfo guild;
        guild.guild_seq = 77;
        guild.guild_autoreg = 1;
        guild.guild_war_state = state;
        listed->m_GuildInfo = guild;
        // The player has no guild at this point in each round, so a refusal comes from the listed
        // guild's state and not from a membership of his own. This must stay ahead of Belong
        // below.
        listed->OnNotify_Join();
        EXPECT_EQ(testsupport::OkBoxText() == NUtil::Localize("ERROR_GUILD_JOIN_PUBLIC_GUILD_WAR_STATE"), held);
        NOkMessageBox::CloseMessageBox();
        // The master of a guild in that state accepts nobody.
        Belong(state);
        m_Guild->SetGuildGrade(NGuildGrade::Master);
        asked->OnClick_Accept();
        EXPECT_EQ(testsupport::OkBoxText() == NUtil::Localize("ERROR_GUILD_JOIN_REQ_ACCEPT_GUILD_WAR_STATE"),
                  held);
        NOkMessageBox::CloseMessageBox();
        // Ends the membership, so the next round's join again starts from a player without a
        // guild.
        m_Guild->Clear();
    }
}

TEST_F(GuildLobbyScreensTest, EnteringTheSceneSetsTheTopMenuByMembershipAndStacksOneGuildStage) {
    struct Case {
        bool member;
        NManagerBase::NTopMenu menu;
    };
    // The guildless case has to come first: Belong is never undone within this test, so the player
    // stays a member from the second case on.
    const Case cases[] = {
        {false, NManagerBase::NTopMenu::TopMenu_GF_G_R_D__C},
        {true, NManagerBase::NTopMenu::TopMenu_GuildGold_GF_G_R__C},
        {true, NManagerBase::NTopMenu::TopMenu_GuildGold_GF_G_R__C},  // entered again
    };
    for (const Case& c : cases) {
        if (c.member) {
            Belong(NGuildWarState::None);
        }
        // Raised before each entry so that its fall can be seen: entering with a guild clears it,
        // and entering without one leaves it standing.
        m_Guild->m_Dirty_GuildWarSimpleInfo = true;
        auto* manager = eng::SceneObject::Create("GuildManager")->AddComponent<NGuildManager>();
        // Set before the frame below runs, so the manager already has the path when it starts up.
        manager->m_SessionPath = NClientContent::kSessionPath;
        eng::testing::RunFrames(1);
        EXPECT_EQ(manager->m_TopMenu, c.menu) << c.member;
        EXPECT_EQ(m_Guild->m_Dirty_GuildWarSimpleInfo, !c.member) << "the war-state poll starts with a guild";
        const NSession* session = NSession::Existing();
        ASSERT_NE(session, nullptr);
        // The session and its stack are looked up anew for each case while the managers come and
        // go. Even on the third entry the guild stage may stand there only once; pushing it
        // blindly each time would pile up copies.
        EXPECT_EQ(std::ranges::count(session->SceneStageStack(), NSceneStage::SceneStage_Guild), 1);
        eng::World::Destroy(&manager->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(GuildLobbyScreensTest, AReceivedRequestNeedsTheJoinAuthorityAndTellsTheLastLogin) {
    Belong(NGuildWarState::None);
    auto* row = eng::SceneObject::Create("Row")->AddComponent<NGuildRequestRecieveObjGui>();
    NetGuildJoinReqRecvInfo asked;
    asked.user_seq = 42;
    asked.nick_name = "Mira";
    row->_ReqRecvInfo = asked;
    struct Case {
        NGuildGrade grade;
        bool joinPermission;
        bool refused;
    };
    // The join permission decides for sub-masters only: the same grade is refused without it and
    // let through with it. The master passes with the permission off.
    const Case cases[] = {
        {NGuildGrade::Normal, false, true},
        {NGuildGrade::SubMaster, false, true},
        {NGuildGrade::SubMaster, true, false},
        {NGuildGrade::Master, false, false},
    };
    for (const Case& c : cases) {
        m_Guild->SetGuildGrade(c.grade);
        NetGuildPermission permission;
        permission.join = c.joinPermission;
        m_Guild->SetGuildPermission(permission);
        row->OnClick_Accept();
        EXPECT_EQ(testsupport::OkBoxText() == NUtil::Localize("ERROR_GUILD_PERMISSION"), c.refused)
            << static_cast<int>(c.grade) << " " << c.joinPermission;
        NOkMessageBox::CloseMessageBox();
    }
    const std::string last = NUtil::Localize("Label_Common_LastAccessTime");
    struct Elapsed {
        eng::TimeSpan elapsed;
        std::string text;
    };
    // The text gets coarser as the time grows. 59 minutes is still a moment ago; 25 * 60 = 1,500
    // minutes is one day and one hour, so both figures are written; 3 * 24 * 60 = 4,320 minutes is
    // three days, written in days alone.
    const Elapsed times[] = {
        {eng::TimeSpan::FromMinutes(59), last + " " + NUtil::Localize("Label_Common_MomentAgo")},
        {eng::TimeSpan::FromMinutes(25 * 60),
         last + " " + eng::TextFormat::Format(NUtil::Localize("Fomat_Time_D_H"), 1, 1)},
        {eng::TimeSpan::FromMinutes(3 * 24 * 60),
         last + " " + eng::TextFormat::Format(NUtil::Localize("Fomat_Time_D_Ago"), 3)},
    };
    for (const Elapsed& t : times) {
        EXPECT_EQ(NGuildRequestRecieveObjGui::ConnectTimeText(t.elapsed), t.text);
    }
}

TEST_F(GuildLobbyScreensTest, TheEmblemDrawsWhatItIsGivenAndFoundingAsksForTheFrameFirst) {
    auto* mark = NGuildMark::AddTo(*eng::SceneObject::Create("Holder"), "Mark", 0.0f, 0.0f);
    // The list holds one index per layer, frame first, so a single 5 sets layer 0 to frame 05 and
    // leaves nothing for the symbol's layer.
    mark->InitGuildMark(std::optional<std::vector<int>>(std::vector<int>{5}));
    EXPECT_TRUE(mark->m_GuildMarkLayerList[0]->Owner().ActiveSelf());
    EXPECT_EQ(mark->m_GuildMarkLayerList[0]->SpriteName(), "GuildFrame05");
    EXPECT_FALSE(mark->m_GuildMarkLayerList[1]->Owner().ActiveSelf())
        << "a one-layer list draws the frame only";
    mark->InitGuildMark(std::optional<std::vector<int>>());
    EXPECT_FALSE(mark->m_GuildMarkLayerList[0]->Owner().ActiveSelf()) << "no list hides the emblem";

    auto* create = NObjectTemplate::Find(NGuildGuiPaths::kCreateDlg)
                       ->Instantiate()
                       ->GetComponent<NPanelGuildCreateDlg>();
    ASSERT_NE(create, nullptr);
    eng::testing::RunFrames(1);
    // The name goes in before the check's result, because a change of name cancels the check. The
    // other way round, every case below would be stopped by the request to check the name and
    // never get as far as the emblem.
    create->m_NameInput->SetValue("Hearth");
    create->RecvOverlapCheck(true);
    struct Case {
        int frame;
        int symbol;
        const char* message;
    };
    // The frame is looked at before the symbol, so 0 and 0 asks for the frame, and 3 and 0 for the
    // symbol. Indices beyond 18 count as not chosen: 19 is refused like a missing frame, and 99
    // like a missing symbol.
    const Case cases[] = {
        {0, 0, "Message_Guild_Create_MarkErr2"},  {3, 0, "Message_Guild_Create_MarkErr1"},
        {0, 7, "Message_Guild_Create_MarkErr2"},  {19, 7, "Message_Guild_Create_MarkErr2"},
        {3, 99, "Message_Guild_Create_MarkErr1"},
    };
    for (const Case& c : cases) {
        // The first argument names the layer, 0 for the frame and 1 for the symbol. Both are set
        // in each case, so nothing is left over from the one before.
        create->OnNotify_SelectGuildMark(0, c.frame);
        create->OnNotify_SelectGuildMark(1, c.symbol);
        create->OnClick_CreateGuild();
        EXPECT_EQ(testsupport::OkBoxText(), NUtil::Localize(c.message)) << c.frame << " " << c.symbol;
        NOkMessageBox::CloseMessageBox();
    }
    // A changed name takes the check away.
    create->m_NameInput->SetValue("Hearths");
    EXPECT_FALSE(create->m_OverlabCheck);
    // The emblem still holds the last case's bad symbol, 99, yet the message is about the name:
    // the name check is asked for ahead of the emblem.
    create->OnClick_CreateGuild();
    EXPECT_EQ(testsupport::OkBoxText(), NUtil::Localize("Message_Guild_Create_NameCheck"));
}

}  // namespace
