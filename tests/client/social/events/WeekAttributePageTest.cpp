// The week attribute event: today's attribute by weekday, the week's table, and attributes that are none or
// no attribute at all.
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventWeekAttribute.h"
#include "client/social/events/pages/NEventWeekAttributeDayGui.h"
#include "client/social/events/pages/NEventWeekAttributeTableGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks how the week attribute event turns one record into today's attribute and into a table of
// seven days. SetUp stores the record, and a test then picks the date with SetDay before making
// the window or the table, since both read the clock and the record as they start. The chosen days
// cover two known attributes, an empty one and a value that names none.
class WeekAttributePageTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("English");
        auto terms = std::make_shared<eng::TermSource>("test");
        // The colour and the label are joined into the one argument, so Fire reads "Today:
        // [red]Fire".
        terms->AddTerm("English", "Event_WeekAttribute_Today", "Today: {0}");
        terms->AddTerm("English", "Color_Attribute_Fire", "[red]");
        terms->AddTerm("English", "Label_Attribute_Fire", "Fire");
        terms->AddTerm("English", "Color_Attribute_Light", "[gold]");
        terms->AddTerm("English", "Label_Attribute_Light", "Light");
        eng::TermStore::Get().AddSource(terms);
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        NEventDlg::RegisterTemplate();
        NEventWeekAttribute::RegisterTemplates();
        NetEventInfo info;
        info.eventType = NEventType::WeekAttribute;
        info.eventNum = 1;
        info.beginDate = eng::DateTime(2031, 3, 1);
        info.endDate = eng::DateTime(2031, 3, 31);
        info.endHour = 24;
        // Each weekday has every second field, Data2 for Monday up to Data14 for Sunday, so day n
        // of a week starting on Monday reads Data(2n): Thursday is 4 and reads Data8.
        info.Data2 = 1;    // Monday: Fire
        info.Data8 = 0;    // Thursday: none
        info.Data10 = 99;  // Friday: no attribute at all
        info.Data14 = 6;   // Sunday: Light
        m_Events->SetEventInfoList({info});
    }
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    // The day is captured by value because the clock function is called long after SetDay has
    // returned. The day must exist in March, as the result of FromParts is used without a check.
    static void SetDay(int day) {
        eng::DateTime::SetClock([day] { return eng::DateTime::FromParts(2031, 3, day, 12, 0, 0)->Ticks(); });
    }
    NEventInven* m_Events = nullptr;
};

TEST_F(WeekAttributePageTest, TodaysAttributeFollowsTheWeekday) {
    struct Case {
        int day;
        const char* text;
        const char* sprite;  // empty: hidden
    };
    // Sunday has to count as the last day of the week, reading Data14. An undefined value such as
    // 99 must look just like none: a dash and no sprite.
    const Case cases[] = {
        {10, "Today: [red]Fire", "elemental_Fire"},     // Monday
        {16, "Today: [gold]Light", "elemental_Light"},  // Sunday
        {13, "-", ""},                                  // Thursday: none
        {14, "-", ""},                                  // Friday: a value naming no attribute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // The date comes before the window, so that the page starts on the day being tested.
        SetDay(c.day);
        NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        ASSERT_TRUE(NEventDlg::sm_Instance);
        auto* page = NEventDlg::sm_Instance->GetPage<NEventWeekAttribute>(NEventType::WeekAttribute);
        ASSERT_TRUE(page);
        const NEventWeekAttributeDayGui& day = *page->m_AttributeDayEvent;
        EXPECT_EQ(day.m_lbAttribute->Text(), c.text);
        // One column serves two checks: an empty name means that the sprite object is hidden as
        // well as that its name is blank.
        EXPECT_EQ(day.m_spAttribute->Owner().ActiveSelf(), *c.sprite != '\0');
        EXPECT_EQ(day.m_spAttribute->SpriteName(), c.sprite);
        // The window is removed within the pass, so that the next one finds its own instance in
        // sm_Instance and a page made under the new date.
        eng::World::DestroyImmediate(&NEventDlg::sm_Instance->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(WeekAttributePageTest, TheTableShowsTheWeekFromMonday) {
    SetDay(10);
    // The constant holds the path without its ending, while Find needs the full template path.
    auto* table = NObjectTemplate::Find(std::string(NEventWeekAttributeDayGui::kTablePath) + ".prefab")
                      ->Instantiate()
                      ->GetComponent<NEventWeekAttributeTableGui>();
    eng::testing::RunFrames(1);
    ASSERT_EQ(table->m_DayGuis.size(), 7u);
    EXPECT_EQ(table->m_DayGuis[0]->m_lbAttribute->Text(), "Today: [red]Fire");
    // Row 3 is Thursday, counted from Monday as 0. It shows its own field although the clock
    // stands on a Monday.
    EXPECT_EQ(table->m_DayGuis[3]->m_lbAttribute->Text(), "-");
    EXPECT_FALSE(table->m_DayGuis[3]->m_spAttribute->Owner().ActiveSelf());
    EXPECT_EQ(table->m_DayGuis[6]->m_spAttribute->SpriteName(), "elemental_Light");
    EXPECT_EQ(table->m_TxEventTime->Text(), "2031-03-01 00:00:00 ~ 2031-03-31 24:00:00");
    // Rows run from 0 to 6, so 7 is the first index outside the table, and the call must return
    // without touching a row.
    table->SetDayGui(7, 1);  // no such row: nothing
}

}  // namespace
