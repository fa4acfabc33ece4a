#pragma once

#include <string>

namespace testing_chatserver {

// The logon values the stand-in chat servers expect. They are test values, kept here and given to the client
// of a local run through its protected settings; a real client is installed with its own.
struct ChatLogonSecrets {
    std::string password;
    std::string key;
    std::string iv;

    static ChatLogonSecrets Test() {
        return {"standin-chat-logon-password-000000037", "standin-chat-logon-key-000000032",
                "standin-iv-00016"};
    }
};

}  // namespace testing_chatserver
