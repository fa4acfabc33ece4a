/*
 * Holds a callback in one of two forms, a component with an operation name or a free-standing
 * function, and runs lists of such records. mRawDelegate tells them apart: when set, the cached
 * callback is the only copy of the function; otherwise the cache merely saves Resolve a repeated
 * lookup. The list methods skip null entries, refuse duplicates in Add, and let callbacks alter
 * the list while Execute walks it.
 */
#include "client/gui/NEventDelegate.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

const std::size_t NEventDelegate::s_Hash = std::hash<std::string_view>{}("NEventDelegate");

// Functions cannot be compared, so identity comes from the shared pointer: copies of one callback
// are equal, while two callbacks built separately from the same lambda are not. An empty function
// leaves the callback empty.
NEventDelegate::Callback::Callback(std::function<void()> function) {
    if (function) {
        m_Function = std::make_shared<const std::function<void()>>(std::move(function));
    }
}

NEventDelegate::Callback::Callback(eng::Component* target, std::string operation)
    : m_Target(target), m_Operation(std::move(operation)) {}

bool NEventDelegate::Callback::Invoke() const {
    if (m_Function) {
        (*m_Function)();
        return true;
    }
    // A target that has gone since the binding reads as null, and the result is false with nothing
    // called.
    eng::Component* target = m_Target.Get();
    return target && !m_Operation.empty() && target->CallOperation(m_Operation);
}

// A bound callback never equals a free-standing one. Two empty callbacks are equal, since both
// function pointers are null.
bool operator==(const NEventDelegate::Callback& a, const NEventDelegate::Callback& b) {
    if (a.IsBound() || b.IsBound()) {
        return a.IsBound() && b.IsBound() && a.Target() == b.Target() && a.m_Operation == b.m_Operation;
    }
    return a.m_Function == b.m_Function;
}

NEventDelegate::NEventDelegate(Callback call) {
    Set(std::move(call));
}

NEventDelegate::NEventDelegate(eng::Component* target, std::string methodName) {
    Set(target, std::move(methodName));
}

void NEventDelegate::SetTarget(eng::Component* value) {
    mTarget = eng::Ref<eng::Component>(value);
    mCachedCallback = {};
    mRawDelegate = false;
}

void NEventDelegate::SetMethodName(std::string value) {
    mMethodName = std::move(value);
    mCachedCallback = {};
    mRawDelegate = false;
}

bool NEventDelegate::isValid() const {
    if (mRawDelegate) {
        return static_cast<bool>(mCachedCallback);
    }
    return mTarget && !mMethodName.empty();
}

bool NEventDelegate::isEnabled() const {
    // A free-standing function has no component that could be disabled, so it counts as enabled.
    if (mRawDelegate && mCachedCallback) {
        return true;
    }
    eng::Component* component = mTarget.Get();
    return component && component->Enabled();
}

void NEventDelegate::Set(eng::Component* target, std::string methodName) {
    mTarget = eng::Ref<eng::Component>(target);
    mMethodName = std::move(methodName);
    mCachedCallback = {};
    mRawDelegate = false;
}

void NEventDelegate::Set(Callback call) {
    if (!call) {
        Clear();
        return;
    }
    if (call.IsBound()) {
        // The cache stays: Resolve compares it with target and name before it uses it.
        mTarget = eng::Ref<eng::Component>(call.Target());
        mMethodName = call.Operation();
        mRawDelegate = false;
        return;
    }
    // If the old target and name stayed, ToString would still print them and Equals would still
    // match them.
    mTarget.Reset();
    mMethodName.clear();
    mCachedCallback = std::move(call);
    mRawDelegate = true;
}

NEventDelegate::Callback NEventDelegate::Resolve() {
    if (mRawDelegate) {
        return mCachedCallback;
    }
    eng::Component* component = mTarget.Get();
    if (!component || mMethodName.empty()) {
        return {};
    }
    // The entry is used only while it agrees with the current target and name. A function left
    // from an earlier raw Set has no target, so it fails this test and is replaced below.
    if (mCachedCallback.Target() == component && mCachedCallback.Operation() == mMethodName) {
        return mCachedCallback;
    }
    if (!component->HasOperation(mMethodName)) {
        eng::Log::Error("NEventDelegate: {} on {} has no operation {}", component->GetClassInfo().Name(),
                        component->Owner().Path(), mMethodName);
        // The failure is not cached, so every further call looks again and logs again until the
        // operation exists.
        return {};
    }
    mCachedCallback = Callback(component, mMethodName);
    return mCachedCallback;
}

bool NEventDelegate::Execute() {
    // Runs from a local copy: the callback may clear or reset this very record, and the copy's
    // shared pointer keeps the function alive until it returns.
    Callback call = Resolve();
    if (!call) {
        return false;
    }
    return call.Invoke();
}

void NEventDelegate::Clear() {
    mTarget.Reset();
    mMethodName.clear();
    mCachedCallback = {};
    mRawDelegate = false;
}

