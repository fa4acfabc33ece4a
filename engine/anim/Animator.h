#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };
enum class AnimatorCullingMode : std::uint8_t { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// Plays a controller: parameters, states per layer, transitions, timed events, state behaviours and root
// motion. Enabled animators step once per frame after the updates, in the order they were enabled; per
// layer: a requested play, then transitions (exit hooks before enter hooks), then time with the events
// crossed (once each, in time order, also across a loop wrap or a large step), then the update hooks; last
// the root motion goes to the AnimatorMoveReceiver on the object. An animator whose every layer has nothing
// pending but its time (no play asked, no transition that may be taken at these values or at a time, no
// events, no update hooks, no root motion) sleeps through the frame steps: the frames' deltas are kept, and
// its time takes them, one by one as the steps would have, when anything reads, writes or steps it.
class Animator : public Component {
public:
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
    // Checks the data first: a bad controller is logged and refused (false), the current one stays.
    // A new controller starts over: parameters at their defaults, each layer in its default state.
    bool SetController(std::shared_ptr<const AnimatorController> controller);

    // Playback speed; 0 freezes every layer (no time, no events, no root motion); negative reads as 0.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) {
        Wake();
        m_UpdateMode = mode;
    }
    AnimatorCullingMode CullingMode() const { return m_CullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { m_CullingMode = mode; }

    // Changes whenever a parameter's value does and when the controller is set. It is never the same number
    // twice in the program, across all animators, so that a reader may keep what it read together with the
    // revision it read it at, and know when it must read again.
    std::uint64_t ValuesRevision() const { return m_ValuesRevision; }
    // The last revision handed out to any animator, moved on also when an animator is enabled, disabled or
    // destroyed: while it stays the same, no animator's values, controller, enabled state or life changed.
    static std::uint64_t AnyRevision();

    // Parameters by name; an unknown name (or one of another type) is logged and reads as 0.
    bool HasParameter(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // The same for a parameter the controller may lack, found once instead of asked for and then found:
    // without it nothing is logged, nothing is written and the getters give nothing; one of another type is
    // logged and reads as 0, as above. The setters say whether the controller has the parameter.
    bool SetFloatIfPresent(std::string_view name, float value);
    bool SetIntegerIfPresent(std::string_view name, int value);
    bool SetBoolIfPresent(std::string_view name, bool value);
    std::optional<float> FloatIfPresent(std::string_view name) const;
    std::optional<int> IntegerIfPresent(std::string_view name) const;

    // Plays the state from the normalised time at the next step; layer -1 is the first layer that has it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    // The same, cross-fading over `durationSeconds`.
    void CrossFade(std::string_view state, float durationSeconds, int layer = -1,
                   float normalizedTime = 0.0f);

    // Seconds of one playback of the state at speed 1; 0 when there is no such state.
    float StateLength(std::string_view state, int layer = -1) const;
    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    // Empty infos for a layer out of range or without controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Steps by hand by `deltaSeconds` (times the speed), whether or not the animator is enabled.
    void Update(float deltaSeconds);
    // Steps by this frame's delta of its update mode (scaled or unscaled), as the frame's own step does.
    void StepFrame();
    // The root motion of the last step, in world space; zero when it moved nothing.
    const Vector3& DeltaPosition() const { return m_DeltaPosition; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerPlay {
        int current = -1;
        float time = 0.0f;
        bool fresh = true;
        int next = -1;
        float nextTime = 0.0f;
        bool nextFresh = true;
        float elapsed = 0.0f;
        float duration = 0.0f;
        bool pendingEnter = false;
        int requested = -1;
        float requestedTime = 0.0f;
        float requestedFade = 0.0f;
        // The state whose transition scan last took nothing, with no transition waiting on the time, and
        // the values' revision it read: the same state at the same revision skips the scan.
        int quietState = -1;
        std::uint64_t quietRevision = 0;
    };

    // The controller's names resolved once when it is set: the step walks indices, not strings. Each
    // transition's tests sit side by side in the layer's `tests`, so a state's scan reads no strings and
    // follows no pointer per condition.
    struct Test {
        int slot = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::True;
        float threshold = 0.0f;
        bool trigger = false;  // used up when its transition is taken
    };
    struct Edge {
        int transition = 0;  // its index in the layer's transitions
        int target = 0;      // the state it leads to
        int firstTest = 0;   // its tests: tests[firstTest, firstTest + testCount)
        int testCount = 0;
        bool hasExitTime = false;
        bool canTransitionToSelf = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
    };
    struct LayerTable {
        std::vector<Edge> anyState;                // transitions from any state, in the layer's order
        std::vector<std::vector<Edge>> fromState;  // per state: the transitions that leave it, in order
        std::vector<Test> tests;
        bool anyTimed = false;        // whether an any-state transition has an exit time
        std::vector<bool> fromTimed;  // per state: whether a transition leaving it has an exit time
    };

    static void StepEnabled();
    // Pays a sleeping animator's time (the frames it slept through) and wakes it.
    void Wake() const {
        if (m_Asleep) {
            CatchUp();
        }
    }
    void CatchUp() const;
    // After a frame step: whether only time is pending on every layer.
    bool OnlyTimePending() const;
    void ResolveNames();
    void WarnUnknown(std::string_view verb, std::string_view name) const;
    // The parameter at `index` when it is of `type` (a trigger for a bool and back), else -1 (logged).
    int TypedSlot(int index, std::string_view name, AnimatorParameterType type) const;
    // The parameter's value, written (when `valid`) or read, for the setters and getters of parameters the
    // controller may lack: false or nothing without it.
    bool WriteIfPresent(std::string_view name, AnimatorParameterType type, float value, bool valid);
    std::optional<float> ReadIfPresent(std::string_view name, AnimatorParameterType type) const;
    int Find(std::string_view name) const { return m_Controller ? m_Controller->FindParameter(name) : -1; }
    int LayerOf(std::string_view state, int layer) const;
    void Request(std::string_view state, int layer, float normalizedTime, float fade);
    // False when the step must end (the animator went away or its controller changed).
    bool StepLayer(int layerIndex, float delta, Vector3& rootMotion);
    // The state's time moved by a step of `delta` (seconds times the speed), as every step moves it: false
    // when it did not move. `from` and `to` are the times the step crossed.
    static bool AdvanceTime(const AnimatorState& state, float& time, bool& fresh, float delta, float& from,
                            float& to);
    void Write(int slot, float value);
    bool Conditions(const LayerTable& table, const Edge& edge);
    static bool ExitTimeReached(const Edge& edge, const AnimatorState& state, float time);
    bool Begin(int layerIndex, int target, float normalizedTime, float duration);
    bool Advance(int layerIndex, int state, float& time, bool& fresh, float delta);
    // The state's events crossed by a step from `from` to `to`, sent in time order; false as for a step.
    [[gnu::noinline]] bool FireEvents(const AnimatorState& state, float from, float to, bool includeStart);
    enum class HookKind : std::uint8_t { Enter, Update, Exit };
    bool Hook(int layerIndex, int state, HookKind which);
    AnimatorStateInfo Info(int layerIndex, int state, float time) const;
    bool StillMine(std::uint64_t generation) const;

    std::shared_ptr<const AnimatorController> m_Controller;
    std::uint64_t m_Generation = 0;
    std::vector<float> m_Values;
    // Marks each change of m_Values (every write goes through Write) with a number drawn from one counter
    // for all animators.
    std::uint64_t m_ValuesRevision = 0;
    // Mutable so that a read of a sleeping animator's time can pay it first.
    mutable std::vector<LayerPlay> m_Layers;
    std::vector<LayerTable> m_Tables;
    // Per layer, per state, the behaviours made for this animator.
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> m_Behaviours;
    // Per layer, per state, whether a behaviour of the state does anything on update: the update hook of a
    // state without one is not run.
    std::vector<std::vector<bool>> m_UpdateHooks;
    float m_Speed = 1.0f;
    Vector3 m_DeltaPosition{0.0f};
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    // Sleeping: the frame steps' kept deltas [m_SleptFrom, m_OwedTo) are owed to its time.
    mutable bool m_Asleep = false;
    std::uint64_t m_SleptFrom = 0;
    std::uint64_t m_OwedTo = 0;
    AnimatorCullingMode m_CullingMode = AnimatorCullingMode::AlwaysAnimate;
};

}  // namespace eng
