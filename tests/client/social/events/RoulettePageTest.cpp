// The roulette page: the wheel's layout follows the level's percentages, a spin turns to a section of the
// answered outcome, the buttons refuse what the record does not allow, and only the page's own spin turns
// the wheel (every other reply also redraws the page).
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventRouletteGui.h"
#include "client/social/events/pages/NEventRouletteHelp.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenRotation.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/EventRules.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/client/social/events/EventPageFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Checks the roulette page twice over: on records put straight into the store, and in a full
// exchange with a test server. This record feeds both: UserData1 to UserData3 hold tickets, level
// and outcome, Data3 and Data4 percentages, and Data11 to Data14 reward ids. SetRouletteTable
// turns the percentages into a list of sections, TargetSection finds the one for an outcome, and
// EndAngle gives the rotation the tween ends on. The event runs from a day before to a day after
// `now`, so callers pass the time their page goes by.
NetEventInfo RouletteRecord(int tickets, int level, int outcome, const eng::DateTime& now) {
    NetEventInfo info;
    info.eventType = NEventType::RouletteGame;
    info.eventNum = 1;
    info.beginDate = now.AddDays(-1);
    info.endDate = now.AddDays(1);
    info.endHour = 24;
    info.UserData1 = tickets;
    info.UserData2 = level;
    info.UserData3 = outcome;
    info.Data3 = 30, info.Data4 = 50;
    info.Data11 = 6001, info.Data12 = 6002, info.Data13 = 6003, info.Data14 = 6004;
    return info;
}

// Sections of the wheel by kind. Each section falls into exactly one of the three, so the counts
// add up to the number of sections, 16 in the layouts tested here.
struct SectionCounts {
    int promote = 0, other = 0, none = 0;
};

SectionCounts CountSections(const NEventRouletteGui& page) {
    SectionCounts counts;
    for (NAttribute att : page.m_SectionList) {
        // None is tested before m_SelectAtt, so an empty section can never count as a promotion,
        // even if no attribute had been selected.
        if (att == NAttribute::None) {
            ++counts.none;
        } else if (att == page.m_SelectAtt) {
            ++counts.promote;
        } else {
            ++counts.other;
        }
    }
    return counts;
}

// Both fixtures open the page through here. RouletteSpinTest has a different base class, so it
// reaches the static OpenPage by its qualified name.
NEventRouletteGui* OpenRouletteWindow(NEventInven& events, const NetEventInfo& info) {
    return eventstest::EventPageTest::OpenPage<NEventRouletteGui>(events, info);
}

// Puts records straight into the store and calls the page's methods itself, so no reply has to be
// waited for.
class RoulettePageTest : public eventstest::EventPageTest {
protected:
    void SetUp() override {
        EventPageTest::SetUp();
        NEventRouletteGui::RegisterTemplates();
        std::vector<NRewardData> rewards;
        // These are the four ids that RouletteRecord puts in Data11 to Data14, so each of its
        // reward fields finds a row. A field whose id has no row does not count as a level.
        for (int id : {6001, 6002, 6003, 6004}) {
            rewards.emplace_back().m_RewardIndex = id;
        }
        testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, std::move(rewards),
                                  &NRewardData::m_RewardIndex);
    }
    NEventRouletteGui* Open(const NetEventInfo& info) { return OpenRouletteWindow(*m_Events, info); }
    NetEventInfo Record(int tickets, int level, int outcome) const {
        return RouletteRecord(tickets, level, outcome, eng::DateTime::Now());
    }
};

