#pragma once

#include "engine/codec/Record.h"

#include <string>

// The head of every request record: the session key when the record was made, and the client's code
// version so that the server can tell builds apart.
struct RequestPacketHeader {
    std::string session_key;
    std::string client_version;
    ENG_RECORD(RequestPacketHeader, ENG_FIELD(session_key), ENG_FIELD(client_version))
};
