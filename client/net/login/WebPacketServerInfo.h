#pragma once

#include "client/wire/NetUrlInfo.h"
#include "client/wire/RequestPacketHeader.h"
#include "client/wire/ResponsePacketHeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WebPacket {

// The service-info query ("ServerInfo"): the build out; where and whether it may play back. Posted by the
// service-info manager as plain JSON, not through the game-server queue.
struct ServerInfoRecords {
    struct Request : RequestPacketHeader {
        std::string bundle_id;
        std::uint8_t market_type = 0;
        std::string version;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(bundle_id), ENG_FIELD(market_type),
                           ENG_FIELD(version))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t Code = 0;
        std::string Url;
        std::string Msg;
        std::string ext;
        std::uint8_t serverType = 0;
        std::string serverTypeName;
        std::uint8_t versionState = 0;
        std::uint8_t versionServer = 0;
        std::uint8_t is_pre_download = 0;
        std::vector<NetUrlInfo> noticeUrlList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(Code), ENG_FIELD(Url), ENG_FIELD(Msg),
                           ENG_FIELD(ext), ENG_FIELD(serverType), ENG_FIELD(serverTypeName),
                           ENG_FIELD(versionState), ENG_FIELD(versionServer), ENG_FIELD(is_pre_download),
                           ENG_FIELD(noticeUrlList))
    };
};

}  // namespace WebPacket