TEST_F(RoulettePageTest, SectionCountsFollowTheLevelsPercentages) {
    struct Case {
        int level;
        // Changes the record after the defaults of 30 and 50 are in place, so a case names just
        // the fields it is about.
        std::function<void(NetEventInfo&)> fill;
        SectionCounts expected;
    };
    // Levels 0 and 1 read Data3 and Data4, level 2 Data5 and Data7, level 3 Data8 and Data10. With
    // Data3 at 70, 11.2 of 16 becomes 11 promoting sections; the default 50 asks for 8 others, but
    // 5 are left and they get those. At level 2, 25 and 25 make 4 and 4, and 8 stay empty. A
    // percentage of 500 fills the wheel and -20 adds nothing.
    const Case cases[] = {
        {1, [](NetEventInfo&) {}, {5, 8, 3}},                    // 4.8 and 8 of 16
        {0, [](NetEventInfo& i) { i.Data3 = 70; }, {11, 5, 0}},  // the others within 30 %
        {2, [](NetEventInfo& i) { i.Data5 = 25, i.Data6 = 90, i.Data7 = 25; }, {4, 4, 8}},  // Data6 unread
        {3, [](NetEventInfo& i) { i.Data8 = 50, i.Data10 = 0; }, {8, 0, 8}},
        {4, [](NetEventInfo&) {}, {0, 0, 16}},  // no percentages past level 3
        {1, [](NetEventInfo& i) { i.Data3 = 500, i.Data4 = -20; }, {16, 0, 0}},  // bad percentages bounded
    };
    NEventRouletteGui* page = Open(Record(3, 0, 0));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_SpSectionList.size(), 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        NetEventInfo info = Record(3, c.level, 0);
        c.fill(info);
        // The record goes into the store first, because the layout takes its percentages from
        // there; the argument only chooses the level.
        m_Events->SetEventInfo(info);
        page->SetRouletteTable(c.level);
        const SectionCounts counts = CountSections(*page);
        EXPECT_EQ(counts.promote, c.expected.promote);
        EXPECT_EQ(counts.other, c.expected.other);
        EXPECT_EQ(counts.none, c.expected.none);
        // The selected attribute must differ from None, or promoting and empty sections would look
        // the same on the wheel.
        EXPECT_NE(page->m_SelectAtt, NAttribute::None);
    }
    // Halves go to the even neighbour.
    EXPECT_EQ(NEventRouletteGui::PromoteSections(50, 13), 6);
    EXPECT_EQ(NEventRouletteGui::PromoteSections(50, 15), 8);
}

TEST_F(RoulettePageTest, SpinStopsOnTheFirstSectionOfTheOutcome) {
    using A = NAttribute;
    // Water stands at 1 and 4 and None at 5 and 7, so the test can tell the first match from a
    // later one.
    const std::vector<A> sections = {A::Fire, A::Water, A::Fire, A::Earth, A::Water, A::None,
                                     A::Fire, A::None,  A::Dark, A::Fire,  A::Fire,  A::Fire,
                                     A::Fire, A::Fire,  A::Fire, A::Fire};
    struct Case {
        int outcome;
        std::size_t section;
        float angle;
    };
    // The angle is two full turns plus 22.5 degrees for each section, a sixteenth of a circle:
    // section 5 gives 720 + 112.5 = 832.5. Outcome 1 looks for the selected Water and 2 for None.
    // Outcome 3 ends on section 0, and so do 0 and 7.
    const Case cases[] = {{2, 5, 832.5f}, {1, 1, 742.5f}, {3, 0, 720.0f}, {0, 0, 720.0f}, {7, 0, 720.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "outcome " << c.outcome);
        const std::size_t section = NEventRouletteGui::TargetSection(sections, A::Water, c.outcome);
        EXPECT_EQ(section, c.section);
        EXPECT_FLOAT_EQ(NEventRouletteGui::EndAngle(section, sections.size()), c.angle);
    }
    // An outcome no section shows stops on the first.
    EXPECT_EQ(NEventRouletteGui::TargetSection({A::Fire, A::Fire}, A::Fire, 2), 0u);
}

TEST_F(RoulettePageTest, ARefreshAfterAnotherReplyDoesNotSpinAgain) {
    // The record still holds the last spin's outcome.
    NEventRouletteGui* page = Open(Record(3, 1, 1));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_InitRoulette);
    // A copy, taken before the redraws, so that the comparison below sees a changed order as well
    // as changed counts.
    const std::vector<NAttribute> layout = page->m_SectionList;
    // Another event's reply redraws the window.
    NEventDlg::sm_Instance->UpdateGui();
    page->UpdateGui();
    EXPECT_FALSE(page->m_TwRot->Enabled());
    EXPECT_EQ(page->m_SectionList, layout);
    // Toggles count from 0 and levels from 1, so level 1 lights the first toggle.
    EXPECT_TRUE(page->m_TgLevelList[0]->Value());
}

