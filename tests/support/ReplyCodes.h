#pragma once

#include "client/net/session/NetProxyBase.h"
#include "client/wire/WebResultCode.h"

#include <string>
#include <vector>

namespace testsupport {

// The result code of every reply read while it lives, in order.
class ReplyCodes {
public:
    ReplyCodes() {
        NetProxyBase::sm_OnReply = [this](const NetProxyBase::ReplyNote& note) {
            if (note.read) {
                m_Codes.push_back(note.code);
            }
        };
    }
    ~ReplyCodes() { NetProxyBase::sm_OnReply = nullptr; }
    ReplyCodes(const ReplyCodes&) = delete;
    ReplyCodes& operator=(const ReplyCodes&) = delete;

    const std::vector<WebResultCode>& Codes() const { return m_Codes; }

private:
    std::vector<WebResultCode> m_Codes;
};

}  // namespace testsupport
