#pragma once

#include "client/wire/NetCardInfo.h"
#include "client/wire/NetTroopsDisposition.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A lobby snapshot as read from its binary record: each hero becomes a NetCardInfo with its one troop
// membership, the base formation a NetTroopsDisposition (troops 1 to 3 and the four upgrade levels).
struct NetLobbyInfo {
    std::string NickName;
    std::string SessionKey;
    // yyyyMMddHHmmss, as sent; the session judges it.
    std::string ServerTime;
    std::int32_t UserExp = 0;
    std::int32_t Crystal = 0;
    std::int32_t Gold = 0;
    std::int32_t Ruby = 0;
    std::int32_t Diamond = 0;
    std::int8_t TutoStep = 0;
    std::uint64_t MasterCardSeq = 0;
    std::int32_t MasterCardIndex = 0;
    std::vector<NetCardInfo> LobbyCardList;
    std::optional<NetTroopsDisposition> LobbyTroopInfo;
};
