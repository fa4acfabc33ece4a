#pragma once

#include <cstddef>
#include <memory>

// A row handed out by a table lookup. It reads like a plain pointer to the row and stays valid as long as
// the table is loaded (rows are read-only once read), so a lookup takes no reference count. A holder that
// must keep the row through a reload stores it as std::shared_ptr<const Row>: the conversion shares the
// table's own owner, and must happen while the table still holds the row (at once, as a lookup's result is
// stored). The lower-case members are those of std::shared_ptr, so code written against a shared row reads
// the same.
template <class Row>
class NRowRef {
public:
    NRowRef() = default;
    NRowRef(std::nullptr_t) {}
    // The owner must be the table's own, which stays where it is until the table is read again.
    explicit NRowRef(const std::shared_ptr<Row>& owner) : m_Row(owner.get()), m_Owner(&owner) {}

    const Row* get() const { return m_Row; }
    const Row* operator->() const { return m_Row; }
    const Row& operator*() const { return *m_Row; }
    explicit operator bool() const { return m_Row != nullptr; }

    // The shared form, for a holder that outlives a reload of the table.
    operator std::shared_ptr<const Row>() const {
        return m_Owner ? std::shared_ptr<const Row>(*m_Owner) : std::shared_ptr<const Row>();
    }

    friend bool operator==(const NRowRef& a, const NRowRef& b) { return a.m_Row == b.m_Row; }
    friend bool operator==(const NRowRef& a, std::nullptr_t) { return a.m_Row == nullptr; }
    friend bool operator==(const NRowRef& a, const std::shared_ptr<const Row>& b) {
        return a.m_Row == b.get();
    }

private:
    const Row* m_Row = nullptr;
    const std::shared_ptr<Row>* m_Owner = nullptr;
};
