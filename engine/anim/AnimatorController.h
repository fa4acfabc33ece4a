#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

// A state's behaviour: a registered class made afresh by name, or one configured with its template values,
// of which each animator plays its own copy.
struct StateBehaviourEntry {
    StateBehaviourEntry(const char* name) : className(name) {}
    StateBehaviourEntry(std::string name) : className(std::move(name)) {}
    template <class T>
    requires std::is_base_of_v<StateMachineBehaviour, T> StateBehaviourEntry(std::shared_ptr<T> behaviour)
        : configured(std::move(behaviour)) {}

    std::string className;
    std::shared_ptr<const StateMachineBehaviour> configured;
};

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // The starting value (a bool or trigger reads it as set when not 0).
    float defaultValue = 0.0f;
};

// Equals to Less compare a number; True and False test a bool, and True on a trigger consumes it.
enum class AnimatorConditionMode : std::uint8_t { Equals, NotEquals, Greater, Less, True, False };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0.0f;
};

// From a state (by name) or, with an empty `from`, from any state.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits until the state's normalised time reaches it (in each loop).
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Cross-fade length in seconds; 0 switches at once.
    float duration = 0.0f;
    // An any-state transition may restart the state it leads to only when this is set.
    bool canTransitionToSelf = false;
};

// Fired when the state's normalised time crosses `normalizedTime`: the operation runs by name on the
// animator's object with the optional argument.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string operation;
    OperationArg arg;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    // Seconds of one playback at speed 1.
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    // Root motion per second of playback, in the object's space.
    Vector3 rootMotionPerSecond{0.0f};
    std::vector<AnimationEvent> events;
    // Each animator makes its own instances of the state's behaviours.
    std::vector<StateBehaviourEntry> behaviours;
};

struct AnimatorLayer {
    std::string name;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    int FindState(std::string_view stateName) const;
};

// A controller as data, filled by the model template builders and shared by the animators that use it.
class AnimatorController {
public:
    static constexpr std::size_t kMaxLayers = 16;
    static constexpr std::size_t kMaxStates = 512;
    static constexpr std::size_t kMaxParameters = 256;
    static constexpr std::size_t kMaxTransitions = 2048;
    static constexpr std::size_t kMaxEvents = 256;
    static constexpr std::size_t kMaxConditions = 32;
    static constexpr std::size_t kMaxBehaviours = 16;

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view parameterName) const;
    // Empty when the data is sound; otherwise what is wrong (unknown names, NaN, negative lengths or times,
    // sizes past the limits), so that a bad controller is refused and never run.
    std::string Validate() const;
};

}  // namespace eng