bool NEventDelegate::Equals(const Callback& other) const {
    // An empty callback matches a record that has nothing valid to call, so Remove with an empty
    // callback takes out the first such record.
    if (!other) {
        return !isValid();
    }
    if (mCachedCallback && mCachedCallback == other) {
        return true;
    }
    // A free-standing callable is only ever the one in the cache.
    return other.IsBound() && other.Target() == mTarget.Get() && other.Operation() == mMethodName;
}

bool NEventDelegate::Equals(const NEventDelegate* other) const {
    if (!other) {
        return !isValid();
    }
    // Raw records have neither target nor name: their callables tell them apart.
    if (mRawDelegate || other->mRawDelegate) {
        return mRawDelegate && other->mRawDelegate && mCachedCallback == other->mCachedCallback;
    }
    return mTarget.Get() == other->mTarget.Get() && mMethodName == other->mMethodName;
}

std::string NEventDelegate::ToString() const {
    eng::Component* component = mTarget.Get();
    if (!component) {
        return mRawDelegate ? "[delegate]" : "";
    }
    std::string type = component->GetClassInfo().Name();
    std::size_t dot = type.rfind('.');
    // Keeps what follows the last dot, so "a.b.C" becomes "C"; a name whose only dot comes first
    // stays whole.
    if (dot != std::string::npos && dot > 0) {
        type = type.substr(dot + 1);
    }
    return type + "." + (mMethodName.empty() ? std::string("[delegate]") : mMethodName);
}

void NEventDelegate::Execute(List* list) {
    if (!list) {
        return;
    }
    std::size_t index = 0;
    while (index < list->size()) {
        // The shared pointer keeps the record alive even if its own callback takes it off the
        // list, and it is needed afterwards for the comparison.
        std::shared_ptr<NEventDelegate> del = (*list)[index];
        if (!del) {
            ++index;
            continue;
        }
        del->Execute();
        // The callback shortened the list to this position or less, for example when the last
        // record removed itself.
        if (list->size() < index + 1) {
            break;
        }
        // The callback changed the list: whatever now sits here has not run yet.
        if ((*list)[index] != del) {
            continue;
        }
        if (del->oneShot) {
            // The next record slides into this position, so the index stays: in A, B, C with A as
            // a one-shot, erasing A leaves B at 0, which runs next.
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        ++index;
    }
}

bool NEventDelegate::IsValid(const List* list) {
    if (!list) {
        return false;
    }
    for (const std::shared_ptr<NEventDelegate>& del : *list) {
        if (del && del->isValid()) {
            return true;
        }
    }
    return false;
}

void NEventDelegate::Set(List* list, Callback callback) {
    if (!list) {
        return;
    }
    list->clear();
    // An empty callback still leaves one record in the list, one that IsValid does not count.
    list->push_back(std::make_shared<NEventDelegate>(std::move(callback)));
}

void NEventDelegate::Set(List* list, std::shared_ptr<NEventDelegate> del) {
    if (!list) {
        return;
    }
    list->clear();
    // A null pointer is stored as it is; Execute and IsValid pass over it.
    list->push_back(std::move(del));
}

namespace {

constexpr std::string_view kNullListWarning = "Attempting to add a callback to a list that's null";

}  // namespace

void NEventDelegate::Add(List* list, Callback callback, bool oneShot) {
    if (!list) {
        eng::Log::Warning(kNullListWarning);
        return;
    }
    for (const std::shared_ptr<NEventDelegate>& del : *list) {
        if (del && del->Equals(callback)) {
            // The record already there wins unchanged, so adding the same callback with another
            // oneShot value does not alter it.
            return;
        }
    }
    auto added = std::make_shared<NEventDelegate>(std::move(callback));
    added->oneShot = oneShot;
    list->push_back(std::move(added));
}

void NEventDelegate::Add(List* list, const NEventDelegate& ev) {
    Add(list, ev, ev.oneShot);
}

void NEventDelegate::Add(List* list, const NEventDelegate& ev, bool oneShot) {
    if (ev.mRawDelegate || !ev.mTarget || ev.mMethodName.empty()) {
        // A raw record has only its cached callback to hand on, and copies share the function, so
        // the duplicate test still recognises it. The overload called here does its own check for
        // a null list.
        Add(list, ev.mCachedCallback, oneShot);
        return;
    }
    if (!list) {
        eng::Log::Warning(kNullListWarning);
        return;
    }
    for (const std::shared_ptr<NEventDelegate>& del : *list) {
        if (del && del->Equals(&ev)) {
            return;
        }
    }
    // The list gets a record of its own, so its oneShot and any later change to it do not reach
    // ev.
    auto added = std::make_shared<NEventDelegate>(ev.mTarget.Get(), ev.mMethodName);
    added->oneShot = oneShot;
    list->push_back(std::move(added));
}

bool NEventDelegate::Remove(List* list, const Callback& callback) {
    if (!list) {
        return false;
    }
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (*it && (*it)->Equals(callback)) {
            // Erasing invalidates the iterator, so the method returns at once. Only the first
            // match goes, which is enough for a list filled through Add.
            list->erase(it);
            return true;
        }
    }
    return false;
}
