#pragma once

#include "client/data/NSecurityData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_gameserver {

// What the stand-in does with one packet instead of answering normally.
enum class Fault { None, NoAnswer, Delay, ErrorStatus, CloseConnection, Garbage, EmptyBody, WrongKey };

// The stand-in game server on loopback: it reads enciphered request bodies posted to "/api/<packet>" and
// answers in the "Data" envelope, from a scripted reply per packet or, unscripted, {"ret_code":0} with the
// request's members echoed back under "echo". Every deciphered request is kept for the test to read.
class GameServer {
public:
    explicit GameServer(NSecurityData security);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on a free loopback port; false when it cannot.
    bool Start();
    void Stop();
    // "http://127.0.0.1:<port>/api/"
    std::string BaseUrl() const;

    // The plain JSON answered to the packet (enciphered on the way out).
    void SetReply(const std::string& packet, std::string json);
    void SetFault(const std::string& packet, Fault fault, int delayMs = 0);

    struct Received {
        std::string packet;
        std::string body;  // as posted
        std::string json;  // deciphered; empty when it could not be
        std::string contentType;
        std::string contentLength;
    };
    std::vector<Received> Requests() const;
    std::size_t PostCount(const std::string& packet) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace testing_gameserver
