/*
 * Declares a call that spends one item, named by key alone, and reads back a formation level
 * record that may be missing.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFormationLevel.h"

#include <cstdint>
#include <optional>

namespace WebPacket {

// A formation box used ("ItemFormationBox"): the formation levels after it.
struct ItemFormationBoxRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t ItemSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(ItemSeq))
    };
    struct Response : ResponsePacketHeader {
        // Test that it holds a value before reading it, since dereferencing an empty optional is
        // undefined behaviour.
        std::optional<NFormationLevel> formationLevel;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(formationLevel))
    };
};

class ItemFormationBox
    : public NetProxy<ItemFormationBoxRecords::Request, ItemFormationBoxRecords::Response> {
public:
    ItemFormationBox() : NetProxy("ItemFormationBox") {}
};

}  // namespace WebPacket
