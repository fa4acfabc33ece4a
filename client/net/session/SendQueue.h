#pragma once

#include "client/net/session/CoSendOperation.h"

#include <cstddef>
#include <deque>
#include <memory>

// The session's queue of requests, and their owner. A request's handlers usually hold the request itself, a
// loop that only its own end breaks; a request still queued when the queue is cleared or destroyed (a quit, a
// reset, the end of the program) is abandoned, which lets go of its handlers, so that nothing it held
// outlives the queue.
class SendQueue {
public:
    using Operation = std::shared_ptr<CoSendOperation>;
    using Container = std::deque<Operation>;

    SendQueue() = default;
    ~SendQueue() { Clear(); }
    SendQueue(const SendQueue&) = delete;
    SendQueue& operator=(const SendQueue&) = delete;

    void Push(Operation operation) { m_Operations.push_back(std::move(operation)); }
    // Abandons every queued operation; one queued while the others are abandoned stays.
    void Clear() {
        Container dropped = std::move(m_Operations);
        m_Operations.clear();
        for (const Operation& operation : dropped) {
            if (operation) {
                operation->Abandon();
            }
        }
    }
    bool Empty() const { return m_Operations.empty(); }
    std::size_t Size() const { return m_Operations.size(); }
    Container::iterator begin() { return m_Operations.begin(); }
    Container::iterator end() { return m_Operations.end(); }
    const Operation& operator[](std::size_t index) const { return m_Operations[index]; }
    void Erase(Container::iterator at) { m_Operations.erase(at); }

private:
    Container m_Operations;
};
