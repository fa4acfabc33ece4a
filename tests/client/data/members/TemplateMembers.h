#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The references component classes declare that only their templates set: a child widget or object, a
// component, a list of them, or a template to make. The table is generated from the client's headers at
// build time (generate.py beside this file), so that a member added later is checked as soon as it is read.
namespace templatemembers {

struct Member {
    // The class that declares it (as its class information names it) and the member's name.
    std::string className;
    std::string name;
    // Whether the component, of that class or a subclass, holds something in it.
    std::function<bool(const eng::Component&)> isSet;
};

const std::vector<Member>& Members();

// Explicit instantiation skips the access check, so the table reads private members as they are declared.
template <class Tag, auto Pointer>
struct Expose {
    friend constexpr auto MemberOf(Tag) { return Pointer; }
};

template <class T>
bool Holds(const eng::Ref<T>& ref) {
    return static_cast<bool>(ref);
}
inline bool Holds(const std::optional<NObjectTemplate>& prefab) {
    return prefab.has_value();
}
template <class T>
bool Holds(const std::vector<eng::Ref<T>>& list) {
    return !list.empty();
}

template <class Class, class Tag>
Member MemberEntry(const char* className, const char* name) {
    return {className, name, [](const eng::Component& component) {
                return Holds(static_cast<const Class&>(component).*MemberOf(Tag{}));
            }};
}

}  // namespace templatemembers
