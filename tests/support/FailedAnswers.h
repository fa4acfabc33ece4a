#pragma once

#include "testing/gameserver/GameServer.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// One way the stand-in's answer to a packet fails, as the request families must survive it.
struct FailedAnswer {
    const char* name;
    std::function<void(testing_gameserver::GameServer&, const char* packet)> arrange;
};

// The three standard failures: refused with that reply (a non-OK ret_code beside values that must not be
// applied), an answer without ret_code, and a lost answer.
inline std::vector<FailedAnswer> FailedAnswers(std::string refusal) {
    using testing_gameserver::Fault;
    using testing_gameserver::GameServer;
    return {
        {"refused", [refusal](GameServer& server, const char* packet) { server.SetReply(packet, refusal); }},
        {"no ret_code",
         [](GameServer& server, const char* packet) { server.SetFault(packet, Fault::NoResultCode); }},
        {"lost", [](GameServer& server, const char* packet) { server.SetFault(packet, Fault::ErrorStatus); }},
    };
}

}  // namespace testsupport