TEST_F(RoulettePageTest, TooFewSectionsLayNothingOut) {
    NEventRouletteGui* page = Open(Record(3, 1, 0));
    ASSERT_NE(page, nullptr);
    // A list of exactly kMinSections is still too short, so the layout needs at least one more.
    page->m_SpSectionList.resize(NEventRouletteGui::kMinSections);
    page->m_SectionList.clear();
    // The 4 is a marker value. With the reward map emptied, no level can be counted, so a 4 that
    // survives shows that SetRouletteTable returned before it worked out the maximum, and not just
    // before it filled the sections.
    page->m_MaxLevel = 4;
    m_Data->m_RewardDataMap.Clear();
    page->SetRouletteTable(1);
    EXPECT_TRUE(page->m_SectionList.empty());
    EXPECT_EQ(page->m_MaxLevel, 4);
}

TEST_F(RoulettePageTest, HelpShowsTheTicketsLeftToCharge) {
    NetEventInfo info = Record(3, 0, 0);
    info.Data1 = 0;  // "-"
    // Of 5 tickets that can be charged 2 are used, so the help shows what is left over the total,
    // "3/5".
    info.Data15 = 5, info.UserData5 = 2;
    info.Data16 = 4, info.Data22 = 9;
    m_Events->SetEventInfoList({info});
    // The help opens from its own template without the roulette page and takes its numbers from
    // the event store, so the record has to be there first.
    NObjectTemplate::Find(NConstants::NEventRouletteHelp_Path)->Instantiate();
    eng::testing::RunFrames(1);
    NEventRouletteHelp* help = NEventRouletteHelp::sm_Instance.Get();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->m_txBasicCount->Text(), "-");
    EXPECT_EQ(help->m_txChargeCount->Text(), "3/5");
    EXPECT_EQ(help->m_txAdventureSize->Text(), "4");
    EXPECT_EQ(help->m_txRaidSize->Text(), "9");
    // The field behind this label was never set, and an amount of zero is drawn as a dash, like
    // Data1 above.
    EXPECT_EQ(help->m_txPvpSize->Text(), "-");
}

// Against the stand-in: the page's own spin is answered, and only then the wheel turns to the outcome and
// shows it at the end of the turn.
class RouletteSpinTest : public modestest::ModeServerTest {
protected:
    // The server's row and the client's record are set up separately and must agree on percentages
    // and rewards. If they differed, the level the server answers would not fit the wheel the page
    // has drawn.
    void SetUp() override {
        ModeServerTest::SetUp();
        NOkMessageBox::RegisterTemplate();
        NEventDlg::RegisterTemplate();
        NEventRouletteGui::RegisterTemplates();
        std::vector<NRewardData> rewards;
        for (int id : {6001, 6002, 6003}) {
            rewards.emplace_back().m_RewardIndex = id;
        }
        testsupport::SetTableRows(m_Data->m_RewardDataLoad, m_Data->m_RewardDataMap, std::move(rewards),
                                  &NRewardData::m_RewardIndex);
        testing_gameserver::EventRules rules;
        testing_gameserver::EventRules::Row row;
        row.info = RouletteRecord(0, 0, 0, NSession::ServerNow());
        // The server's row starts with no tickets in UserData1 but grants 2 through Data1, which
        // matches the 2 tickets in the client's record. After one spin the answer holds 1.
        row.info.Data1 = 2;
        row.info.Data3 = 100;  // every spin from level 0 or 1 promotes
        // With Data13 and Data14 at 0, two levels have rewards, and the page works out a maximum
        // level of 2 from that.
        row.info.Data11 = 6001, row.info.Data12 = 6002, row.info.Data13 = 0, row.info.Data14 = 0;
        rules.SetRewards({{6001, {}}, {6002, {}}});
        rules.Add(row);
        m_Server->SetEventRules(std::move(rules));
        m_Record = RouletteRecord(2, 0, 0, NSession::ServerNow());
        m_Record.Data3 = 100;
        m_Record.Data11 = 6001, m_Record.Data12 = 6002, m_Record.Data13 = 0, m_Record.Data14 = 0;
    }
    NetEventInfo m_Record;
};

