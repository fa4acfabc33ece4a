/*
 * Asks for one chapter on one difficulty and receives at most one NetStoryInfo.
 */
#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/net/session/NetProxy.h"
#include "client/wire/NetStoryInfo.h"

#include <cstdint>
#include <optional>

namespace WebPacket {

// A story chapter's progress on one difficulty.
struct AdventureStoryInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t chapterIdx = 0;
        // Starts as Easy; set it together with chapterIdx, or the question is about the Easy
        // chapter.
        NLevelOfDifficulty difficulty = NLevelOfDifficulty::Easy;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(chapterIdx), ENG_FIELD(difficulty))
    };
    struct Response : ResponsePacketHeader {
        // Empty means the reply brought no record, which differs from a record whose values are
        // zero.
        std::optional<NetStoryInfo> info;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(info))
    };
};

class AdventureStoryInfo
    : public NetProxy<AdventureStoryInfoRecords::Request, AdventureStoryInfoRecords::Response> {
public:
    AdventureStoryInfo() : NetProxy("AdventureStoryInfo") {}
};

}  // namespace WebPacket
