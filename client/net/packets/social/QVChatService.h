#pragma once

#include "client/net/packets/social/ChatResultCode.h"
#include "engine/rpc/RpcMessage.h"

#include <cstdint>
#include <string>

namespace QVChatService {

// The chat protocol's own argument type on the wire: a result code as a 32-bit signed number.
class QVChatMarshaler {
public:
    static void Write(eng::RpcMessage& message, ChatResultCode code) {
        message.Write(static_cast<std::int32_t>(code));
    }
    // False, with the code untouched, when fewer than four bytes remain: a cut message must never read as OK.
    static bool Read(eng::RpcMessage& message, ChatResultCode& code) {
        std::int32_t value = 0;
        if (!message.Read(value)) {
            return false;
        }
        code = static_cast<ChatResultCode>(value);
        return true;
    }
};

}  // namespace QVChatService

namespace ChatRmi {

// Argument folds shared by the two families' proxies and stubs.
template <typename T>
void WriteArg(eng::RpcMessage& message, const T& value) {
    if constexpr (std::is_same_v<T, ChatResultCode>) {
        QVChatService::QVChatMarshaler::Write(message, value);
    } else {
        message.Write(value);
    }
}

template <typename T>
bool ReadArg(eng::RpcMessage& message, T& value) {
    if constexpr (std::is_same_v<T, ChatResultCode>) {
        return QVChatService::QVChatMarshaler::Read(message, value);
    } else {
        return message.Read(value);
    }
}

template <typename... A>
void WriteArgs(eng::RpcMessage& message, const A&... args) {
    (WriteArg(message, args), ...);
}

template <typename... A>
bool ReadArgs(eng::RpcMessage& message, A&... args) {
    return (ReadArg(message, args) && ...);
}

}  // namespace ChatRmi
