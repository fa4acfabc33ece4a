#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

class Animator;
struct AnimatorStateInfo;

// A behaviour attached to a controller state; each animator makes its own instances by class name.
class StateMachineBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // A copy with the same template values, for a behaviour configured in a controller; none for a
    // behaviour made only by class name.
    virtual std::unique_ptr<StateMachineBehaviour> Clone() const { return nullptr; }
    // Whether OnStateUpdate does anything: the animator calls it every step only for those that may. Unknown
    // here, so yes; a configured behaviour answers from its class.
    virtual bool StepsOnUpdate() const { return true; }

    // Classes register once under their name (a repeated name replaces the factory).
    static void Register(std::string className, Factory factory);
    static bool IsRegistered(std::string_view className);
    // Null for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view className);

    template <class T>
    static void Register(std::string className) {
        Register(std::move(className), [] { return std::make_unique<T>(); });
    }
};

// A behaviour whose fields are its template values: each animator plays its own copy of the configured one.
template <class T, class Base = StateMachineBehaviour>
class ConfiguredBehaviour : public Base {
public:
    std::unique_ptr<StateMachineBehaviour> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    // A class that leaves OnStateUpdate as it is names the base's own member.
    bool StepsOnUpdate() const override {
        return !std::is_same_v<decltype(&T::OnStateUpdate), decltype(&StateMachineBehaviour::OnStateUpdate)>;
    }
};

}  // namespace eng
