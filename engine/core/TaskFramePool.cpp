#include "engine/core/TaskFramePool.h"

#include <new>

namespace eng {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
// Larger frames are rare (a task with big locals) and come from the heap as they are.
constexpr std::size_t kLargestPooled = 1024;
constexpr std::size_t kClasses = kLargestPooled / kGrain;
constexpr std::size_t kBlockBytes = 64 * 1024;

// The sanitizers must see every frame's own allocation to catch a use after its end.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

struct FreeFrame {
    FreeFrame* next;
};

struct SizeClass {
    FreeFrame* free = nullptr;
    char* cursor = nullptr;
    char* end = nullptr;
};

// Plain data with no destructor: frames freed by other statics at exit still find their pool, and its
// blocks live as long as the program.
constinit SizeClass sm_Classes[kClasses];

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* TaskFramePool::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargestPooled) {
        return ::operator new(size);
    }
    SizeClass& sizeClass = sm_Classes[ClassOf(size)];
    if (FreeFrame* frame = sizeClass.free) {
        sizeClass.free = frame->next;
        return frame;
    }
    const std::size_t slot = (ClassOf(size) + 1) * kGrain;
    if (static_cast<std::size_t>(sizeClass.end - sizeClass.cursor) < slot) {
        sizeClass.cursor = static_cast<char*>(::operator new(kBlockBytes));
        sizeClass.end = sizeClass.cursor + kBlockBytes;
    }
    void* frame = sizeClass.cursor;
    sizeClass.cursor += slot;
    return frame;
}

void TaskFramePool::Free(void* frame, std::size_t size) noexcept {
    if (!frame) {
        return;
    }
    if (!kPooled || size == 0 || size > kLargestPooled) {
        ::operator delete(frame);
        return;
    }
    SizeClass& sizeClass = sm_Classes[ClassOf(size)];
    sizeClass.free = new (frame) FreeFrame{sizeClass.free};
}

}  // namespace eng
