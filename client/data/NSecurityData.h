#pragma once

#include "engine/codec/Record.h"

#include <optional>
#include <string>
#include <string_view>

// The deployment's security data: the key and initialisation vector of the game API's body cipher. It comes
// from the deployment's security data file, never from code, and is never written to the log.
struct NSecurityData {
    std::string key;
    std::string iv;
    ENG_RECORD(NSecurityData, ENG_FIELD(key), ENG_FIELD(iv))

    // Reads the JSON file {"key": "...", "iv": "..."}; nothing (with an error that names only the path) when
    // the file is missing or unreadable, or the key is not 32 bytes or the IV not 16.
    static std::optional<NSecurityData> LoadFile(std::string_view path);
};
