#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

// The bytes of one remote call, written with typed writers and read back with typed readers. Fixed-width
// numbers are little-endian; a text is its UTF-8 byte count as a 32-bit number followed by the bytes. A
// read past the end, or of a text longer than the message's text bound, fails and leaves the read position
// where it was, so a caller always learns of a short message.
class RpcMessage {
public:
    static constexpr std::uint32_t kDefaultMaxTextBytes = 4 * 1024;

    RpcMessage() = default;
    explicit RpcMessage(std::vector<std::uint8_t> bytes) : m_Data(std::move(bytes)) {}

    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)void Write(T value) {
        using U = std::make_unsigned_t<T>;
        U bits = static_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            m_Data.push_back(static_cast<std::uint8_t>(bits & 0xFF));
            bits = static_cast<U>(bits >> 7 >> 1);
        }
    }
    void Write(std::string_view text);
    void Write(const char* text) { Write(std::string_view(text)); }
    void Write(const std::string& text) { Write(std::string_view(text)); }

    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)bool Read(T& value) {
        if (m_Data.size() - m_ReadOffset < sizeof(T)) {
            return false;
        }
        using U = std::make_unsigned_t<T>;
        U bits = 0;
        for (std::size_t i = sizeof(T); i-- > 0;) {
            bits = static_cast<U>((bits << 7 << 1) | m_Data[m_ReadOffset + i]);
        }
        value = static_cast<T>(bits);
        m_ReadOffset += sizeof(T);
        return true;
    }
    bool Read(std::string& text);

    std::size_t ReadOffset() const { return m_ReadOffset; }
    void SetReadOffset(std::size_t offset) {
        m_ReadOffset = offset <= m_Data.size() ? offset : m_Data.size();
    }
    std::size_t Remaining() const { return m_Data.size() - m_ReadOffset; }

    // The transport's short-form setting, copied into a message before anything is written.
    bool SimplePacketMode() const { return m_SimplePacketMode; }
    void SetSimplePacketMode(bool simple) { m_SimplePacketMode = simple; }
    void SetMaxTextBytes(std::uint32_t bytes) { m_MaxTextBytes = bytes; }

    const std::vector<std::uint8_t>& Data() const { return m_Data; }
    std::span<const std::uint8_t> Bytes() const { return m_Data; }

private:
    std::vector<std::uint8_t> m_Data;
    std::size_t m_ReadOffset = 0;
    std::uint32_t m_MaxTextBytes = kDefaultMaxTextBytes;
    bool m_SimplePacketMode = false;
};

// One message as a stub receives it.
struct RpcReceivedMessage {
    int remoteHostID = 0;
    bool relayed = false;
    RpcMessage message;
};

}  // namespace eng
