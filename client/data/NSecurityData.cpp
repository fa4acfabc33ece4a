/*
 * Reads the key and IV from a JSON file in three steps, read, decode and length check, and returns
 * them only when all three succeed.
 */
#include "client/data/NSecurityData.h"

#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes256.h"
#include "engine/platform/Files.h"

std::optional<NSecurityData> NSecurityData::LoadFile(std::string_view path) {
    std::optional<std::string> text = eng::Files::ReadAll(std::string(path));
    if (!text) {
        eng::Log::Error("security data not found: {}", path);
        return std::nullopt;
    }
    NSecurityData data;
    // The decode message could quote the file's content, so only the path is reported.
    if (!eng::JsonCodec::Decode(*text, data)) {
        eng::Log::Error("security data unreadable: {}", path);
        return std::nullopt;
    }
    // The lengths are counted in bytes of the decoded strings, so a 32-byte key written as 64 hex
    // digits is refused.
    if (data.key.size() != eng::Aes256::kKeySize || data.iv.size() != eng::Aes256::kIvSize) {
        eng::Log::Error("security data has a key or IV of the wrong length: {}", path);
        return std::nullopt;
    }
    return data;
}
