#pragma once

// Counts the bytes of every allocation made through the global allocation functions while counting is on,
// and the peak they reach, so that a memory goal can weigh what a piece of work holds at its worst. A bench
// program opts in by writing BENCH_COUNT_ALLOCATIONS() once, at namespace scope of one of its sources: it
// replaces the global allocation functions with malloc and free around the count. Counting is off outside
// the measure, so that it does not weigh on the timed and counted sides.

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace benchsupport::allocations {

inline std::atomic<std::int64_t> g_Current{0};
inline std::atomic<std::int64_t> g_Peak{0};
inline std::atomic<bool> g_Counting{false};

inline void Counted(void* p) {
    if (p && g_Counting.load(std::memory_order_relaxed)) {
        const std::int64_t now = g_Current += static_cast<std::int64_t>(malloc_usable_size(p));
        std::int64_t peak = g_Peak.load();
        while (now > peak && !g_Peak.compare_exchange_weak(peak, now)) {
        }
    }
}
inline void Uncounted(void* p) {
    if (p && g_Counting.load(std::memory_order_relaxed)) {
        g_Current -= static_cast<std::int64_t>(malloc_usable_size(p));
    }
}

// Starts a count from zero: what is freed during it that was allocated before it counts below zero.
inline void Start() {
    g_Current = 0;
    g_Peak = 0;
    g_Counting = true;
}
inline void Stop() { g_Counting = false; }
// Bytes held now and at the worst since Start, above what was held at Start.
inline std::int64_t Current() { return g_Current.load(); }
inline std::int64_t Peak() { return g_Peak.load(); }

}  // namespace benchsupport::allocations

// Replacing the global allocation functions with malloc and free is what they are for.
#define BENCH_COUNT_ALLOCATIONS()                                                                       \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmismatched-new-delete\"")       \
    void* operator new(std::size_t size) {                                                              \
        void* p = std::malloc(size ? size : 1);                                                         \
        if (!p) {                                                                                       \
            throw std::bad_alloc();                                                                     \
        }                                                                                               \
        benchsupport::allocations::Counted(p);                                                          \
        return p;                                                                                       \
    }                                                                                                   \
    void* operator new[](std::size_t size) { return operator new(size); }                               \
    void operator delete(void* p) noexcept {                                                            \
        benchsupport::allocations::Uncounted(p);                                                        \
        std::free(p);                                                                                   \
    }                                                                                                   \
    void operator delete[](void* p) noexcept { operator delete(p); }                                    \
    void operator delete(void* p, std::size_t) noexcept { operator delete(p); }                         \
    void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }                       \
    _Pragma("GCC diagnostic pop")
