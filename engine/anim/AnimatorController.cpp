/*
 * Finds states and parameters by name and checks a controller's data before it is played.
 * Validation goes from the outer sizes to the parameters, then layer by layer through the states
 * and last the transitions, whose checks look names up in what was checked before them. The first
 * problem ends the walk and comes back as a message; an empty string means that nothing was found.
 * The code only reads the controller, so a check leaves it unchanged.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/StateMachineBehaviour.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace eng {
namespace {

// Infinity is refused as well as NaN, though the messages just say "number".
bool Finite(float value) {
    return std::isfinite(value);
}
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string ValidateState(const AnimatorState& state) {
    if (state.name.empty()) {
        return "a state without a name";
    }
    // NaN compares false with everything, so the range test alone would let it through; a length
    // of exactly 0 passes.
    if (!Finite(state.length) || state.length < 0.0f) {
        return fmt::format("state {}: length must be a number of 0 or more", state.name);
    }
    // The sign is left free here: a negative speed or motion passes.
    if (!Finite(state.speed) || !Finite(state.rootMotionPerSecond)) {
        return fmt::format("state {}: speed and root motion must be numbers", state.name);
    }
    // A count equal to the limit still passes: 256 events are accepted, 257 are not.
    if (state.events.size() > AnimatorController::kMaxEvents ||
        state.behaviours.size() > AnimatorController::kMaxBehaviours) {
        return fmt::format("state {}: too many events or behaviours", state.name);
    }
    for (const AnimationEvent& event : state.events) {
        // There is no upper bound on the time, so 1.5 passes. The operation's name is only checked
        // for being there, not for being known.
        if (!Finite(event.normalizedTime) || event.normalizedTime < 0.0f || event.operation.empty()) {
            return fmt::format("state {}: an event needs an operation and a normalised time of 0 or more",
                               state.name);
        }
        // The float is looked at only when the argument is of that kind; for other kinds its value
        // does not matter.
        if (event.arg.kind == OperationArgKind::Float && !Finite(event.arg.floatValue)) {
            return fmt::format("state {}: event {} has a float argument that is not a number", state.name,
                               event.operation);
        }
    }
    for (const StateBehaviourEntry& behaviour : state.behaviours) {
        // The class name decides when there is one, and it must be registered; without a name the
        // entry must hold a configured behaviour. An entry built from a null pointer has neither
        // and is refused.
        if (!behaviour.className.empty() ? !StateMachineBehaviour::IsRegistered(behaviour.className)
                                         : !behaviour.configured) {
            return fmt::format("state {}: unknown behaviour class {}", state.name, behaviour.className);
        }
    }
    return {};
}

}  // namespace

// The result is the position in `states`, or -1. The first match wins, which is the only one once
// validation has refused repeated names.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string AnimatorController::Validate() const {
    if (layers.empty() || layers.size() > kMaxLayers || parameters.size() > kMaxParameters) {
        return fmt::format("controller {}: 1 to {} layers and at most {} parameters", name, kMaxLayers,
                           kMaxParameters);
    }
    // Inserting reports whether the name was new, so one pass finds repeats.
    std::set<std::string, std::less<>> parameterNames;
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.name.empty() || !parameterNames.insert(parameter.name).second ||
            !Finite(parameter.defaultValue)) {
            return fmt::format("controller {}: parameter \"{}\" is empty, repeated or not a number", name,
                               parameter.name);
        }
    }
    for (const AnimatorLayer& layer : layers) {
        if (layer.states.empty() || layer.states.size() > kMaxStates ||
            layer.transitions.size() > kMaxTransitions) {
            return fmt::format("controller {} layer {}: 1 to {} states and at most {} transitions", name,
                               layer.name, kMaxStates, kMaxTransitions);
        }
        // Made anew for each layer: two layers may both have a state of the same name, one layer
        // may not.
        std::set<std::string, std::less<>> stateNames;
        for (const AnimatorState& state : layer.states) {
            if (std::string error = ValidateState(state); !error.empty()) {
                return fmt::format("controller {} layer {}: {}", name, layer.name, error);
            }
            if (!stateNames.insert(state.name).second) {
                return fmt::format("controller {} layer {}: state {} is repeated", name, layer.name,
                                   state.name);
            }
        }
        // An empty default is fine because the layer is already known to have a first state.
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0) {
            return fmt::format("controller {} layer {}: unknown default state {}", name, layer.name,
                               layer.defaultState);
        }
        // An empty `from` skips the lookup, as it means any state. An empty `to` is refused: the
        // loop above let no state without a name pass, so the lookup gives -1.
        for (const AnimatorTransition& transition : layer.transitions) {
            if ((!transition.from.empty() && layer.FindState(transition.from) < 0) ||
                layer.FindState(transition.to) < 0) {
                return fmt::format("controller {} layer {}: transition {} -> {} names an unknown state", name,
                                   layer.name, transition.from, transition.to);
            }
            // The exit time is checked even when `hasExitTime` is off.
            if (!Finite(transition.exitTime) || transition.exitTime < 0.0f || !Finite(transition.duration) ||
                transition.duration < 0.0f || transition.conditions.size() > kMaxConditions) {
                return fmt::format(
                    "controller {} layer {}: transition {} -> {} has a bad exit time, duration or "
                    "too many conditions",
                    name, layer.name, transition.from, transition.to);
            }
            for (const AnimatorCondition& condition : transition.conditions) {
                if (FindParameter(condition.parameter) < 0 || !Finite(condition.threshold)) {
                    return fmt::format(
                        "controller {} layer {}: transition {} -> {} tests unknown parameter {}", name,
                        layer.name, transition.from, transition.to, condition.parameter);
                }
            }
        }
    }
    return {};
}

}  // namespace eng
