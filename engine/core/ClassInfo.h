#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;

// An operation that can be called by name (callback records, messages, animation signals). Most take no
// argument; those bound to a method taking one text also answer native text messages (`callText`), and a
// call without a text hands them the empty text.
struct Operation {
    std::string name;
    std::function<void(Component&)> call;
    std::function<void(Component&, std::string_view)> callText;

    template <class T>
    static Operation Bind(std::string name, void (T::*method)()) {
        return {std::move(name), [method](Component& target) { (static_cast<T&>(target).*method)(); }, {}};
    }
    template <class T>
    static Operation Bind(std::string name, void (T::*method)(std::string_view)) {
        return {
            std::move(name), [method](Component& target) { (static_cast<T&>(target).*method)({}); },
            [method](Component& target, std::string_view text) { (static_cast<T&>(target).*method)(text); }};
    }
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
