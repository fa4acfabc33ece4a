/*
 * Asks for a range of the hero library and brings its entries back through a NetProxy.
 * Process_ExistedCardList sends it with the defaults untouched.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NCardLIbraryInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The hero library ("CardLibrary"): start 0 and count 0 ask for the whole library.
struct CardLibraryRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t start_index = 0;
        std::uint32_t request_count = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(start_index), ENG_FIELD(request_count))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t start_index = 0;
        // Signed, unlike start_index, so mind the types when comparing the two.
        std::int32_t total_count = 0;
        // An absent list leaves the held library alone, while an empty one replaces it with
        // nothing.
        std::optional<std::vector<NCardLIbraryInfo>> card_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(start_index), ENG_FIELD(total_count),
                           ENG_FIELD(card_list))
    };
};

class CardLibrary : public NetProxy<CardLibraryRecords::Request, CardLibraryRecords::Response> {
public:
    CardLibrary() : NetProxy("CardLibrary") {}
};

}  // namespace WebPacket
