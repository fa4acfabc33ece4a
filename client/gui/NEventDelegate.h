#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The callback record of buttons and message boxes: a target component and the name of one of its
// no-argument operations, resolved when it first runs, or a free-standing callable.
class NEventDelegate {
public:
    // A callable with no arguments and no result: bound to a component by operation name, or free-standing.
    // Free-standing callables are told apart by identity: copies of one are equal, two closures never.
    class Callback {
    public:
        Callback() = default;
        // Free-standing; an empty function gives an empty callable.
        Callback(std::function<void()> function);
        // Bound to the component's operation of that name.
        Callback(eng::Component* target, std::string operation);

        explicit operator bool() const { return m_Function || !m_Operation.empty(); }
        bool IsBound() const { return !m_Operation.empty(); }
        // The bound component (empty once destroyed) and the operation's name.
        eng::Component* Target() const { return m_Target.Get(); }
        const std::string& Operation() const { return m_Operation; }

        // Runs it; false when a bound component is gone or does not answer to the name.
        bool Invoke() const;

        friend bool operator==(const Callback& a, const Callback& b);

    private:
        eng::Ref<eng::Component> m_Target;
        std::string m_Operation;
        std::shared_ptr<const std::function<void()>> m_Function;
    };

    // A list that the caller owns; empty slots are allowed.
    using List = std::vector<std::shared_ptr<NEventDelegate>>;

    // Every record reports this hash code: records are told apart by Equals only.
    static const std::size_t s_Hash;

    NEventDelegate() = default;
    NEventDelegate(Callback call);
    NEventDelegate(eng::Component* target, std::string methodName);

    eng::Component* target() const { return mTarget.Get(); }
    void SetTarget(eng::Component* value);
    const std::string& methodName() const { return mMethodName; }
    void SetMethodName(std::string value);

    // A raw record with a callable, or a live target with a name.
    bool isValid() const;
    // A raw record with a callable, or the live target's own enabled flag.
    bool isEnabled() const;

    void Set(eng::Component* target, std::string methodName);
    void Set(Callback call);
    // Runs the resolved callable; false, and nothing runs, when there is none.
    bool Execute();
    // Empties target, name and cache; oneShot keeps its value.
    void Clear();

    // An empty callable equals a record that is not valid.
    bool Equals(const Callback& other) const;
    bool Equals(const NEventDelegate* other) const;
    std::size_t GetHashCode() const { return s_Hash; }
    // "Type.Operation", "Type.[delegate]", "[delegate]" for a raw record, or empty.
    std::string ToString() const;

    // When the record sits in a list: remove it after it has run once.
    bool oneShot = false;

    // ---- Lists of records; an absent list does nothing. ----

    // Runs the records in order; a one-shot record leaves the list after its run.
    static void Execute(List* list);
    static bool IsValid(const List* list);
    static void Set(List* list, Callback callback);
    static void Set(List* list, std::shared_ptr<NEventDelegate> del);
    // Adds the callable unless a record of the list already equals it.
    static void Add(List* list, Callback callback, bool oneShot = false);
    // Adds the record's target and name (or its callable) with its own one-shot flag.
    static void Add(List* list, const NEventDelegate& ev);
    static void Add(List* list, const NEventDelegate& ev, bool oneShot);
    // Removes the first record that equals the callable.
    static bool Remove(List* list, const Callback& callback);

private:
    // The callable to run now, or an empty one.
    Callback Resolve();

    eng::Ref<eng::Component> mTarget;
    std::string mMethodName;
    Callback mCachedCallback;
    bool mRawDelegate = false;
};