TEST_F(RouletteSpinTest, TheWheelTurnsOnlyAfterThePagesOwnSpin) {
    NEventRouletteGui* page = OpenRouletteWindow(*m_Events, m_Record);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_MaxLevel, 2);
    page->OnClick_Roulette();
    // The flag is set within the press itself, before any frame runs, and that is why the second
    // press below can be refused at once.
    EXPECT_TRUE(page->IsRequesting());
    // A second press while the spin is on its way sends nothing.
    page->OnClick_Roulette();
    ASSERT_TRUE(RunPaced([page] { return !page->IsRequesting(); }));
    // Looked up after the reply, so the checks read the server's answer: tickets 2 to 1, level 0
    // to 1, and outcome 1 for a promotion.
    const NetEventInfo* held = m_Events->GetEnableEvent(NEventType::RouletteGame);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->UserData1, 1);
    EXPECT_EQ(held->UserData2, 1);
    EXPECT_EQ(held->UserData3, 1);
    eng::GuiTweenRotation* tween = page->m_TwRot.Get();
    ASSERT_TRUE(tween->Enabled());
    const std::size_t section =
        NEventRouletteGui::TargetSection(page->m_SectionList, page->m_SelectAtt, held->UserData3);
    // TargetSection falls back to section 0 when nothing matches, so this makes sure the wheel
    // really stops on a promoting section.
    EXPECT_EQ(page->m_SectionList[section], page->m_SelectAtt);
    EXPECT_FLOAT_EQ(tween->To().z, NEventRouletteGui::EndAngle(section, page->m_SectionList.size()));
    // A press while the wheel turns does nothing.
    page->OnClick_Roulette();
    // The request has ended by now, so it is the running tween that blocks this press.
    EXPECT_FALSE(page->IsRequesting());
    ASSERT_TRUE(eng::testing::RunUntil([tween] { return !tween->Enabled(); }, 600));
    // The level's toggle is checked after the tween has stopped, because the page shows the
    // outcome at the end of the turn.
    EXPECT_TRUE(page->m_TgLevelList[0]->Value());
    // The turn's end showed the outcome; redraws after it turn nothing.
    page->UpdateGui();
    EXPECT_FALSE(tween->Enabled());

    // The take names the answered step; the wheel is laid out again for the level the server returns, with
    // no spin.
    page->GetReward();
    EXPECT_TRUE(page->IsRewardState());
    // The level in the store falls back to 0 when the answer to the take arrives. The frame after
    // it lets the page redraw before the toggle is read.
    ASSERT_TRUE(
        RunPaced([this] { return m_Events->GetEnableEvent(NEventType::RouletteGame)->UserData2 == 0; }));
    eng::testing::RunFrames(1);
    ExpectBody("EventClear", {"clearStep\":1"}, {});
    EXPECT_FALSE(tween->Enabled());
    EXPECT_FALSE(page->m_TgLevelList[0]->Value());
}

TEST_F(RouletteSpinTest, LevelRewardsFillTheTogglesInOrderAndBoundTheSpins) {
    NetEventInfo info = RouletteRecord(3, 2, 0, NSession::ServerNow());
    // Of the four fields two name a known reward, 6001 and 6003. They fill toggles 0 and 1 without
    // a gap for the 0 between them, and the maximum level is 2.
    info.Data11 = 6001, info.Data12 = 0, info.Data13 = 6003, info.Data14 = 9999;  // 9999: no such reward
    NEventRouletteGui* page = OpenRouletteWindow(*m_Events, info);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_MaxLevel, 2);
    EXPECT_TRUE(page->m_TgLevelList[1]->Value());
    // Only the current level's toggle is lit; levels already passed do not stay on.
    EXPECT_FALSE(page->m_TgLevelList[0]->Value());
    // Three tickets are left, so it is the level, 2 of 2, that stops the spin. The refusal is a
    // message on the client, and no request goes out.
    page->OnClick_Roulette();
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), NUtil::Localize("Tag_Event_Roulette_Max"));
    EXPECT_FALSE(page->IsRequesting());
    EXPECT_EQ(m_Server->PostCount("EventRoulette"), 0u);
}

TEST_F(RouletteSpinTest, NoTicketAndNothingToTakeAreRefused) {
    NEventRouletteGui* page = OpenRouletteWindow(*m_Events, RouletteRecord(0, 0, 0, NSession::ServerNow()));
    ASSERT_NE(page, nullptr);
    page->OnClick_Roulette();
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), NUtil::Localize("Tag_Event_Roulette_No_Ticket"));
    // Level 0 has no reward to take. The text is read again after this press, since the second
    // refusal shows its own message in place of the first.
    page->OnClick_GetReward();
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), NUtil::Localize("Tag_Event_Need_Roulette"));
    EXPECT_FALSE(page->IsRequesting());
    EXPECT_EQ(m_Server->PostCount("EventRoulette"), 0u);
}

}  // namespace
