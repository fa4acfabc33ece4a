/*
 * Plays timelines of events and actions. A single frame hook steps the enabled scenes: Advance
 * turns frame time into a window of running time, RunWindow fires what the window reaches, and
 * TickItems then shows the items the new time. Play gathers and re-arms the items, while Stop and
 * the wrap of a loop end running actions before they re-arm. Item code may stop or even destroy
 * the scene in the middle of a pass, which is why state and a Ref to the scene itself are tested
 * after such calls.
 */
#include "engine/cinema/CutScene.h"

#include "engine/cinema/CutSceneAction.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "engine/cinema/CutSceneEvent.h"
#include "engine/core/Application.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Raw pointers in the order of enabling, which is also the order of stepping; OnDisable takes them
// out.
std::vector<CutScene*>& EnabledScenes() {
    static std::vector<CutScene*> scenes;
    return scenes;
}
bool sm_CutSceneHooked = false;

// Calls visit with every live entry of a copy of list, for a pass whose visits may change the list. The copy
// lives in spare between passes so that a frame allocates nothing; a pass takes it while in use, so that a
// nested pass makes a copy of its own.
template <class T, class List, class Visit>
void ForEachOfCopy(std::vector<Ref<T>>& spare, const List& list, Visit visit) {
    std::vector<Ref<T>> copy = std::move(spare);
    copy.assign(list.begin(), list.end());
    for (Ref<T>& entry : copy) {
        if (T* live = entry.Get()) {
            visit(*live);
        }
    }
    // Drops the entries but keeps the capacity, which goes back to spare for the next pass.
    copy.clear();
    spare = std::move(copy);
}

}  // namespace

void CutScene::OnEnable() {
    // One hook serves all scenes, so it is added only when the first one is enabled.
    if (!sm_CutSceneHooked) {
        sm_CutSceneHooked = true;
        Application::AddFrameHook(
            FramePhase::PreLateUpdate, [] { StepEnabled(); }, FrameOrder::kCutScenes);
    }
    EnabledScenes().push_back(this);
}

void CutScene::OnDisable() {
    std::erase(EnabledScenes(), this);
}

void CutScene::StepEnabled() {
    const std::vector<CutScene*>& enabled = EnabledScenes();
    // Frames in which nothing plays skip the copy below.
    if (std::none_of(enabled.begin(), enabled.end(),
                     [](const CutScene* scene) { return scene->m_State == CutSceneState::Playing; })) {
        return;
    }
    // A scene's advance may enable, disable or start others.
    static std::vector<Ref<CutScene>> spare;
    ForEachOfCopy(spare, enabled, [](CutScene& scene) {
        // Tested again, because a scene stepped earlier in this pass may have paused or stopped
        // this one.
        if (scene.m_State == CutSceneState::Playing) {
            scene.Advance(scene.m_RealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        }
    });
}

void CutScene::SetPlaybackSpeed(float speed) {
    // Infinity also becomes 0, as it would make the step in Advance infinite.
    m_PlaybackSpeed = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
}

bool CutScene::SetDuration(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Error("CutScene on {}: the duration must be a number of 0 or more", Owner().Path());
        return false;
    }
    m_Duration = seconds;
    return true;
}

SceneObject* CutScene::InsideSpawnRoot() const {
    SceneObject* inside = m_InsideRoot.Get();
    return inside ? inside : &Owner();
}

void CutScene::SetSpawnRoots(SceneObject* inside, SceneObject* outside) {
    m_InsideRoot = inside;
    m_OutsideRoot = outside;
}

std::vector<CutSceneCharacterGroup*> CutScene::CharacterGroups() const {
    return Owner().GetComponentsInChildren<CutSceneCharacterGroup>(true);
}

void CutScene::Collect() {
    m_Items.clear();
    for (CutSceneItem* item : Owner().GetComponentsInChildren<CutSceneItem>(true)) {
        m_Items.emplace_back(item);
    }
}

// An action's Rearm clears its running flag without calling End, so Stop and the loop wrap call
// EndActions first.
void CutScene::Rearm() {
    m_Collided.clear();
    for (Ref<CutSceneItem>& item : m_Items) {
        if (item) {
            item->Rearm();
        }
    }
    // Lets the next window include its own start; without it an item at time 0 would not fire.
    m_Fresh = true;
}

void CutScene::Play() {
    if (m_State == CutSceneState::Paused) {
        m_State = CutSceneState::Playing;
        return;
    }
    if (m_State == CutSceneState::Playing) {
        return;
    }
    Collect();
    Rearm();
    m_RunningTime = 0.0f;
    m_State = CutSceneState::Playing;
}

