// An open event window's frame (every tab asks its kind's reward-due check each frame, the shown page its
// own step) against the GUI kit's frame over the same widget tree without the event components.
#include "bench/common/Ratio.h"
#include "client/content/NClientContent.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/NEventPage.h"
#include "client/social/events/NEventTab.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTesting.h"
#include "engine/testing/Testing.h"
#include "engine/text/DateTime.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Every kind with a tab of its own that the store answers without other stores, running today.
void OpenWindow() {
    eng::testing::ResetEngine();
    eng::testing::ResetGui();
    NClientContent::Register();
    // Noon on 10 March lies well inside the events' span of 5 to 20 March. With the clock held
    // there, no event starts or ends while frames are timed.
    const std::int64_t now = eng::DateTime::FromParts(2031, 3, 10, 12, 0, 0)->Ticks();
    // The lambda copies the ticks because the clock goes on calling it after this function has
    // returned.
    eng::DateTime::SetClock([now] { return now; });
    eng::SceneObject* ui = NObjectTemplate::Find(NClientContent::kUiRootPath)->Instantiate();
    auto* events = eng::SceneObject::Create("Events")->AddComponent<NEventInven>();
    std::vector<NetEventInfo> list;
    for (NEventType type : {NEventType::MultipleReward, NEventType::ExchangeObject,
                            NEventType::RubyChargeBonus, NEventType::LoginTimeReward, NEventType::DiceGame,
                            NEventType::WeekAttribute, NEventType::CoinDozer, NEventType::ShopTotalCash,
                            NEventType::AdventStage, NEventType::Attendence7Day, NEventType::SpecialMerit}) {
        NetEventInfo& info = list.emplace_back();
        info.eventType = type;
        info.eventNum = 1;
        info.beginDate = *eng::DateTime::FromParts(2031, 3, 5, 0, 0, 0);
        info.endDate = *eng::DateTime::FromParts(2031, 3, 20, 0, 0, 0);
        info.endHour = 24;
        info.Data1 = 10;
        info.Data2 = 6001;
    }
    // The store is filled before the window is created, so the events are already there when its
    // components first run.
    events->SetEventInfoList(list);
    NObjectTemplate::Find(NEventDlg::kPath)->Instantiate(ui->FindChild("UI Camera"));
    eng::testing::RunFrames(3);
}

// The same tree with the window, its tabs and its pages' components taken off.
void StripEventComponents() {
    // Components are gathered first and destroyed afterwards, since destroying one during the walk
    // would change the list being iterated.
    std::vector<eng::Component*> owned;
    eng::World::Get().ForEachObject(
        [&owned](eng::SceneObject& object) {
            for (const auto& component : object.Components()) {
                eng::Component* c = component.get();
                // dynamic_cast also matches derived classes, so a page type that extends
                // NEventPage is taken off along with the base type.
                if (dynamic_cast<NEventDlg*>(c) || dynamic_cast<NEventTab*>(c) ||
                    dynamic_cast<NEventPage*>(c)) {
                    owned.push_back(c);
                }
            }
        },
        true);
    for (eng::Component* c : owned) {
        eng::World::DestroyImmediate(c);
    }
    eng::testing::RunFrames(2);
}

[[gnu::noinline]] void EventWindowFrame() {
    eng::testing::RunFrames(1);
}

// The same body as EventWindowFrame. Only the scene differs, and the separate name keeps the two
// measured calls apart.
[[gnu::noinline]] void BareWindowFrame() {
    eng::testing::RunFrames(1);
}

void BM_EventWindowFrame(benchmark::State& state) {
    // The three frames run in here are the only warm-up; the first frame of the loop below is
    // already timed.
    OpenWindow();
    for (auto _ : state) {
        benchsupport::Count(EventWindowFrame);
        benchmark::ClobberMemory();
    }
    eng::testing::ResetEngine();
    // Clears the fixed clock, which is set separately from the engine's state. The next benchmark
    // sets it again through OpenWindow.
    eng::DateTime::SetClock({});
}
BENCHMARK(BM_EventWindowFrame);

void BM_BareEventWindowFrame(benchmark::State& state) {
    OpenWindow();
    // The full window is opened first and then stripped, so the bare side keeps the widgets that
    // the event components have built by then.
    StripEventComponents();
    for (auto _ : state) {
        benchsupport::Count(BareWindowFrame);
        benchmark::ClobberMemory();
    }
    eng::testing::ResetEngine();
    eng::DateTime::SetClock({});
}
BENCHMARK(BM_BareEventWindowFrame);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    // The bare frame is the baseline, so the ratio tells how many times its cost a frame takes
    // once the window, tab and page components run on top.
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"event_window_frame_vs_bare_gui", "BM_EventWindowFrame", "BM_BareEventWindowFrame", 12.0}});
}
