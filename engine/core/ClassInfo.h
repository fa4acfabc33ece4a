#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;

enum class OperationArgKind : std::uint8_t { None, Int, Float, Text, Object };
const char* OperationArgKindName(OperationArgKind kind);

// The one argument an animation event, a sequencer signal or a message may carry.
struct OperationArg {
    OperationArgKind kind = OperationArgKind::None;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string text;
    Ref<Object> object;

    static OperationArg Int(int value) { return {OperationArgKind::Int, value, 0.0f, {}, {}}; }
    static OperationArg Float(float value) { return {OperationArgKind::Float, 0, value, {}, {}}; }
    static OperationArg Text(std::string value) {
        return {OperationArgKind::Text, 0, 0.0f, std::move(value), {}};
    }
    static OperationArg ObjectRef(Object* value) {
        return {OperationArgKind::Object, 0, 0.0f, {}, Ref<Object>(value)};
    }
};

// An operation that can be called by name (callback records, messages, animation signals). Most take no
// argument; the others take one int, float, text or object (`argKind`), and a call without an argument hands
// them the type's empty value. Those bound to a method taking one text also answer native text messages
// (`callText`).
struct Operation {
    std::string name;
    std::function<void(Component&)> call;
    std::function<void(Component&, std::string_view)> callText;
    OperationArgKind argKind = OperationArgKind::None;
    // Called with an argument of `argKind` only (the caller checks the kind).
    std::function<void(Component&, const OperationArg&)> callArg = {};

    template <class T>
    static Operation Bind(std::string name, void (T::*method)()) {
        return {std::move(name), [method](Component& target) { (static_cast<T&>(target).*method)(); }, {}};
    }
    template <class T>
    static Operation Bind(std::string name, void (T::*method)(std::string_view)) {
        return {
            std::move(name), [method](Component& target) { (static_cast<T&>(target).*method)({}); },
            [method](Component& target, std::string_view text) { (static_cast<T&>(target).*method)(text); },
            OperationArgKind::Text,
            [method](Component& target, const OperationArg& arg) {
                (static_cast<T&>(target).*method)(arg.text);
            }};
    }
    template <class T>
    static Operation Bind(std::string name, void (T::*method)(int)) {
        return {std::move(name),
                [method](Component& target) { (static_cast<T&>(target).*method)(0); },
                {},
                OperationArgKind::Int,
                [method](Component& target, const OperationArg& arg) {
                    (static_cast<T&>(target).*method)(arg.intValue);
                }};
    }
    template <class T>
    static Operation Bind(std::string name, void (T::*method)(float)) {
        return {std::move(name),
                [method](Component& target) { (static_cast<T&>(target).*method)(0.0f); },
                {},
                OperationArgKind::Float,
                [method](Component& target, const OperationArg& arg) {
                    (static_cast<T&>(target).*method)(arg.floatValue);
                }};
    }
    // An object argument of another class than the method takes is a wrong type; a null or destroyed object
    // reaches the method as null.
    template <class T, class O>
    requires std::derived_from<O, Object>
    static Operation Bind(std::string name, void (T::*method)(O*)) {
        return {std::move(name),
                [method](Component& target) { (static_cast<T&>(target).*method)(nullptr); },
                {},
                OperationArgKind::Object,
                [method](Component& target, const OperationArg& arg) {
                    (static_cast<T&>(target).*method)(dynamic_cast<O*>(arg.object.Get()));
                },
                [](const Object* object) { return dynamic_cast<const O*>(object) != nullptr; }};
    }
    // Whether the argument suits the operation: none always does (the empty value is handed over), an
    // operation without argument ignores one, and an object must be of the class the method takes.
    bool Accepts(const OperationArg& arg) const;
    std::function<bool(const Object*)> acceptsObject = {};
};

// What a component class answers to by name, with its superclass so that lookups walk the class chain.
class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* super, std::initializer_list<Operation> operations);

    const std::string& Name() const { return m_Name; }
    const ClassInfo* Super() const { return m_Super; }
    // The nearest declaration of the operation in this class or its superclasses.
    const Operation* FindOperation(std::string_view name) const;
    bool IsA(const ClassInfo& other) const;

private:
    std::string m_Name;
    const ClassInfo* m_Super;
    std::vector<Operation> m_Operations;
};

}  // namespace eng

// Inside a component class body: declares the class's name table and its superclass.
#define ENG_CLASS(Type, Base)                               \
public:                                                     \
    using Super = Base;                                     \
    using ThisClass = Type;                                 \
    static const ::eng::ClassInfo& StaticClass();           \
    const ::eng::ClassInfo& GetClassInfo() const override { \
        return Type::StaticClass();                         \
    }                                                       \
                                                            \
private:

// Next to the class (header or source): the operations it answers to by name, e.g.
//   ENG_OPERATIONS(NFooDlg, ENG_OP(OnClickOk), ENG_OP_NAMED("Close", CloseDialog))
#define ENG_OPERATIONS(Type, ...)                                                              \
    inline const ::eng::ClassInfo& Type::StaticClass() {                                       \
        static const ::eng::ClassInfo info(#Type, &Type::Super::StaticClass(), {__VA_ARGS__}); \
        return info;                                                                           \
    }

#define ENG_OP(Method) ::eng::Operation::Bind<ThisClass>(#Method, &ThisClass::Method)
#define ENG_OP_NAMED(Name, Method) ::eng::Operation::Bind<ThisClass>(Name, &ThisClass::Method)
