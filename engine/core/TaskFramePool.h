#pragma once

#include <cstddef>

namespace eng {

// The frames of resumable tasks, carved from blocks by size. Every frame pass walks thousands of frames:
// carved side by side, frames started together are read in one stream instead of one cache miss each
// between the other allocations of the heap. A freed frame goes back to its size's free list; blocks are
// kept for the next frames (main thread only, as the tasks are).
class TaskFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
};

}  // namespace eng
