/*
 * Refuses a buffer that is empty, too large, too small or misaligned, each with its own message,
 * and only then runs the generated check under the limits on depth and tables.
 */
#include "engine/codec/FlatBufferCheck.h"

#include <flatbuffers/verifier.h>

#include <algorithm>
#include <string>

namespace eng {
namespace {

// The widest scalar a buffer holds; the accessors read scalars in place.
constexpr std::uintptr_t kAlignment = 8;
// A root offset and a table's offset to its vtable.
constexpr std::size_t kSmallestBuffer = 8;

// Starts the messages, for example "lobby snapshot buffer of 5 bytes".
std::string Named(std::string_view what, std::size_t size) {
    return std::string(what) + " buffer of " + std::to_string(size) + " bytes";
}

}  // namespace

CodecResult FlatBufferCheck::Verify(std::span<const std::uint8_t> bytes, RootCheck check,
                                    std::string_view what, const FlatBufferLimits& limits) {
    if (bytes.empty()) {
        return CodecResult::Failure("empty " + std::string(what) + " buffer");
    }
    // The verifier asserts on sizes it cannot address.
    std::size_t maxBytes = std::min<std::size_t>(limits.maxBytes, FLATBUFFERS_MAX_BUFFER_SIZE - 1);
    if (bytes.size() > maxBytes) {
        return CodecResult::Failure(Named(what, bytes.size()) + " exceeds the limit of " +
                                    std::to_string(maxBytes));
    }
    if (bytes.size() < kSmallestBuffer) {
        return CodecResult::Failure(Named(what, bytes.size()) + " is truncated");
    }
    // The address is tested, not the size: a slice that starts 4 bytes into an aligned block fails
    // even when its content is whole.
    if (reinterpret_cast<std::uintptr_t>(bytes.data()) % kAlignment != 0) {
        return CodecResult::Failure(Named(what, bytes.size()) + " does not start on an 8-byte boundary");
    }
    flatbuffers::Verifier::Options options;
    options.max_depth = limits.maxDepth;
    options.max_tables = limits.maxTables;
    flatbuffers::Verifier verifier(bytes.data(), bytes.size(), options);
    // The check answers only yes or no, so the message lists the possible causes.
    if (!check(verifier)) {
        return CodecResult::Failure(Named(what, bytes.size()) +
                                    " is truncated, corrupt, too deep or of another kind");
    }
    return CodecResult::Success();
}

}  // namespace eng
