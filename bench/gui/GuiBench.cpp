// A full screen's frame and tap against bare loops over the same amount of data.
#include "bench/common/Ratio.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiHitTable.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/scene3d/Camera.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidgets = 2000;
constexpr int kTweens = 200;
constexpr int kLayer = 5;

// 2,000 sprites in 20 panels of 100, on a 50 x 40 grid of 24 x 16 cells, 200 of them fading for ever.
void BuildScreen() {
    eng::testing::ResetEngine();
    eng::testing::ResetGui();
    eng::SceneObject* root = eng::SceneObject::Create("UI Root");
    root->AddComponent<eng::GuiRoot>();
    eng::SceneObject* cameraObject = eng::SceneObject::Create("UI Camera", root);
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    camera->SetNearClipPlane(-10.0f);
    camera->SetCullingMask(1u << kLayer);
    cameraObject->AddComponent<eng::GuiCamera>();
    for (int p = 0; p < 20; ++p) {
        eng::SceneObject* panelObject = eng::SceneObject::Create("Panel", cameraObject);
        panelObject->AddComponent<eng::GuiPanel>()->SetDepth(p);
        for (int i = 0; i < kWidgets / 20; ++i) {
            int index = p * (kWidgets / 20) + i;
            eng::SceneObject* object = eng::SceneObject::Create("W", panelObject);
            object->SetLayer(kLayer);
            object->SetLocalPosition({-600.0f + (index % 50) * 24.0f, -320.0f + (index / 50) * 16.0f, 0.0f});
            auto* sprite = object->AddComponent<eng::GuiSprite>();
            sprite->SetDimensions(22, 14);
            sprite->SetDepth(index % 7);
            sprite->SetCollider(true);
            if (index % (kWidgets / kTweens) == 0) {
                auto* tween = object->AddComponent<eng::GuiTweenAlpha>();
                tween->SetFrom(0.0f);
                tween->SetTo(1.0f);
                tween->SetStyle(eng::GuiTweener::Style::PingPong);
            }
        }
    }
    eng::testing::RunFrames(2);
}

struct BareRecord {
    float value;
    float rate;
    eng::Rect rect;
    int depth;
};

// The baseline of a frame: advance 200 floats and visit 2,000 records (one each, behind a pointer).
[[gnu::noinline]] void BareFrameLoop(std::vector<float>& tweens,
                                     const std::vector<std::unique_ptr<BareRecord>>& records) {
    for (float& t : tweens) {
        t += 1.0f / 60.0f;
        if (t > 1.0f) {
            t -= 1.0f;
        }
    }
    int visible = 0;
    for (const auto& record : records) {
        visible += record->rect.width > 0.0f ? record->depth : 0;
    }
    benchmark::DoNotOptimize(visible);
    benchmark::ClobberMemory();
}

void BM_BareLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<BareRecord>> records;
    for (int i = 0; i < kWidgets; ++i) {
        records.push_back(
            std::make_unique<BareRecord>(BareRecord{0.0f, 0.01f, {float(i), 0, 22, 14}, i % 7}));
    }
    std::vector<float> tweens(kTweens, 0.0f);
    BareFrameLoop(tweens, records);
    for (auto _ : state) {
        benchsupport::Count(BareFrameLoop, tweens, records);
    }
}
BENCHMARK(BM_BareLoop);

// One measured frame under its own name (the frames of the build are its warm-up).
[[gnu::noinline]] void ScreenFrame() {
    eng::testing::RunFrames(1);
}

void BM_ScreenFrame(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) {
        benchsupport::Count(ScreenFrame);
        benchmark::ClobberMemory();
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_ScreenFrame);

// The baseline of a tap: a linear scan of 2,000 rectangles for the front-most one holding the point.
[[gnu::noinline]] int ScanRects(const std::vector<eng::Rect>& rects, const std::vector<int>& depths,
                                const eng::Vector2& point) {
    int best = -1;
    for (int i = 0; i < kWidgets; ++i) {
        if (rects[i].Contains(point) && (best < 0 || depths[i] >= depths[best])) {
            best = i;
        }
    }
    return best;
}

