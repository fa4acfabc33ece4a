#include "engine/crypto/Digest.h"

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

}  // namespace eng
