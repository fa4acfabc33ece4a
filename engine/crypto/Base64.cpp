/*
 * Converts between bytes and padded Base64 with OpenSSL's block routines, which turn groups of
 * three bytes into four characters and back. Decode checks the form before the conversion and
 * trims the padding's bytes after it.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <vector>

namespace eng {

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    // Four characters for each started group of three bytes, so 4 bytes need 8. The closing NUL
    // that EVP_EncodeBlock adds falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // EVP_DecodeBlock tolerates stray characters and ignores the padding, so the form is checked here first.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '+' || c == '/';
        if (c == '=') {
            // Padding may fill only the last two places; once it starts, an alphabet character is
            // refused too, so "AB=C" fails.
            if (i + 2 < text.size()) {
                return std::nullopt;
            }
            ++padding;
        } else if (!alphabet || padding > 0) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::string();
    }
    std::string out(text.size() / 4 * 3, '\0');
    int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0 || static_cast<std::size_t>(written) < padding) {
        return std::nullopt;
    }
    // The count includes a zero byte for each "=": "QQ==" decodes to 3 bytes, and taking off 2
    // leaves "A".
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

}  // namespace eng
