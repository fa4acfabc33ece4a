#pragma once

#include <cstddef>
#include <utility>

// The number of members of a plain struct (an aggregate without bases), counted by how many initialisers
// its braces take. The account file's stored forms compare it with the forms they mirror, so that a member
// added to the account or its mode state cannot be left out of the file unnoticed.
namespace testing_gameserver::fields {

struct AnyField {
    template <class T>
    operator T&() const;
    template <class T>
    operator T&&() const;
};

template <class T, std::size_t... I>
constexpr bool TakesInitialisers(std::index_sequence<I...>) {
    return requires {
        T{(static_cast<void>(I), AnyField{})...};
    };
}

template <class T, std::size_t N = 0>
constexpr std::size_t Count() {
    if constexpr (TakesInitialisers<T>(std::make_index_sequence<N + 1>{})) {
        return Count<T, N + 1>();
    } else {
        return N;
    }
}

}  // namespace testing_gameserver::fields
