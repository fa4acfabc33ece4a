/*
 * Encrypts and decrypts text through the engine's AES-256 code, with either a key and iv from the
 * caller or the pair in the data manager's security record. The overloads that take text alone
 * fetch that record and pass its key and iv to the three-argument ones, so both routes end in the
 * same engine calls.
 */
#include "client/data/AES256Cipher.h"

#include "client/data/NDataManager.h"
#include "engine/crypto/Aes256.h"

namespace {

// Looked up on each call and not cached here, so a call made after the data manager appears can
// succeed where an earlier one gave nothing.
const NSecurityData* Security() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->SecurityData() : nullptr;
}

}  // namespace

std::optional<std::string> AES256Cipher::AES_encrypt(std::string_view Input, std::string_view key,
                                                     std::string_view iv) {
    return eng::Aes256::EncryptText(Input, key, iv);
}

std::optional<std::string> AES256Cipher::AES_decrypt(std::string_view Input, std::string_view key,
                                                     std::string_view iv) {
    return eng::Aes256::DecryptText(Input, key, iv);
}

std::optional<std::string> AES256Cipher::AES_encrypt(std::string_view Input) {
    const NSecurityData* security = Security();
    if (!security) {
        return std::nullopt;
    }
    return AES_encrypt(Input, security->key, security->iv);
}

std::optional<std::string> AES256Cipher::AES_decrypt(std::string_view Input) {
    const NSecurityData* security = Security();
    if (!security) {
        return std::nullopt;
    }
    return AES_decrypt(Input, security->key, security->iv);
}
