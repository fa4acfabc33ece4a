#include "client/data/NSecurityData.h"

#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes256.h"

#include <fstream>
#include <sstream>

std::optional<NSecurityData> NSecurityData::LoadFile(std::string_view path) {
    std::ifstream file{std::string(path), std::ios::binary};
    if (!file) {
        eng::Log::Error("security data not found: {}", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    NSecurityData data;
    // The decode message could quote the file's content, so only the path is reported.
    if (!eng::JsonCodec::Decode(text.str(), data)) {
        eng::Log::Error("security data unreadable: {}", path);
        return std::nullopt;
    }
    if (data.key.size() != eng::Aes256::kKeySize || data.iv.size() != eng::Aes256::kIvSize) {
        eng::Log::Error("security data has a key or IV of the wrong length: {}", path);
        return std::nullopt;
    }
    return data;
}
