#pragma once

#include "engine/codec/CodecResult.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Only the name: the check functions flatc generates take the verifier by reference.
namespace flatbuffers {
class Verifier;
}

namespace eng {

// Bounds on what a buffer from outside may cost to verify.
struct FlatBufferLimits {
    std::size_t maxBytes = 64u << 20;
    // Nesting of tables and vectors.
    std::uint32_t maxDepth = 64;
    // Tables visited in all.
    std::uint32_t maxTables = 1000000;
};

// A buffer that comes from outside (a reply, a file) is verified before anything reads it; the generated
// accessors trust their offsets and would read out of bounds on truncated or garbage bytes.
//
//   if (eng::CodecResult checked = eng::FlatBufferCheck::Verify(bytes, &game::VerifyLobbySnapshotBuffer,
//                                                                "lobby snapshot"); !checked) { ... }
//   const game::LobbySnapshot* snapshot = game::GetLobbySnapshot(bytes.data());
class FlatBufferCheck {
public:
    // The generated VerifyNAMEBuffer of the expected root table (it also checks the file identifier).
    using RootCheck = bool (*)(flatbuffers::Verifier&);

    // Success when `bytes` hold a whole buffer of the root `check` expects, within `limits`; else a message
    // that names `what` and the size. The bytes must start on an 8-byte boundary, as heap buffers do.
    static CodecResult Verify(std::span<const std::uint8_t> bytes, RootCheck check, std::string_view what,
                              const FlatBufferLimits& limits = {});
};

}  // namespace eng
