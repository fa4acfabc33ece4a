#pragma once

#include <memory>
#include <type_traits>

namespace eng {

namespace detail {
// Shared between an object and every reference to it; cleared when the object is destroyed.
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of scene objects and components: the identity that references follow.
class Object {
public:
    Object() : m_Life(std::make_shared<detail::Life>()) {}
    virtual ~Object() { m_Life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return m_Life->alive; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return m_Life; }

protected:
    void MarkDead() { m_Life->alive = false; }

private:
    std::shared_ptr<detail::Life> m_Life;
};

// The only way to hold another object: reads as empty once the target is destroyed, through every copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Ptr(target) {
        if (target) {
            m_Life = target->LifeToken();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : m_Ptr(other.Get()) {
        if (m_Ptr) {
            m_Life = m_Ptr->LifeToken();
        }
    }

    T* Get() const { return (m_Life && m_Life->alive) ? m_Ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        m_Ptr = nullptr;
        m_Life.reset();
    }

    // Two references are equal when they read the same target; all dead references equal null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* m_Ptr = nullptr;
    std::shared_ptr<const detail::Life> m_Life;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.Get()));
}

}  // namespace eng