void CutScene::Pause() {
    if (m_State == CutSceneState::Playing) {
        m_State = CutSceneState::Paused;
    }
}

void CutScene::EndActions() {
    // A copy, since the End of an action may lead to the items being gathered again.
    std::vector<Ref<CutSceneItem>> items = m_Items;
    for (Ref<CutSceneItem>& item : items) {
        if (auto* action = (item ? item->AsAction() : nullptr)) {
            action->DoEnd();
        }
    }
}

void CutScene::TickItems() {
    // A tick may re-collect the items.
    static std::vector<Ref<CutSceneItem>> spare;
    ForEachOfCopy(spare, m_Items, [this](CutSceneItem& item) { item.Tick(m_RunningTime); });
}

void CutScene::Stop() {
    if (m_State == CutSceneState::Inactive) {
        return;
    }
    EndActions();
    Rearm();
    m_RunningTime = 0.0f;
    m_State = CutSceneState::Inactive;
}

bool CutScene::Skip() {
    if (!m_Skippable || m_State == CutSceneState::Inactive) {
        return false;
    }
    Ref<CutScene> self(this);
    std::vector<Ref<CutSceneItem>> items = m_Items;
    // Items fire in timeline order, and the stable sort keeps hierarchy order between equal times.
    // Entries that are gone sort as 0 and are passed over below.
    std::stable_sort(items.begin(), items.end(), [](const Ref<CutSceneItem>& a, const Ref<CutSceneItem>& b) {
        return (a ? a->FireTime() : 0.0f) < (b ? b->FireTime() : 0.0f);
    });
    for (Ref<CutSceneItem>& item : items) {
        if (!item || !item->FireOnSkip()) {
            continue;
        }
        if (auto* event = item->AsEvent()) {
            event->Trigger();
        } else if (auto* action = item->AsAction(); action && !action->HasEnded()) {
            // Does nothing for an action already running; EndActions below ends that one together
            // with those begun here.
            action->DoBegin();
        }
        // The item may have destroyed this scene, after which no member may be touched.
        if (!self) {
            return true;
        }
    }
    EndActions();
    m_RunningTime = m_Duration;
    // Shows the items the final time, so one that waits for a time within the duration, such as an
    // armed collision event, can finish.
    TickItems();
    m_State = CutSceneState::Inactive;
    return true;
}

void CutScene::RunWindow(float from, float to) {
    struct Reach {
        float at;
        std::size_t order;
        int step;  // 0 event or action begin, 1 action end
    };
    std::vector<Reach> reached;
    // Read and cleared before items run, so an item that re-arms or seeks the scene can set it for
    // the next window.
    const bool fresh = m_Fresh;
    m_Fresh = false;
    // Leaving out the start keeps an item on a border from being reached twice: one at 1.0 belongs
    // to the window (0.5, 1.0] and not to (1.0, 1.5].
    auto within = [&](float t) { return (t > from || (fresh && t == from)) && t <= to; };
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        CutSceneItem* item = m_Items[i].Get();
        if (!item) {
            continue;
        }
        if (auto* event = item->AsEvent()) {
            if (!event->Fired() && within(event->FireTime())) {
                reached.push_back({event->FireTime(), i, 0});
            }
        } else if (auto* action = item->AsAction()) {
            const float end = action->FireTime() + action->Duration();
            if (!action->IsRunning() && !action->HasEnded() && within(action->FireTime())) {
                reached.push_back({action->FireTime(), i, 0});
            }
            // An end counts only for an action that is running or begins in this same window. An
            // action at 1.0 lasting 0.2 thus gets both its begin and its end from the window (0.5,
            // 1.5].
            if (!action->HasEnded() && end <= to && end >= action->FireTime() &&
                (action->IsRunning() || within(action->FireTime()))) {
                reached.push_back({end, i, 1});
            }
        }
    }
    // Begin sorts before end for the same item, so a zero-length action still begins first.
    std::stable_sort(reached.begin(), reached.end(), [](const Reach& a, const Reach& b) {
        return a.at != b.at ? a.at < b.at : (a.order != b.order ? a.order < b.order : a.step < b.step);
    });
    Ref<CutScene> self(this);
    for (const Reach& reach : reached) {
        CutSceneItem* item = m_Items[reach.order].Get();
        if (!item) {
            continue;
        }
        if (auto* event = item->AsEvent()) {
            event->Trigger();
        } else if (auto* action = item->AsAction()) {
            if (reach.step == 0) {
                action->DoBegin();
            } else {
                // A last update at the full duration, whatever the frame times were, lets the
                // action reach its final value before it ends.
                action->DoUpdate(action->Duration());
                action->DoEnd();
            }
        }
        // The Ref is tested first, since m_State cannot be read from a destroyed scene. A pause
        // does not cut the window short: the items already reached still fire.
        if (!self || m_State == CutSceneState::Inactive) {
            return;
        }
    }
    for (Ref<CutSceneItem>& item : m_Items) {
        if (auto* action = (item ? item->AsAction() : nullptr); action && action->IsRunning()) {
            // Actions that go on get their local time: one begun at 2.0 receives 0.5 when the
            // window ends at 2.5.
            action->DoUpdate(to - action->FireTime());
        }
    }
}

