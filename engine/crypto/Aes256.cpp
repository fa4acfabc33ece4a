/*
 * Encrypts and decrypts byte strings through OpenSSL's EVP interface, with a text layer on top
 * that carries the cipher bytes as Base64. Both directions go through Run, which checks the
 * lengths and owns a context for one call, so nothing is kept between calls. Text going out is
 * encrypted and then encoded; text coming in is decoded, decrypted and then repaired as UTF-8. An
 * empty optional from one step ends the chain and reaches the caller.
 */
#include "engine/crypto/Aes256.h"

#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <memory>

namespace eng {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<std::string> Run(bool encrypt, std::string_view input, std::string_view key,
                               std::string_view iv) {
    // OpenSSL receives the key and vector as bare pointers and reads the lengths the cipher
    // expects, so a short one would be read past its end.
    if (key.size() != Aes256::kKeySize || iv.size() != Aes256::kIvSize) {
        return std::nullopt;
    }
    // Padding adds at least one byte, so cipher text is a whole number of blocks and never empty:
    // 0 plain bytes give 16 and 16 give 32. Encryption takes empty input.
    if (!encrypt && (input.empty() || input.size() % Aes256::kBlockSize != 0)) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) {
        return std::nullopt;
    }
    auto keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    auto ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) !=
        1) {
        return std::nullopt;
    }
    // The spare block leaves room for the padding: 20 bytes grow to 32, within the 36 reserved.
    std::string out(input.size() + Aes256::kBlockSize, '\0');
    int written = 0;
    int last = 0;
    auto outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(context.get(), outBytes, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    // A wrong key shows up here as bad padding.
    if (EVP_CipherFinal_ex(context.get(), outBytes + written, &last) != 1) {
        return std::nullopt;
    }
    // The two calls count their output separately. Decrypting 32 bytes that hold 20 yields 16 from
    // the update, which keeps back the last block, and 4 from the final call.
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// Reads bytes as UTF-8 the way the peer's text decoder does: each invalid sequence becomes U+FFFD.
std::string CleanUtf8WithoutNul(std::string_view bytes) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            if (lead != 0) {
                out.push_back(static_cast<char>(lead));
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Leads C0, C1 and F5 upwards match no range and keep length 0, as does a continuation
        // byte with no lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a lower second byte would be an overlong form; after ED a higher one would
            // encode a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 has the same overlong limit, and F4 stops at 8F so that nothing passes U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Take the longest valid prefix; a broken sequence gives one replacement and resumes after the
        // prefix.
        std::size_t taken = 1;
        while (taken < length && i + taken < bytes.size()) {
            auto next = static_cast<unsigned char>(bytes[i + taken]);
            // Only the second byte has the narrowed range.
            unsigned char min = taken == 1 ? low : 0x80;
            unsigned char max = taken == 1 ? high : 0xBF;
            if (next < min || next > max) {
                break;
            }
            ++taken;
        }
        if (taken == length) {
            out.append(bytes.substr(i, length));
        } else {
            out += kReplacement;
        }
        // The byte that broke a sequence is not consumed but read again as a lead: E2 82 41 gives
        // one U+FFFD and then "A". At least one byte is taken, so the loop always advances.
        i += taken;
    }
    return out;
}

}  // namespace

std::optional<std::string> Aes256::EncryptBytes(std::string_view plain, std::string_view key,
                                                std::string_view iv) {
    return Run(true, plain, key, iv);
}

std::optional<std::string> Aes256::DecryptBytes(std::string_view cipher, std::string_view key,
                                                std::string_view iv) {
    return Run(false, cipher, key, iv);
}

std::optional<std::string> Aes256::EncryptText(std::string_view text, std::string_view key,
                                               std::string_view iv) {
    auto cipher = EncryptBytes(text, key, iv);
    if (!cipher) {
        return std::nullopt;
    }
    return Base64::Encode(*cipher);
}

std::optional<std::string> Aes256::DecryptText(std::string_view base64, std::string_view key,
                                               std::string_view iv) {
    auto cipher = Base64::Decode(base64);
    if (!cipher) {
        return std::nullopt;
    }
    auto plain = DecryptBytes(*cipher, key, iv);
    if (!plain) {
        return std::nullopt;
    }
    return CleanUtf8WithoutNul(*plain);
}

}  // namespace eng
