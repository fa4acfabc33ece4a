/*
 * Runs state machines over parameters, layers and transitions, stepping the enabled animators from
 * one shared frame hook. SetController resolves the controller's names into index tables; Update
 * then takes the layers in order, and StepLayer handles requests or transitions, moves time, fires
 * events and runs behaviours. An animator with nothing but time left to move is put to sleep, and
 * the shared list of frame deltas lets CatchUp replay what it missed before its state is read or
 * changed. Hooks and events can destroy the animator or swap its controller, so a false result
 * from a step function means that no member may be touched any more.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorMoveReceiver.h"
#include "engine/core/Application.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Holds animators in the order they were enabled, which is also the order they step in.
std::vector<Animator*>& EnabledAnimators() {
    static std::vector<Animator*> animators;
    return animators;
}
// The animators the running frame step steps, as they were enabled at its start; one destroyed meanwhile
// is cleared from it (a disabled one stays, and is passed over while it stays disabled).
std::vector<Animator*>& SteppingAnimators() {
    static std::vector<Animator*> animators;
    return animators;
}
// The frame steps' deltas (scaled, unscaled) that a sleeping animator may still owe its time, the first of
// them the frame step numbered `sm_FirstKeptStep`.
struct FrameDelta {
    float scaled = 0.0f;
    float unscaled = 0.0f;
};
std::vector<FrameDelta>& KeptDeltas() {
    static std::vector<FrameDelta> deltas;
    return deltas;
}
// Entry i of the kept deltas belongs to step sm_FirstKeptStep + i: with 10 here and three entries,
// steps 10, 11 and 12 are kept and the next one is 13.
std::uint64_t sm_FirstKeptStep = 0;
// The frame hook is added once, by the first animator enabled, and serves all of them.
bool sm_AnimatorHooked = false;
// The last revision handed out to an animator's values.
std::uint64_t sm_AnimatorValuesRevision = 0;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "float";
}

float Fraction(float t) {
    return t - std::floor(t);
}

}  // namespace

Animator::~Animator() {
    ++sm_AnimatorValuesRevision;
    // Nulls the entry instead of erasing it, because StepEnabled may be walking this list by index
    // and the later entries must not shift.
    std::replace(SteppingAnimators().begin(), SteppingAnimators().end(), this, static_cast<Animator*>(nullptr));
}

// One counter for all animators: it moves when one is enabled, disabled or destroyed, gets a
// controller or has a parameter changed. A caller that sees the same number twice knows that none
// of this happened in between.
std::uint64_t Animator::AnyRevision() {
    return sm_AnimatorValuesRevision;
}

void Animator::OnEnable() {
    ++sm_AnimatorValuesRevision;
    if (!sm_AnimatorHooked) {
        sm_AnimatorHooked = true;
        Application::AddFrameHook(
            FramePhase::PreLateUpdate, [] { StepEnabled(); }, FrameOrder::kAnimators);
    }
    // An animator enabled during a frame step is not in the copy being stepped, so its first step
    // comes with the next frame.
    EnabledAnimators().push_back(this);
}

void Animator::OnDisable() {
    // Must come before the removal: StepEnabled looks only at enabled animators when it drops old
    // deltas, so a sleeper outside the list would lose the frames it still owes.
    Wake();
    ++sm_AnimatorValuesRevision;
    std::erase(EnabledAnimators(), this);
}

void Animator::StepEnabled() {
    // A step may enable, disable or destroy other animators: the frame steps those enabled at its start
    // that are still there and enabled, from a copy kept for the next frame. The copy holds plain pointers,
    // each cleared by its animator's destruction, so that a frame takes no reference per animator.
    // A sleeping one owes this step from its turn on (one woken before its turn steps at its turn, as the
    // others do); the deltas no sleeper owes any more are let go.
    std::vector<Animator*>& animators = SteppingAnimators();
    animators.assign(EnabledAnimators().begin(), EnabledAnimators().end());
    std::vector<FrameDelta>& kept = KeptDeltas();
    const std::uint64_t step = sm_FirstKeptStep + kept.size();
    // Added before any animator steps, so that a sleeper whose turn has passed can be woken by a
    // later one and still pay for this frame.
    kept.push_back({Time::DeltaTime(), Time::UnscaledDeltaTime()});
    for (std::size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i];
        if (!animator || !animator->IsActiveAndEnabled()) {
            continue;
        }
        if (animator->m_Asleep) {
            // The end is exclusive: step + 1 means that this step is owed too.
            animator->m_OwedTo = step + 1;
            continue;
        }
        animator->StepFrame();
        // Its own step may have taken it away or switched it off; one that moved its object this step still
        // shows that motion until its next step.
        if (animators[i] && animator->IsActiveAndEnabled() && animator->m_DeltaPosition == Vector3{0.0f} &&
            animator->OnlyTimePending()) {
            // The step just made is already paid, so the owed range starts out empty: after step
            // 12 both ends are 13, and passing over the animator in step 13 moves the end to 14.
            animator->m_Asleep = true;
            animator->m_SleptFrom = step + 1;
            animator->m_OwedTo = step + 1;
        }
    }
    // With no sleeper this stays at step + 1 and the whole list is dropped. With steps 10 to 12
    // kept and the longest sleeper owing from 12, two entries go and the first kept step becomes
    // 12.
    std::uint64_t oldest = step + 1;
    for (const Animator* animator : EnabledAnimators()) {
        if (animator->m_Asleep) {
            oldest = std::min(oldest, animator->m_SleptFrom);
        }
    }
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(oldest - sm_FirstKeptStep));
    sm_FirstKeptStep = oldest;
    // Leaves no stale pointers between frames while the storage is kept for the next one.
    animators.clear();
}

void Animator::StepFrame() {
    Update(m_UpdateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// Validates before it changes anything, so a refused controller leaves the old one playing. A null
// controller is accepted and clears the animator.
bool Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller) {
        if (std::string error = controller->Validate(); !error.empty()) {
            Log::Error("Animator on {} refused its controller: {}", Owner().Path(), error);
            return false;
        }
    }
    // Tells hook and event loops further up the call stack that the layers and behaviours they
    // were using are gone.
    ++m_Generation;
    m_ValuesRevision = ++sm_AnimatorValuesRevision;
    // Owed frames are dropped rather than paid, because the layer times they would move are
    // cleared below.
    m_Asleep = false;
    m_Controller = std::move(controller);
    m_Values.clear();
    m_Layers.clear();
    m_Tables.clear();
    m_Behaviours.clear();
    m_UpdateHooks.clear();
    if (!m_Controller) {
        return true;
    }
    ResolveNames();
    for (const AnimatorParameter& parameter : m_Controller->parameters) {
        m_Values.push_back(parameter.defaultValue);
    }
    for (const AnimatorLayer& layer : m_Controller->layers) {
        LayerPlay play;
        // Without a named default state the layer starts in its first one.
        play.current = layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState);
        // The enter hooks wait for the first step, so no behaviour runs inside SetController.
        play.pendingEnter = true;
        m_Layers.push_back(play);
        auto& perState = m_Behaviours.emplace_back();
        auto& updates = m_UpdateHooks.emplace_back();
        for (const AnimatorState& state : layer.states) {
            auto& made = perState.emplace_back();
            bool updating = false;
            for (const StateBehaviourEntry& behaviour : state.behaviours) {
                // Each animator gets its own instances, so behaviours that keep state do not share
                // it through the controller.
                auto instance = behaviour.configured ? behaviour.configured->Clone()
                                                     : StateMachineBehaviour::Create(behaviour.className);
                if (instance) {
                    updating = updating || instance->StepsOnUpdate();
                    made.push_back(std::move(instance));
                } else {
                    // The state still plays, without this behaviour.
                    Log::Warning("Animator on {}: a behaviour of state {} cannot be copied", Owner().Path(),
                                 state.name);
                }
            }
            updates.push_back(updating);
        }
    }
    return true;
}

// Turns state and parameter names into indices once, so that a step compares numbers instead of
// searching strings. The found indices are used unchecked, here and in the steps, so the names in
// a transition must exist in the controller.
void Animator::ResolveNames() {
    for (const AnimatorLayer& layer : m_Controller->layers) {
        LayerTable& table = m_Tables.emplace_back();
        table.fromState.resize(layer.states.size());
        table.fromTimed.assign(layer.states.size(), false);
        for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
            const AnimatorTransition& transition = layer.transitions[i];
            Edge edge;
            edge.transition = static_cast<int>(i);
            edge.target = layer.FindState(transition.to);
            // The tests of a layer lie in one array and an edge refers to its own run of them:
            // firstTest 3 with testCount 2 means tests 3 and 4.
            edge.firstTest = static_cast<int>(table.tests.size());
            edge.testCount = static_cast<int>(transition.conditions.size());
            edge.hasExitTime = transition.hasExitTime;
            edge.canTransitionToSelf = transition.canTransitionToSelf;
            edge.exitTime = transition.exitTime;
            edge.duration = transition.duration;
            for (const AnimatorCondition& condition : transition.conditions) {
                // The parameter's index is also its slot in m_Values, which SetController fills in
                // the same order.
                const int slot = m_Controller->FindParameter(condition.parameter);
                table.tests.push_back({slot, condition.mode, condition.threshold,
                                       m_Controller->parameters[static_cast<std::size_t>(slot)].type ==
                                           AnimatorParameterType::Trigger});
            }
            if (transition.from.empty()) {
                table.anyState.push_back(edge);
                // StepLayer reads these flags to decide whether a scan that took nothing may be
                // skipped next time; an edge with an exit time can become ready without any value
                // changing.
                table.anyTimed = table.anyTimed || edge.hasExitTime;
            } else {
                const auto from = static_cast<std::size_t>(layer.FindState(transition.from));
                table.fromState[from].push_back(edge);
                table.fromTimed[from] = table.fromTimed[from] || edge.hasExitTime;
            }
        }
    }
}

void Animator::SetSpeed(float speed) {
    // Negative and non-finite speeds become 0, which holds the animator still.
    const float next = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
    // The frames a sleeping animator owes are paid at the speed they ran at.
    if (next != m_Speed) {
        Wake();
        m_Speed = next;
    }
}

// ---- parameters ----

void Animator::WarnUnknown(std::string_view verb, std::string_view name) const {
    Log::Warning("Animator on {}: {} of unknown parameter {}", Owner().Path(), verb, name);
}

// Bool and trigger parameters stand in for each other; another mismatch is logged and gives -1.
// The index must already be a valid one from Find.
int Animator::TypedSlot(int index, std::string_view name, AnimatorParameterType type) const {
    const AnimatorParameterType actual = m_Controller->parameters[static_cast<std::size_t>(index)].type;
    const bool boolish = (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) &&
                         (actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger);
    if (actual != type && !boolish) {
        Log::Warning("Animator on {}: parameter {} is a {}, not a {}", Owner().Path(), name, TypeName(actual),
                     TypeName(type));
        return -1;
    }
    return index;
}

bool Animator::HasParameter(std::string_view name) const {
    return Find(name) >= 0;
}

void Animator::Write(int slot, float value) {
    float& held = m_Values[static_cast<std::size_t>(slot)];
    // Writing the value already held neither wakes a sleeper nor moves the revision, so setting a
    // parameter again in each frame stays cheap.
    if (held != value) {
        // A changed value may open a transition, so the animator has to go back to full steps.
        Wake();
        held = value;
        m_ValuesRevision = ++sm_AnimatorValuesRevision;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    // False means only that the name is unknown; a type mismatch has already been logged by
    // TypedSlot.
    if (!SetFloatIfPresent(name, value)) {
        WarnUnknown("set", name);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<float> value = FloatIfPresent(name);
    if (!value) {
        WarnUnknown("get", name);
    }
    return value.value_or(0.0f);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (!SetIntegerIfPresent(name, value)) {
        WarnUnknown("set", name);
    }
}

int Animator::GetInteger(std::string_view name) const {
    const std::optional<int> value = IntegerIfPresent(name);
    if (!value) {
        WarnUnknown("get", name);
    }
    return value.value_or(0);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!SetBoolIfPresent(name, value)) {
        WarnUnknown("set", name);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const std::optional<float> value = ReadIfPresent(name, AnimatorParameterType::Bool);
    if (!value) {
        WarnUnknown("get", name);
    }
    return value.value_or(0.0f) != 0.0f;
}

// The trigger stays raised across frames until a taken transition that tests it, ResetTrigger or a
// SetBool to false lowers it.
void Animator::SetTrigger(std::string_view name) {
    if (!WriteIfPresent(name, AnimatorParameterType::Trigger, 1.0f, true)) {
        WarnUnknown("set", name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (!WriteIfPresent(name, AnimatorParameterType::Trigger, 0.0f, true)) {
        WarnUnknown("reset", name);
    }
}

// Returns whether the name exists, not whether a value was stored: a mismatched type or an invalid
// value, such as a non-finite float, leaves the parameter as it was and still returns true.
bool Animator::WriteIfPresent(std::string_view name, AnimatorParameterType type, float value, bool valid) {
    const int index = Find(name);
    if (index < 0) {
        return false;
    }
    if (int slot = TypedSlot(index, name, type); slot >= 0 && valid) {
        Write(slot, value);
    }
    return true;
}

std::optional<float> Animator::ReadIfPresent(std::string_view name, AnimatorParameterType type) const {
    const int index = Find(name);
    if (index < 0) {
        return std::nullopt;
    }
    const int slot = TypedSlot(index, name, type);
    // A parameter of the wrong type reads as 0, while an unknown name gives no value at all.
    return slot < 0 ? 0.0f : m_Values[static_cast<std::size_t>(slot)];
}

bool Animator::SetFloatIfPresent(std::string_view name, float value) {
    return WriteIfPresent(name, AnimatorParameterType::Float, value, std::isfinite(value));
}

bool Animator::SetIntegerIfPresent(std::string_view name, int value) {
    // Parameters of all types share float storage, which holds whole numbers exactly up to
    // 16777216 in size.
    return WriteIfPresent(name, AnimatorParameterType::Int, static_cast<float>(value), true);
}

bool Animator::SetBoolIfPresent(std::string_view name, bool value) {
    return WriteIfPresent(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f, true);
}

std::optional<float> Animator::FloatIfPresent(std::string_view name) const {
    return ReadIfPresent(name, AnimatorParameterType::Float);
}

std::optional<int> Animator::IntegerIfPresent(std::string_view name) const {
    const std::optional<float> value = ReadIfPresent(name, AnimatorParameterType::Int);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// ---- playing ----

int Animator::LayerOf(std::string_view state, int layer) const {
    if (!m_Controller) {
        return -1;
    }
    // A layer given by number is the only one searched; a negative number asks for the first layer
    // that has the state.
    if (layer >= 0) {
        return layer < LayerCount() &&
                       m_Controller->layers[static_cast<std::size_t>(layer)].FindState(state) >= 0
                   ? layer
                   : -1;
    }
    for (int i = 0; i < LayerCount(); ++i) {
        if (m_Controller->layers[static_cast<std::size_t>(i)].FindState(state) >= 0) {
            return i;
        }
    }
    return -1;
}

// Only notes the wish; StepLayer acts on it in the next step. A second request for the same layer
// before then replaces the first.
void Animator::Request(std::string_view state, int layer, float normalizedTime, float fade) {
    const int target = LayerOf(state, layer);
    if (target < 0) {
        Log::Warning("Animator on {}: no state {} on layer {}", Owner().Path(), state, layer);
        return;
    }
    // Pays the owed frames while the layer is still as it was when they passed, and brings the
    // animator back to full steps so that the request is seen.
    Wake();
    LayerPlay& play = m_Layers[static_cast<std::size_t>(target)];
    play.requested = m_Controller->layers[static_cast<std::size_t>(target)].FindState(state);
    play.requestedTime = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    play.requestedFade = std::isfinite(fade) ? std::max(0.0f, fade) : 0.0f;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Request(state, layer, normalizedTime, 0.0f);
}

// The fade runs on the animator's own time, so at speed 2 a fade of 0.5 takes a quarter of a
// second.
void Animator::CrossFade(std::string_view state, float durationSeconds, int layer, float normalizedTime) {
    Request(state, layer, normalizedTime, durationSeconds);
}

float Animator::StateLength(std::string_view state, int layer) const {
    const int found = LayerOf(state, layer);
    if (found < 0) {
        return 0.0f;
    }
    const AnimatorLayer& data = m_Controller->layers[static_cast<std::size_t>(found)];
    // The length as authored, with neither the state's speed nor the animator's applied.
    return data.states[static_cast<std::size_t>(data.FindState(state))].length;
}

AnimatorStateInfo Animator::Info(int layerIndex, int state, float time) const {
    // A negative state stands for none, as with the next state outside a fade, and gives an empty
    // info.
    if (!m_Controller || layerIndex < 0 || layerIndex >= LayerCount() || state < 0) {
        return {};
    }
    const AnimatorState& data =
        m_Controller->layers[static_cast<std::size_t>(layerIndex)].states[static_cast<std::size_t>(state)];
    return {data.name, data.tag, time, data.length, data.speed, data.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    // A sleeper's stored time lags behind by the frames it owes. During a fade the state reported
    // here is still the outgoing one.
    Wake();
    const LayerPlay& play = m_Layers[static_cast<std::size_t>(layer)];
    return Info(layer, play.current, play.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    // Needs no waking: an animator with a next state does not fall asleep.
    const LayerPlay& play = m_Layers[static_cast<std::size_t>(layer)];
    return Info(layer, play.next, play.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && m_Layers[static_cast<std::size_t>(layer)].next >= 0;
}

// ---- the step ----

bool Animator::StillMine(std::uint64_t generation) const {
    return IsAlive() && m_Generation == generation;
}

void Animator::Update(float deltaSeconds) {
    // Earlier frames are paid before this one moves the time further.
    Wake();
    if (!m_Controller || !std::isfinite(deltaSeconds)) {
        return;
    }
    // Every hook and event that a layer's step runs is followed by its own check that the animator is still
    // there with its controller: a step that answers true left both in place.
    const float delta = std::max(0.0f, deltaSeconds) * m_Speed;
    // Cleared before the layers run, so an early return below does not leave the last step's
    // motion in place.
    m_DeltaPosition = Vector3{0.0f};
    Vector3 rootMotion{0.0f};
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (!StepLayer(layer, delta, rootMotion)) {
            // The animator may already be destroyed here, so nothing after this may read a member.
            return;
        }
    }
    if (delta <= 0.0f || SqrMagnitude(rootMotion) == 0.0f) {
        return;
    }
    // Root motion is authored relative to the object, so it is turned by the object's rotation.
    const Vector3 worldMotion = Owner().Rotation() * rootMotion;
    m_DeltaPosition = worldMotion;
    for (const auto& component : Owner().Components()) {
        if (auto* receiver = dynamic_cast<AnimatorMoveReceiver*>(component.get())) {
            receiver->OnAnimatorMove(*this, worldMotion);
            // Only the first receiver found is told. Returning at once also keeps the loop off a
            // component list that the receiver may have changed.
            return;
        }
    }
}

// Runs one kind of hook on all behaviours of a state; true when there are none. False means that a
// behaviour destroyed the animator or replaced its controller.
bool Animator::Hook(int layerIndex, int state, HookKind which) {
    if (state < 0 ||
        m_Behaviours[static_cast<std::size_t>(layerIndex)][static_cast<std::size_t>(state)].empty()) {
        return true;
    }
    Ref<Animator> self(this);
    const std::uint64_t generation = m_Generation;
    const LayerPlay& play = m_Layers[static_cast<std::size_t>(layerIndex)];
    // Taken once before the loop, so all behaviours of the state see the same time.
    const AnimatorStateInfo info = Info(layerIndex, state, state == play.current ? play.time : play.nextTime);
    auto& behaviours = m_Behaviours[static_cast<std::size_t>(layerIndex)][static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        StateMachineBehaviour& behaviour = *behaviours[i];
        switch (which) {
            case HookKind::Enter:
                behaviour.OnStateEnter(*this, info, layerIndex);
                break;
            case HookKind::Update:
                behaviour.OnStateUpdate(*this, info, layerIndex);
                break;
            default:
                behaviour.OnStateExit(*this, info, layerIndex);
                break;
        }
        // Checked before the loop condition is read again, since the behaviour list goes away with
        // the animator or its controller.
        if (!self || m_Generation != generation) {
            return false;
        }
    }
    return true;
}

// All tests must hold, and an edge without tests passes. A true result has a side effect on
// triggers, so call it only when the edge will be taken.
bool Animator::Conditions(const LayerTable& table, const Edge& edge) {
    const Test* tests = table.tests.data() + edge.firstTest;
    for (int i = 0; i < edge.testCount; ++i) {
        const Test& condition = tests[i];
        const float value = m_Values[static_cast<std::size_t>(condition.slot)];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEquals:
                holds = value != condition.threshold;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::True:
                holds = value != 0.0f;
                break;
            case AnimatorConditionMode::False:
                holds = value == 0.0f;
                break;
        }
        // Leaves before any trigger is lowered, so a transition that fails on one test does not
        // use up the triggers of the others.
        if (!holds) {
            return false;
        }
    }
    // Taken: the triggers it tested are used up.
    for (int i = 0; i < edge.testCount; ++i) {
        if (tests[i].trigger) {
            Write(tests[i].slot, 0.0f);
        }
    }
    return true;
}

bool Animator::ExitTimeReached(const Edge& edge, const AnimatorState& state, float time) {
    if (!edge.hasExitTime) {
        return true;
    }
    const float playTime = time;
    // Below 1 the exit time is a point in each round: with 0.75, time 2.8 passes, while 3.1 waits
    // until 3.75. From 1 upwards it counts whole plays, so 2 needs two full rounds.
    if (state.loop && edge.exitTime < 1.0f) {
        return Fraction(playTime) >= edge.exitTime;
    }
    return playTime >= edge.exitTime;
}

// Exit hooks of what stops playing run before the enter hooks of what starts.
bool Animator::Begin(int layerIndex, int target, float normalizedTime, float duration) {
    LayerPlay& play = m_Layers[static_cast<std::size_t>(layerIndex)];
    // During a fade the outgoing state has had its exit hooks already, so the incoming one is the
    // state being left.
    const int leaving = play.next >= 0 ? play.next : play.current;
    if (!Hook(layerIndex, leaving, HookKind::Exit)) {
        return false;
    }
    if (duration > 0.0f) {
        // Interrupting a fade from A to B with C makes B the outgoing state at the time it had
        // reached, and A drops out.
        if (play.next >= 0) {
            play.current = play.next;
            play.time = play.nextTime;
        }
        play.next = target;
        play.nextTime = normalizedTime;
        // Lets an event placed exactly at the start time fire on the first advance.
        play.nextFresh = true;
        play.elapsed = 0.0f;
        // Greater than 0 on this branch, which StepLayer relies on when it divides by it.
        play.duration = duration;
    } else {
        play.current = target;
        play.time = normalizedTime;
        play.fresh = true;
        play.next = -1;
    }
    return Hook(layerIndex, target, HookKind::Enter);
}

// Moves a normalised time whose whole part counts finished rounds; it is not wrapped or stopped at
// 1. When it returns false the time stands still and `to` has not been set.
bool Animator::AdvanceTime(const AnimatorState& state, float& time, bool& fresh, float delta, float& from,
                           float& to) {
    from = time;
    // Seconds become a share of the length: a delta of 0.5 at speed 1 in a state of length 2 adds
    // 0.25. A state without length counts as played through on any positive delta.
    const float step =
        state.length > 0.0f ? delta * state.speed / state.length : (delta > 0.0f ? 1.0f : 0.0f);
    // A fresh state goes on even with a step of 0, so that its start events are not held back by a
    // paused frame.
    if (step <= 0.0f && !fresh) {
        return false;
    }
    to = state.length > 0.0f ? from + std::max(0.0f, step) : std::max(from, 1.0f);
    fresh = false;
    time = to;
    return true;
}

bool Animator::Advance(int layerIndex, int stateIndex, float& time, bool& fresh, float delta) {
    const AnimatorState& state = m_Controller->layers[static_cast<std::size_t>(layerIndex)]
                                     .states[static_cast<std::size_t>(stateIndex)];
    // Read first, because AdvanceTime clears the flag.
    const bool includeStart = fresh;
    float from = 0.0f;
    float to = 0.0f;
    if (!AdvanceTime(state, time, fresh, delta, from, to)) {
        return true;
    }
    // Most states have no events: their step is the time alone.
    return state.events.empty() || FireEvents(state, from, to, includeStart);
}

// Tells whether coming steps would do nothing but add to the layers' times. One layer with a
// request, a fade, events, update hooks or an open transition scan is enough to keep the animator
// awake.
bool Animator::OnlyTimePending() const {
    if (!m_Controller) {
        return false;
    }
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const LayerPlay& play = m_Layers[i];
        if (play.pendingEnter || play.requested >= 0 || play.next >= 0 || play.fresh ||
            play.quietState != play.current || play.quietRevision != m_ValuesRevision) {
            return false;
        }
        const AnimatorState& state = m_Controller->layers[i].states[static_cast<std::size_t>(play.current)];
        // Only layer 0 is asked about root motion, since StepLayer ignores it on the others.
        if (!state.events.empty() || m_UpdateHooks[i][static_cast<std::size_t>(play.current)] ||
            (i == 0 && state.rootMotionPerSecond != Vector3{0.0f})) {
            return false;
        }
    }
    return true;
}

void Animator::CatchUp() const {
    m_Asleep = false;
    const std::vector<FrameDelta>& kept = KeptDeltas();
    // Kept entries are found by step number: owing steps 13 up to but not including 16 with 12 as
    // the first kept step means entries 1 to 3.
    const FrameDelta* first = kept.data() + (m_SleptFrom - sm_FirstKeptStep);
    const FrameDelta* end = kept.data() + (m_OwedTo - sm_FirstKeptStep);
    const bool unscaled = m_UpdateMode == AnimatorUpdateMode::UnscaledTime;
    // Each owed frame step as Update makes it: its delta times the speed, the layer's time moved (the
    // layers' times are apart, so each layer takes all its frames in turn).
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        LayerPlay& play = m_Layers[i];
        const AnimatorState& state = m_Controller->layers[i].states[static_cast<std::size_t>(play.current)];
        // The frames are replayed one at a time instead of as a sum, so rounding falls as it would
        // have in awake steps. No events are looked for, because a state with events keeps the
        // animator awake.
        for (const FrameDelta* frame = first; frame != end; ++frame) {
            const float deltaSeconds = unscaled ? frame->unscaled : frame->scaled;
            if (!std::isfinite(deltaSeconds)) {
                continue;
            }
            float from = 0.0f;
            float to = 0.0f;
            AdvanceTime(state, play.time, play.fresh, std::max(0.0f, deltaSeconds) * m_Speed, from, to);
        }
    }
}

bool Animator::FireEvents(const AnimatorState& state, float from, float to, bool includeStart) {
    // Each event fires once, at its first crossing inside (from, to]; the start itself counts on a fresh
    // state, so that an event at 0 fires when the state begins.
    struct Crossing {
        float at;
        std::size_t event;
    };
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < state.events.size(); ++i) {
        const float e = state.events[i].normalizedTime;
        float at = -1.0f;
        if (!state.loop) {
            if ((e > from || (includeStart && e == from)) && e <= to) {
                at = e;
            }
        } else {
            const float phase = Fraction(e);
            // Finds the first round of the event not before `from`: phase 0.25 with a step from
            // 1.9 to 2.3 starts at 1.25, moves to 2.25 and fires. A step longer than a round still
            // fires the event once.
            float k = std::floor(from - phase);
            float candidate = k + phase;
            while (candidate < from || (candidate == from && !includeStart)) {
                candidate += 1.0f;
            }
            if (candidate <= to) {
                at = candidate;
            }
        }
        // Layer times do not go below 0, so -1 can stand for an event that was not crossed.
        if (at >= 0.0f) {
            crossings.push_back({at, i});
        }
    }
    // Events fire in the order the time reaches them, not in list order: looping from 0.8 to 1.2,
    // one at 0.9 comes before one at 0.1, which is crossed at 1.1. Equal times keep their list
    // order.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& a, const Crossing& b) { return a.at < b.at; });
    Ref<Animator> self(this);
    const std::uint64_t generation = m_Generation;
    for (const Crossing& crossing : crossings) {
        const AnimationEvent& event = state.events[crossing.event];
        Owner().SendMessage(event.operation, event.arg);
        // The message may have destroyed the animator or replaced its controller, and with it the
        // event list read by the next round.
        if (!self || !StillMine(generation)) {
            return false;
        }
    }
    return true;
}

// Steps one layer in a fixed order: first entry, then a request or a transition, then time and
// events, update hooks and root motion. After a false result the caller must stop at once.
bool Animator::StepLayer(int layerIndex, float delta, Vector3& rootMotion) {
    const AnimatorLayer& layer = m_Controller->layers[static_cast<std::size_t>(layerIndex)];
    LayerPlay& play = m_Layers[static_cast<std::size_t>(layerIndex)];
    if (play.pendingEnter) {
        // Cleared before the hooks run, so a behaviour that steps the animator itself does not
        // enter the state twice.
        play.pendingEnter = false;
        if (!Hook(layerIndex, play.current, HookKind::Enter)) {
            return false;
        }
    }
    // A request goes ahead of the transitions and may also interrupt a fade, whereas transitions
    // are not scanned while one is running.
    if (play.requested >= 0) {
        const int target = play.requested;
        // Cleared before Begin, so a request made by one of its hooks survives for the next step.
        play.requested = -1;
        if (!Begin(layerIndex, target, play.requestedTime, play.requestedFade)) {
            return false;
        }
    } else if (play.next < 0 &&
               !(play.quietState == play.current && play.quietRevision == m_ValuesRevision)) {
        // Any-state transitions first, then those leaving the playing state, each in the layer's order.
        const LayerTable& table = m_Tables[static_cast<std::size_t>(layerIndex)];
        const std::vector<Edge>* passes[2] = {&table.anyState,
                                              &table.fromState[static_cast<std::size_t>(play.current)]};
        const AnimatorState& playingState = layer.states[static_cast<std::size_t>(play.current)];
        for (const std::vector<Edge>* pass : passes) {
            const Edge* taken = nullptr;
            for (const Edge& edge : *pass) {
                // Without this, an any-state transition whose conditions stay true would restart
                // its own target again and again.
                if (pass == passes[0] && !edge.canTransitionToSelf && edge.target == play.current) {
                    continue;
                }
                // The exit time has to be tested first, because Conditions lowers triggers as soon
                // as it succeeds.
                if (ExitTimeReached(edge, playingState, play.time) && Conditions(table, edge)) {
                    taken = &edge;
                    break;
                }
            }
            if (taken) {
                if (!Begin(layerIndex, taken->target, 0.0f, taken->duration)) {
                    return false;
                }
                // At most one transition starts in a step, so an any-state one keeps those of the
                // playing state from being tried.
                break;
            }
            // Reached in the second pass only when neither pass took an edge, so the note covers
            // both lists.
            if (pass == passes[1] && !table.anyTimed &&
                !table.fromTimed[static_cast<std::size_t>(play.current)]) {
                // Nothing was taken and no transition waits on the time: while the state and the values stay,
                // the scan would take nothing again.
                play.quietState = play.current;
                play.quietRevision = m_ValuesRevision;
            }
        }
    }

    // Remembered because a fade that ends below changes play.current, while the root motion still
    // starts from this state.
    const int playing = play.current;
    if (!Advance(layerIndex, playing, play.time, play.fresh, delta)) {
        return false;
    }
    float weight = 0.0f;
    if (play.next >= 0) {
        if (!Advance(layerIndex, play.next, play.nextTime, play.nextFresh, delta)) {
            return false;
        }
        play.elapsed += delta;
        // With 0.1 elapsed of a 0.4 fade the incoming state weighs 0.25.
        weight = std::min(1.0f, play.elapsed / play.duration);
        if (play.elapsed >= play.duration) {
            play.current = play.next;
            play.time = play.nextTime;
            // The incoming state has already advanced during the fade, so its start events must
            // not fire a second time.
            play.fresh = false;
            play.next = -1;
            weight = 0.0f;
        }
    }
    // During a fade the update hooks go to the incoming state, matching the enter hooks it has
    // already had.
    const int active = play.next >= 0 ? play.next : play.current;
    if (active >= 0 &&
        m_UpdateHooks[static_cast<std::size_t>(layerIndex)][static_cast<std::size_t>(active)] &&
        !Hook(layerIndex, active, HookKind::Update)) {
        return false;
    }
    if (layerIndex == 0) {
        const AnimatorState& from = layer.states[static_cast<std::size_t>(playing)];
        // The delta already includes the animator's speed, so only the state's own is added: 2
        // units a second, delta 0.5 and speed 1 move 1 unit.
        Vector3 motion = from.rootMotionPerSecond * (delta * from.speed);
        if (play.next >= 0) {
            const AnimatorState& to = layer.states[static_cast<std::size_t>(play.next)];
            // Blends the two motions by the fade weight: 1 and 3 units at weight 0.25 give 1.5.
            motion = LerpUnclamped(motion, to.rootMotionPerSecond * (delta * to.speed), weight);
        }
        rootMotion += motion;
    }
    return true;
}

}  // namespace eng
