#pragma once

#include <optional>
#include <string>
#include <string_view>

// The body cipher of the game API: AES-256-CBC with PKCS#7 padding over the UTF-8 text, carried as Base64.
// Every failure gives nothing, so a caller can never post or read an empty body by mistake.
struct AES256Cipher {
    static std::optional<std::string> AES_encrypt(std::string_view Input, std::string_view key,
                                                  std::string_view iv);
    static std::optional<std::string> AES_decrypt(std::string_view Input, std::string_view key,
                                                  std::string_view iv);
    // With the data manager's security record; nothing when there is no data manager or no record.
    static std::optional<std::string> AES_encrypt(std::string_view Input);
    static std::optional<std::string> AES_decrypt(std::string_view Input);
};
