#pragma once

#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "engine/codec/Record.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// What the stand-in's tests read of a plain (not enciphered) answer: its result code, and a login's session
// key (empty when the answer does not read).
inline WebResultCode CodeOf(const std::string& answer) {
    ResponsePacketHeader header;
    EXPECT_TRUE(eng::JsonCodec::Decode(answer, header)) << answer;
    return header.ret_code;
}

inline std::string SessionOf(const std::string& login) {
    struct Login {
        std::string session_key;
        ENG_RECORD(Login, ENG_FIELD(session_key))
    } record;
    return eng::JsonCodec::Decode(login, record) ? record.session_key : std::string();
}

}  // namespace testsupport
