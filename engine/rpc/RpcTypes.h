#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A peer of a connection: the server is always 1, the client learns its own id from the server's hello.
using HostID = std::int32_t;
inline constexpr HostID HostID_None = 0;
inline constexpr HostID HostID_Server = 1;

// The id a remote call starts with.
using RmiID = std::uint16_t;

// A protocol version identifier; both ends of a connection must announce the same one.
struct RpcGuid {
    std::array<std::uint8_t, 16> bytes{};

    // "3ae33249-ecc6-4980-bc5d-7b0a999c0739" or the braced "{0x3ae33249,0xecc6,0x4980,{0xbc,...}}" form;
    // nothing for any other text.
    static std::optional<RpcGuid> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const RpcGuid&) const = default;
};

// What a call asks of the transport. Every call is delivered reliably and in order; the other options are
// carried for the protocols that name them and change nothing on the wire.
struct RmiContext {
    bool reliable = true;
    bool relayed = false;
    void* hostTag = nullptr;
    int encryptMode = 0;
    int compressMode = 0;

    static RmiContext ReliableSend() { return {}; }
};

// Bounds of one connection. A breach closes the connection with its reason.
struct RpcLimits {
    // Largest frame either way, header excluded.
    std::uint32_t maxFrameBytes = 64 * 1024;
    // Longest text a reader accepts, in bytes.
    std::uint32_t maxTextBytes = 4 * 1024;
    // Bytes waiting to be written before the connection is given up.
    std::uint32_t maxSendQueueBytes = 256 * 1024;
    // From the connect until the server's hello answer.
    double joinTimeoutSeconds = 10.0;
    // A frame begun and not finished within this long means a stalled or dripping peer; in lock-step, a
    // server that answers nothing within this long is taken for silent and the frames stop waiting for it.
    double stallSeconds = 10.0;
    // Calls read and not yet handed over, in bytes: a sender faster than the frames closes the connection.
    std::uint32_t maxInboxBytes = 1024 * 1024;
    // Calls handed over in one frame; the rest wait for the next frames.
    std::uint32_t maxCallsPerFrame = 64;
};

// How a connection ended or why a join failed; `comment` says why in words.
enum class RpcErrorType : std::int32_t {
    Ok = 0,
    ConnectFailed,
    Refused,
    JoinTimedOut,
    Disconnected,
    ProtocolError,
    FrameTooLarge,
    SendQueueFull,
    Stalled,
    ClosedByServer,
    InboxFull,
};

struct RpcErrorInfo {
    RpcErrorType m_errorType = RpcErrorType::Ok;
    std::string m_comment;

    bool IsError() const { return m_errorType != RpcErrorType::Ok; }
    std::string ToString() const;
};

// Where a connection goes: address (a name or a numeric address), port and the protocol's identifier.
struct RpcConnectionParam {
    std::string m_serverIP;
    std::uint16_t m_serverPort = 0;
    RpcGuid m_protocolVersion;
    RpcLimits m_limits;
};

}  // namespace eng