void CutScene::Advance(float deltaSeconds) {
    if (m_State != CutSceneState::Playing || !std::isfinite(deltaSeconds)) {
        return;
    }
    Ref<CutScene> self(this);
    float step = std::max(0.0f, deltaSeconds) * m_PlaybackSpeed;
    // A fresh scene goes on even with a zero step, so its starting items fire at speed 0 too.
    if (step <= 0.0f && !m_Fresh) {
        return;
    }
    // A loop that wraps runs its end, re-arms and goes on from the start, as often as the step asks
    // (bounded: a zero-length loop plays its start once per advance).
    for (int wraps = 0; wraps < 64; ++wraps) {
        const float from = m_RunningTime;
        const float to = std::min(m_Duration, from + step);
        RunWindow(from, to);
        if (!self || m_State != CutSceneState::Playing) {
            return;
        }
        // A looping scene of duration 2 at time 1.5 with a step of 1.0 plays up to 2, keeps 0.5,
        // wraps to 0 and plays on to 0.5 in the next pass.
        step -= to - from;
        m_RunningTime = to;
        TickItems();
        if (!self || m_State != CutSceneState::Playing) {
            return;
        }
        if (m_RunningTime < m_Duration) {
            return;
        }
        // Also ends actions whose own end lies beyond the duration and so falls in no window.
        EndActions();
        if (!m_Looping) {
            m_State = CutSceneState::Inactive;
            return;
        }
        Rearm();
        m_RunningTime = 0.0f;
        // When the step is used up exactly at the end, the starting items wait for the next
        // advance.
        if (step <= 0.0f || m_Duration <= 0.0f) {
            return;
        }
    }
}

void CutScene::SetRunningTime(float seconds) {
    if (!std::isfinite(seconds)) {
        return;
    }
    // Allows a seek before the first play has gathered the items.
    if (m_Items.empty()) {
        Collect();
    }
    const float time = std::clamp(seconds, 0.0f, m_Duration);
    m_RunningTime = time;
    // An event exactly at the new time is not marked as passed below, and this lets the next
    // advance fire it.
    m_Fresh = true;
    std::vector<Ref<CutSceneItem>> items = m_Items;
    std::stable_sort(items.begin(), items.end(), [](const Ref<CutSceneItem>& a, const Ref<CutSceneItem>& b) {
        return (a ? a->FireTime() : 0.0f) < (b ? b->FireTime() : 0.0f);
    });
    for (Ref<CutSceneItem>& item : items) {
        if (auto* event = (item ? item->AsEvent() : nullptr)) {
            const bool passed = event->FireTime() < time;
            event->SetFired(passed);
            if (passed) {
                event->Reapply(time);
            }
        } else if (auto* action = (item ? item->AsAction() : nullptr)) {
            // The end is exclusive: at time 3 an action from 1 lasting 2 is over, while a longer
            // one from 3 begins.
            const bool inside = action->FireTime() <= time && time < action->FireTime() + action->Duration();
            if (inside) {
                // DoBegin ignores an action that is running or has ended, so both flags are
                // cleared first.
                action->Rearm();
                action->DoBegin();
                action->DoUpdate(time - action->FireTime());
            } else {
                action->DoEnd();
                // DoEnd leaves the ended flag set, which would keep an action still ahead from
                // beginning. One already behind stays idle because its fire time lies before the
                // next window.
                action->Rearm();
            }
        }
    }
}

// Entries are kept per track until the next Rearm, so the same object may count once on each
// track. The track pointer serves only for comparison.
bool CutScene::NoteCollision(const SceneObject* track, SceneObject& entrant) {
    for (auto& [seenTrack, seen] : m_Collided) {
        if (seenTrack == track && seen.Get() == &entrant) {
            return false;
        }
    }
    m_Collided.emplace_back(track, Ref<SceneObject>(&entrant));
    return true;
}

}  // namespace eng
