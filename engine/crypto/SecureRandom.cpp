/*
 * Draws bytes from OpenSSL's generator and shapes 16 of them into a UUID. Uuid relies on Bytes
 * returning either the full count or nothing.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

namespace eng {

std::string SecureRandom::Bytes(std::size_t count) {
    std::string out(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        return {};
    }
    return out;
}

std::string SecureRandom::Uuid() {
    std::string bytes = Bytes(16);
    if (bytes.size() != 16) {
        return {};
    }
    // The high half of byte 6 becomes the version digit: 0xAB turns into 0x4B.
    bytes[6] = static_cast<char>((static_cast<unsigned char>(bytes[6]) & 0x0F) | 0x40);
    // The top two bits become 10, so this group starts with 8, 9, a or b.
    bytes[8] = static_cast<char>((static_cast<unsigned char>(bytes[8]) & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out.push_back('-');
        }
        auto byte = static_cast<unsigned char>(bytes[i]);
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0x0F]);
    }
    return out;
}

}  // namespace eng