void BM_LinearRectScan(benchmark::State& state) {
    std::vector<eng::Rect> rects;
    std::vector<int> depths;
    for (int i = 0; i < kWidgets; ++i) {
        rects.push_back({-600.0f + (i % 50) * 24.0f, -320.0f + (i / 50) * 16.0f, 22.0f, 14.0f});
        depths.push_back(i % 7);
    }
    const eng::Vector2 point{1.0f, 1.0f};
    ScanRects(rects, depths, point);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ScanRects, rects, depths, point));
    }
}
BENCHMARK(BM_LinearRectScan);

// A tap's press, release and click dispatched over the screen (hit table prepared, as after the
// frame's first hit test).
[[gnu::noinline]] void DispatchTap(const std::vector<eng::InputEvent>& tap) {
    eng::GuiCamera::ProcessEvents(tap);
}

void BM_TapDispatch(benchmark::State& state) {
    BuildScreen();
    std::vector<eng::InputEvent> tap{{eng::InputEvent::Kind::TouchBegan, 0, {641.0f, 361.0f}, {}, {}},
                                     {eng::InputEvent::Kind::TouchEnded, 0, {641.0f, 361.0f}, {}, {}}};
    eng::GuiHitTable::Records();
    DispatchTap(tap);
    for (auto _ : state) {
        benchsupport::Count(DispatchTap, tap);
        benchmark::ClobberMemory();
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_TapDispatch);

// The rebuild of the hit table, paid once per frame by the first hit test after the screen moved.
[[gnu::noinline]] std::size_t RebuildHitTable() {
    eng::GuiHitTable::MarkStale();
    return eng::GuiHitTable::Records().size();
}

void BM_HitTableRebuild(benchmark::State& state) {
    BuildScreen();
    RebuildHitTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(RebuildHitTable));
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_HitTableRebuild);

// The same screen with a scrolling list of 200 rows that is pressed, dragged a little and released every
// frame, so that its content is measured by the drag, the release and the momentum step. The goal: a
// moving list costs a frame less than one rebuild of the full screen's hit table.
[[gnu::noinline]] void ScrollingFrame(eng::GuiScrollView& view, float direction) {
    view.Press(true);
    view.Drag({0.0f, direction});
    view.Press(false);
    eng::testing::RunFrames(1);
}

void BM_ScrollingScreenFrame(benchmark::State& state) {
    BuildScreen();
    eng::SceneObject* listObject =
        eng::SceneObject::Create("List", eng::World::Get().Find("UI Root/UI Camera"));
    listObject->SetLayer(kLayer);
    auto* panel = listObject->AddComponent<eng::GuiPanel>();
    panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.0f, 0.0f, 300.0f, 400.0f});
    auto* view = listObject->AddComponent<eng::GuiScrollView>();
    for (int i = 0; i < 200; ++i) {
        eng::SceneObject* row = eng::SceneObject::Create("Row", listObject);
        row->SetLayer(kLayer);
        row->SetLocalPosition({0.0f, 180.0f - 40.0f * static_cast<float>(i), 0.0f});
        row->AddComponent<eng::GuiSprite>()->SetDimensions(300, 40);
    }
    eng::testing::RunFrames(1);
    view->SetDragAmount(0.0f, 0.5f, true);
    float direction = 3.0f;
    ScrollingFrame(*view, direction);
    for (auto _ : state) {
        direction = -direction;
        benchsupport::Count(ScrollingFrame, *view, direction);
        benchmark::ClobberMemory();
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_ScrollingScreenFrame);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"gui_frame_vs_bare_loop", "BM_ScreenFrame", "BM_BareLoop", 3.0},
            {"gui_tap_vs_rect_scan", "BM_TapDispatch", "BM_LinearRectScan", 2.0},
            {"gui_scrolling_list_frame_vs_hit_table_rebuild", "BM_ScrollingScreenFrame", "BM_HitTableRebuild",
             1.0},
        });
}
