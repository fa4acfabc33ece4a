#pragma once

#include "engine/rpc/RpcTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Our chat framing over TCP. The client opens with a hello: the four bytes "NRPC", the framing version and
// the 16 bytes of the protocol identifier. The server answers with one status byte: 0 and its id for the
// client as a 32-bit number, or 1 and a reason (a 16-bit byte count and the text) before it closes. After
// that both sides send frames: a 32-bit little-endian payload length (1 up to the frame bound) and the
// payload, whose first byte is the frame's kind.
namespace RpcFrame {

inline constexpr std::uint8_t kVersion = 1;
inline constexpr std::size_t kHelloBytes = 4 + 1 + 16;
inline constexpr std::size_t kHeaderBytes = 4;
inline constexpr std::size_t kMaxReasonBytes = 256;

enum class Kind : std::uint8_t {
    // A remote call: the 32-bit count of client frames the server had taken when it sent this (0 from a
    // client), then the call's bytes.
    Message = 1,
    // Server to client: the 32-bit count of client frames taken and answered so far.
    Taken = 2,
    // Either way, before closing: the reason as text.
    Close = 3,
};

std::vector<std::uint8_t> Hello(const RpcGuid& version);
// The protocol identifier of a whole hello; nothing for another framing or version.
std::optional<RpcGuid> ReadHello(std::span<const std::uint8_t> hello);
std::vector<std::uint8_t> Accept(HostID id);
std::vector<std::uint8_t> Refuse(std::string_view reason);

// Whole frames, header included.
std::vector<std::uint8_t> MessageFrame(std::uint32_t cause, std::span<const std::uint8_t> call);
std::vector<std::uint8_t> TakenFrame(std::uint32_t taken);
std::vector<std::uint8_t> CloseFrame(std::string_view reason);

// A frame's payload read back.
struct Parsed {
    Kind kind = Kind::Message;
    std::uint32_t number = 0;  // the cause of a message, the count of a taken frame
    std::vector<std::uint8_t> call;
    std::string reason;
};
// Nothing for an unknown kind or a payload too short for its kind.
std::optional<Parsed> Parse(std::span<const std::uint8_t> payload);

// Cuts a byte stream into frame payloads. A length of 0 or above the bound is a breach: Error() says which,
// and nothing more is taken.
class Splitter {
public:
    explicit Splitter(std::uint32_t maxFrameBytes = RpcLimits{}.maxFrameBytes)
        : m_MaxFrameBytes(maxFrameBytes) {}

    void Feed(std::span<const std::uint8_t> bytes);
    // The next whole payload, if one is there.
    std::optional<std::vector<std::uint8_t>> Next();
    // Bytes of an unfinished frame are waiting.
    bool Partial() const { return m_Offset < m_Buffer.size(); }
    RpcErrorType Error() const { return m_Error; }
    const std::string& ErrorText() const { return m_ErrorText; }

private:
    std::vector<std::uint8_t> m_Buffer;
    std::size_t m_Offset = 0;
    std::uint32_t m_MaxFrameBytes;
    RpcErrorType m_Error = RpcErrorType::Ok;
    std::string m_ErrorText;
};

}  // namespace RpcFrame
}  // namespace eng
