#pragma once

#include "client/wire/NLoginPlatform.h"
#include "client/wire/NOSType.h"
#include "client/wire/NetLobbyInfo.h"
#include "engine/codec/CodecResult.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The binary snapshot records: builders of the buffers the client sends (and the stand-in server answers),
// and readers that verify a buffer from outside before anything reads it and convert it to the Net records.
// Readers accept bytes at any address (a reply text); they copy to an aligned buffer when needed.
class NSnapshotCodec {
public:
    struct Login {
        NLoginPlatform LoginPlatform = NLoginPlatform::None;
        NOSType OsType = NOSType::None;
        // The access token of a login; the social id of a post-list request.
        std::string AccessToken;
        std::int32_t ClientVersion = 0;
    };
    struct Response {
        std::int32_t ResultCode = 0;
        std::optional<NetLobbyInfo> LobbyInfo;
    };
    struct Request {
        std::optional<Login> UserLogin;
        std::optional<Login> GetPost;
    };

    static std::vector<std::uint8_t> BuildLobbyInfo(const NetLobbyInfo& info);
    static std::vector<std::uint8_t> BuildTroopInfo(const NetTroopsDisposition& troops);
    static std::vector<std::uint8_t> BuildUserLoginRequest(const Login& login);
    static std::vector<std::uint8_t> BuildPostListRequest(const Login& login);
    static std::vector<std::uint8_t> BuildResponse(const Response& response);

    // Success fills `out`; a buffer that is truncated, garbage or of another root changes nothing.
    static eng::CodecResult ReadLobbyInfo(std::span<const std::uint8_t> bytes, NetLobbyInfo& out);
    static eng::CodecResult ReadTroopInfo(std::span<const std::uint8_t> bytes, NetTroopsDisposition& out);
    static eng::CodecResult ReadRequest(std::span<const std::uint8_t> bytes, Request& out);
    static eng::CodecResult ReadResponse(std::span<const std::uint8_t> bytes, Response& out);
};
