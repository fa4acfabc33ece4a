#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// AES-256 in CBC mode with PKCS#7 padding. Keys are 32 bytes and initialisation vectors 16 bytes; any other
// length is refused. Every failure (bad length, bad Base64, bad padding) gives an empty result, never a
// throw.
struct Aes256 {
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;
    static constexpr std::size_t kBlockSize = 16;

    // Raw bytes in and out.
    static std::optional<std::string> EncryptBytes(std::string_view plain, std::string_view key,
                                                   std::string_view iv);
    static std::optional<std::string> DecryptBytes(std::string_view cipher, std::string_view key,
                                                   std::string_view iv);

    // The text forms of the body cipher: UTF-8 text in, Base64 of the cipher bytes out; and back, with the
    // deciphered bytes read as UTF-8 (invalid sequences become U+FFFD) and every NUL character removed.
    static std::optional<std::string> EncryptText(std::string_view text, std::string_view key,
                                                  std::string_view iv);
    static std::optional<std::string> DecryptText(std::string_view base64, std::string_view key,
                                                  std::string_view iv);
};

}  // namespace eng
