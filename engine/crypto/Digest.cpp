/*
 * Computes one-shot digests and a keyed code with OpenSSL and compares byte strings. The
 * hexadecimal digests share HexDigest and differ only in the algorithm passed to it. A library
 * failure gives an empty string, which no successful digest can be.
 */
#include "engine/crypto/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace eng {
namespace {

std::string HexDigest(const EVP_MD* type, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, type, nullptr) != 1) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first, so 0x3F is written "3f".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}

}  // namespace

std::string Digest::Md5Hex(std::string_view bytes) {
    return HexDigest(EVP_md5(), bytes);
}

std::string Digest::Sha256Hex(std::string_view bytes) {
    return HexDigest(EVP_sha256(), bytes);
}

std::string Digest::HmacSha256(std::string_view key, std::string_view bytes) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(),
                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), mac, sizeof(mac),
                   &length)) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(mac), length);
}

bool Digest::ConstantTimeEquals(std::string_view a, std::string_view b) {
    // Lengths are compared first because CRYPTO_memcmp reads the same count from both sides; two
    // empty views are equal without handing it their pointers, which may be null.
    return a.size() == b.size() && (a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace eng
