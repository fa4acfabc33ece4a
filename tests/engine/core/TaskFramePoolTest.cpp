#include "engine/core/TaskFramePool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using eng::TaskFramePool;

namespace {

struct Frame {
    unsigned char* bytes;
    std::size_t size;
};

// Fills every frame with its own byte, then checks that no other frame wrote over it.
void FillAndCheck(const std::vector<Frame>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::memset(frames[i].bytes, static_cast<int>(i % 251), frames[i].size);
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t at = 0; at < frames[i].size; ++at) {
            ASSERT_EQ(frames[i].bytes[at], i % 251) << "frame " << i << " of " << frames[i].size << " bytes";
        }
    }
}

// Sizes around the pool's grains and its largest pooled frame, enough of each to span several blocks, and
// mixed so that the size classes' free lists and blocks interleave.
TEST(TaskFramePoolTest, FramesOfEverySizeAreAlignedDisjointAndReusable) {
    const std::vector<std::size_t> sizes = {1, 15, 16, 17, 72, 80, 1000, 1024, 1025, 4096};
    std::vector<Frame> frames;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; ++i) {
            for (std::size_t size : sizes) {
                auto* bytes = static_cast<unsigned char*>(TaskFramePool::Allocate(size));
                ASSERT_NE(bytes, nullptr);
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::max_align_t), 0u) << size;
                frames.push_back({bytes, size});
            }
        }
        FillAndCheck(frames);
        // Every other frame goes back, and the next round takes its place among those still held.
        std::vector<Frame> kept;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (i % 2 == 0) {
                TaskFramePool::Free(frames[i].bytes, frames[i].size);
            } else {
                kept.push_back(frames[i]);
            }
        }
        frames = std::move(kept);
    }
    FillAndCheck(frames);
    for (const Frame& frame : frames) {
        TaskFramePool::Free(frame.bytes, frame.size);
    }
    TaskFramePool::Free(nullptr, 16);
}

}  // namespace
