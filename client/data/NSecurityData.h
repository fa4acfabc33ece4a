#pragma once

#include "engine/codec/Record.h"

#include <optional>
#include <string>
#include <string_view>

// The deployment's security data: the key and initialisation vector of the game API's body cipher, and the
// resource paths of the two files whose digests protect them in the table's snapshot. It comes from the
// deployment's security table (or, for the test server and tests, the security data file), never from code,
// and neither key nor IV is ever written to the log.
struct NSecurityData {
    std::string key;
    std::string iv;
    std::string key_file;
    std::string iv_file;
    ENG_RECORD(NSecurityData, ENG_FIELD(key), ENG_FIELD(iv), ENG_FIELD(key_file), ENG_FIELD(iv_file))

    // Reads the JSON file {"key": "...", "iv": "..."}; nothing (with an error that names only the path) when
    // the file is missing or unreadable, or the key is not 32 bytes or the IV not 16.
    static std::optional<NSecurityData> LoadFile(std::string_view path);
};
