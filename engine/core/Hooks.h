#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// Every hook list of the program, so that one call empties them all before the content is registered again
// (tests register it once per case; a handler must never run twice).
class HookList {
public:
    // Empties every list.
    static void ClearAll();

protected:
    HookList();
    ~HookList();
    HookList(const HookList&) = delete;
    HookList& operator=(const HookList&) = delete;
    virtual void Clear() = 0;
};

// Handlers that a higher room adds at start-up to a lower class that must tell it something (a reply arrived,
// a screen should redraw), run where the lower class would otherwise call up, in the order they were added.
template <class... Args>
class Hooks final : public HookList {
public:
    using Handler = std::function<void(Args...)>;

    Hooks() = default;
    ~Hooks() = default;

    void Add(Handler handler) {
        if (handler) {
            m_Handlers.push_back(std::move(handler));
        }
    }
    // A handler added while the list runs waits for the next run.
    void Run(Args... args) const {
        const std::size_t count = m_Handlers.size();
        for (std::size_t i = 0; i < count && i < m_Handlers.size(); ++i) {
            m_Handlers[i](args...);
        }
    }
    bool Empty() const { return m_Handlers.empty(); }
    void Clear() override { m_Handlers.clear(); }

private:
    std::vector<Handler> m_Handlers;
};

}  // namespace eng
