/*
 * Builds and reads the byte layouts of the handshake and of the frames that follow it. Each frame
 * builder fills a body and passes it to Frame, which puts the length and kind in front. On the
 * receiving side, bytes go into Splitter::Feed, Next is called until it returns nothing, and Parse
 * decodes each payload it gave. A Splitter keeps its unread bytes and its first error between
 * calls, so one instance belongs to one stream.
 */
#include "engine/rpc/RpcFrame.h"

#include "engine/rpc/RpcMessage.h"

#include <algorithm>
#include <cstring>

namespace eng::RpcFrame {
namespace {

constexpr std::uint8_t kMagic[4] = {'N', 'R', 'P', 'C'};

// Assembles the value byte by byte, so neither the machine's byte order nor the alignment of p
// matters. The caller must have checked that four bytes are there.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::vector<std::uint8_t> Frame(Kind kind, std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + 1 + body.size());
    // The length counts the kind byte but not the header itself: a Taken frame has a 4-byte body,
    // so it says 5 and takes 9 bytes in all.
    PutU32(out, static_cast<std::uint32_t>(1 + body.size()));
    out.push_back(static_cast<std::uint8_t>(kind));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

std::vector<std::uint8_t> Hello(const RpcGuid& version) {
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.push_back(kVersion);
    out.insert(out.end(), version.bytes.begin(), version.bytes.end());
    return out;
}

std::optional<RpcGuid> ReadHello(std::span<const std::uint8_t> hello) {
    // The size test must come first, since it keeps the reads of the magic, the version byte and
    // the identifier within the span.
    if (hello.size() != kHelloBytes || !std::equal(std::begin(kMagic), std::end(kMagic), hello.begin()) ||
        hello[4] != kVersion) {
        return std::nullopt;
    }
    RpcGuid guid;
    std::copy(hello.begin() + 5, hello.end(), guid.bytes.begin());
    return guid;
}

std::vector<std::uint8_t> Accept(HostID id) {
    std::vector<std::uint8_t> out{0};
    PutU32(out, static_cast<std::uint32_t>(id));
    return out;
}

std::vector<std::uint8_t> Refuse(std::string_view reason) {
    // The cut keeps the size within the two count bytes written below, low byte first: a full
    // 256-byte reason is counted as 0, 1.
    reason = reason.substr(0, kMaxReasonBytes);
    std::vector<std::uint8_t> out;
    out.reserve(3 + reason.size());
    out.push_back(1);
    out.push_back(static_cast<std::uint8_t>(reason.size() & 0xFF));
    out.push_back(static_cast<std::uint8_t>(reason.size() >> 8));
    for (char c : reason) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    return out;
}

std::vector<std::uint8_t> MessageFrame(std::uint32_t cause, std::span<const std::uint8_t> call) {
    std::vector<std::uint8_t> body;
    body.reserve(4 + call.size());
    PutU32(body, cause);
    body.insert(body.end(), call.begin(), call.end());
    return Frame(Kind::Message, body);
}

std::vector<std::uint8_t> TakenFrame(std::uint32_t taken) {
    std::vector<std::uint8_t> body;
    PutU32(body, taken);
    return Frame(Kind::Taken, body);
}

std::vector<std::uint8_t> CloseFrame(std::string_view reason) {
    reason = reason.substr(0, kMaxReasonBytes);
    return Frame(Kind::Close, std::span(reinterpret_cast<const std::uint8_t*>(reason.data()), reason.size()));
}

std::optional<Parsed> Parse(std::span<const std::uint8_t> payload) {
    if (payload.empty()) {
        return std::nullopt;
    }
    Parsed parsed;
    // The cast accepts any byte; a value that is no Kind matches no case and reaches the final
    // return.
    parsed.kind = static_cast<Kind>(payload[0]);
    const std::span<const std::uint8_t> body = payload.subspan(1);
    switch (parsed.kind) {
        case Kind::Message:
            // Exactly four bytes is valid and yields an empty call.
            if (body.size() < 4) {
                return std::nullopt;
            }
            parsed.number = ReadU32(body.data());
            parsed.call.assign(body.begin() + 4, body.end());
            return parsed;
        case Kind::Taken:
            if (body.size() != 4) {
                return std::nullopt;
            }
            parsed.number = ReadU32(body.data());
            return parsed;
        case Kind::Close:
            // A reason over the bound is shortened here, not refused, so the close still gets
            // through.
            parsed.reason.assign(reinterpret_cast<const char*>(body.data()),
                                 std::min(body.size(), kMaxReasonBytes));
            return parsed;
    }
    return std::nullopt;
}

void Splitter::Feed(std::span<const std::uint8_t> bytes) {
    // After a bad length the start of the next frame is unknown, so the error is final and later
    // bytes are dropped.
    if (m_Error != RpcErrorType::Ok) {
        return;
    }
    // Taken payloads are dropped from the front only now and then, so a busy stream is not copied per frame.
    if (m_Offset > 0 && m_Offset >= m_Buffer.size() / 2) {
        m_Buffer.erase(m_Buffer.begin(), m_Buffer.begin() + static_cast<std::ptrdiff_t>(m_Offset));
        m_Offset = 0;
    }
    m_Buffer.insert(m_Buffer.end(), bytes.begin(), bytes.end());
}

std::optional<std::vector<std::uint8_t>> Splitter::Next() {
    // m_Offset never passes the buffer's end, so this unsigned subtraction cannot wrap.
    if (m_Error != RpcErrorType::Ok || m_Buffer.size() - m_Offset < kHeaderBytes) {
        return std::nullopt;
    }
    const std::uint32_t length = ReadU32(m_Buffer.data() + m_Offset);
    // Judged from the header alone, before any payload is waited for, so an oversized length does
    // not make the buffer grow towards it.
    if (length == 0 || length > m_MaxFrameBytes) {
        m_Error = length == 0 ? RpcErrorType::ProtocolError : RpcErrorType::FrameTooLarge;
        m_ErrorText = length == 0 ? "empty frame"
                                  : "frame of " + std::to_string(length) + " bytes over the bound of " +
                                        std::to_string(m_MaxFrameBytes);
        return std::nullopt;
    }
    // With 12 bytes unread and a length of 8, 12 - 4 = 8 and the frame is whole; with 11 the
    // header stays unread and is looked at again on the next call.
    if (m_Buffer.size() - m_Offset - kHeaderBytes < length) {
        return std::nullopt;
    }
    const auto begin = m_Buffer.begin() + static_cast<std::ptrdiff_t>(m_Offset + kHeaderBytes);
    std::vector<std::uint8_t> payload(begin, begin + length);
    m_Offset += kHeaderBytes + length;
    // Once all is read, starting over at 0 spares Feed the erase.
    if (m_Offset == m_Buffer.size()) {
        m_Buffer.clear();
        m_Offset = 0;
    }
    return payload;
}

}  // namespace eng::RpcFrame
