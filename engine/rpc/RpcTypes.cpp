/*
 * Converts protocol identifiers between text and sixteen bytes, and puts connection errors into
 * words. Both text forms of an identifier end in the same byte order, most significant first
 * within each number, so the braced and the dashed spelling of one identifier compare equal.
 * Parsing gives either a whole identifier or nothing, never a partly filled one.
 */
#include "engine/rpc/RpcTypes.h"

#include <fmt/format.h>
#include <cctype>
#include <charconv>
#include <vector>

namespace eng {
namespace {

// Reads one unsigned hexadecimal number. The prefix is removed first because from_chars does not
// accept it in base 16, and the limit counts the digits after it. Comparing the end pointer
// refuses trailing characters: "12g4" stops at "g" and yields nothing.
std::optional<std::uint64_t> Hex(std::string_view text, std::size_t maxDigits) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Writes the low bytes of the value, highest first, and moves the shared position on. With two
// bytes, 0xecc6 becomes ec, c6 on a machine of either byte order.
void Put(RpcGuid& guid, std::size_t& at, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = bytes; i-- > 0;) {
        guid.bytes[at++] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace

std::optional<RpcGuid> RpcGuid::Parse(std::string_view text) {
    RpcGuid guid;
    std::size_t at = 0;
    if (text.starts_with("{")) {
        // {0xAAAAAAAA,0xBBBB,0xCCCC,{0xDD,0xDD,0xDD,0xDD,0xDD,0xDD,0xDD,0xDD}}
        std::string cleaned;
        for (char c : text) {
            if (c != '{' && c != '}' && !std::isspace(static_cast<unsigned char>(c))) {
                cleaned.push_back(c);
            }
        }
        std::vector<std::string_view> parts;
        std::string_view rest = cleaned;
        while (true) {
            const std::size_t comma = rest.find(',');
            parts.push_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
        // One 4-byte number, two 2-byte numbers and eight single bytes make eleven parts and
        // sixteen bytes, exactly filling the array.
        if (parts.size() != 11) {
            return std::nullopt;
        }
        const std::size_t widths[11] = {4, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
        for (std::size_t i = 0; i < 11; ++i) {
            // Two digits per byte is an upper bound, so a shorter number is zero-extended: 0x1 in
            // the first part gives 00 00 00 01.
            const auto value = Hex(parts[i], widths[i] * 2);
            if (!value) {
                return std::nullopt;
            }
            Put(guid, at, *value, widths[i]);
        }
        return guid;
    }
    // 8-4-4-4-12
    if (text.size() != 36) {
        return std::nullopt;
    }
    const std::size_t groups[5] = {8, 4, 4, 4, 12};
    std::size_t pos = 0;
    for (std::size_t g = 0; g < 5; ++g) {
        if (g > 0) {
            if (text[pos] != '-') {
                return std::nullopt;
            }
            ++pos;
        }
        for (std::size_t i = 0; i < groups[g]; i += 2) {
            const auto value = Hex(text.substr(pos + i, 2), 2);
            if (!value) {
                return std::nullopt;
            }
            guid.bytes[at++] = static_cast<std::uint8_t>(*value);
        }
        pos += groups[g];
    }
    return guid;
}

std::string RpcGuid::ToString() const {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out.push_back('-');
        }
        out += fmt::format("{:02x}", bytes[i]);
    }
    return out;
}

std::string RpcErrorInfo::ToString() const {
    static constexpr const char* kNames[] = {
        "ok",           "connect failed",   "refused",         "join timed out",
        "disconnected", "protocol error",   "frame too large", "send queue full",
        "stalled",      "closed by server", "incoming queue full"};
    // The names follow the order of RpcErrorType, so a new value needs its name at the same place.
    // A negative value turns into a huge index and falls back to "error" like any other unknown
    // one.
    const auto index = static_cast<std::size_t>(m_errorType);
    const char* name = index < std::size(kNames) ? kNames[index] : "error";
    return m_comment.empty() ? std::string(name) : std::string(name) + ": " + m_comment;
}

}  // namespace eng
