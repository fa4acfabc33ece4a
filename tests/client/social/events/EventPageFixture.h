#pragma once

#include "client/data/NDataManager.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/text/DateTime.h"
#include "tests/support/FrameTest.h"

namespace eventstest {

// An event page's frame: a fixed clock, the data and event stores and the event window's template;
// OpenPage shows the window with one record and hands back its page of the record's kind.
class EventPageTest : public testsupport::FrameTest {
public:
    template <class Page>
    static Page* OpenPage(NEventInven& events, const NetEventInfo& info) {
        events.SetEventInfoList({info});
        NObjectTemplate::Find(NEventDlg::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return NEventDlg::sm_Instance ? NEventDlg::sm_Instance->GetPage<Page>(info.eventType) : nullptr;
    }

protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::DateTime::SetClock([] { return eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks(); });
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_Events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
        NEventDlg::RegisterTemplate();
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        FrameTest::TearDown();
    }
    NDataManager* m_Data = nullptr;
    NEventInven* m_Events = nullptr;
};

}  // namespace eventstest
