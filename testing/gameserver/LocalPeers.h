#pragma once

#include "testing/chatserver/ChatServer.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/ResourceHost.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The stand-ins of a whole run on loopback: the game server, which is also the service-info host and names
// the resource host in its answer, and the resource host serving the packed sample bundles. The client's
// service-host list for the test servers names the game server.
class LocalPeers {
public:
    LocalPeers() = default;
    // The local store kit stops telling this run's desktop partner.
    ~LocalPeers();
    LocalPeers(const LocalPeers&) = delete;
    LocalPeers& operator=(const LocalPeers&) = delete;
    // The security data, the packed bundles and the new players' wealth, heroes, items and the tutorials a
    // player past them holds (GameServer/StartWealth.json, StartHeroes.json, StartItems.json,
    // StartTutorials.json) come from the
    // sample folder; the accounts live in the database accountFile when it is given. False, with the reason in Error(), when anything is
    // missing or a server does not start.
    bool Start(const std::string& samples, const std::string& accountFile = {});
    // Before Start: the game server's loopback port (0, the default: a free one).
    void SetPort(int port) { m_Port = port; }
    // Before Start: whether the client of this process gets the stand-ins' test values (GiveClientTestValues)
    // and its local desktop store the run's partner (on by default: the client runs beside the stand-ins; a
    // stand-in program alone keeps out of the user's settings).
    void SetGiveClientChatLogon(bool give) { m_GiveClientChatLogon = give; }
    // What a client needs of the stand-ins, into this process's settings: the chat servers' test logon
    // values (protected settings) and the phone store's test signing key, which every stand-in shares with
    // the local store kit. A client beside the stand-ins gets them at Start; a client of a stand-in program
    // on this machine (nclient --server on loopback) takes them itself, so that both meet the same peers.
    static void GiveClientTestValues();
    // Before Start: what every new account takes over the sample start values.
    void SetStartAccount(StartAccount start) { m_StartAccount = std::move(start); }
    // Before Start: new accounts begin with the sample tutorials cleared (GameServer/StartTutorials.json),
    // for runs about something else; by default they have cleared none.
    void SetSkipTutorials(bool skip) { m_SkipTutorials = skip; }

    GameServer& Server() { return *m_Server; }
    // The chat servers: community 127.0.0.1 and 127.0.0.2, guild 127.0.0.3, on one port.
    testing_chatserver::ChatServer& Chat() { return *m_Chat; }
    testing_host::ResourceHost& Host() { return *m_Host; }
    const std::string& Error() const { return m_Error; }

private:
    bool StartChat(const std::string& samples);
    std::unique_ptr<GameServer> m_Server;
    std::unique_ptr<testing_host::ResourceHost> m_Host;
    std::unique_ptr<testing_chatserver::ChatServer> m_Chat;
    std::string m_Error;
    int m_Port = 0;
    bool m_GiveClientChatLogon = true;
    bool m_TellsStoreKit = false;
    bool m_SkipTutorials = false;
    std::optional<StartAccount> m_StartAccount;
    // The forbidden words both servers judge by.
    std::vector<std::string> m_Slang;
};

}  // namespace testing_gameserver
