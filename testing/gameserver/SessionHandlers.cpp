#include "testing/gameserver/SessionHandlers.h"

#include "client/net/session/WebPacketEcho.h"
#include "client/net/session/WebPacketHeartBeat.h"
#include "testing/gameserver/HandlerSupport.h"

namespace testing_gameserver {

namespace {

using Account = AccountStore::Account;

std::string HeartBeat(AccountStore& store, Account&, const std::string&) {
    WebPacket::HeartBeatRecords::Response reply;
    reply.server_time = store.ServerNow();
    return handler::Answer(reply);
}

std::string Echo(AccountStore&, Account&, const std::string& json) {
    WebPacket::EchoRecords::Request request;
    if (!handler::Read(json, request)) {
        return handler::Code(WebResultCode::ERROR_WRONG_COMMAND);
    }
    WebPacket::EchoRecords::Response reply;
    reply.res = request.req;
    return handler::Answer(reply);
}

std::string Done(AccountStore&, Account&, const std::string&) {
    return handler::Code(WebResultCode::OK);
}

// The logout ends the session: its key is forgotten by the account, and a later request that still carries
// it is told the session expired (the client's way back to the title).
std::string Logout(AccountStore& store, Account& account, const std::string&) {
    store.Run().EndSession(account.userNo, account.sessionKey);
    account.sessionKey.clear();
    return handler::Code(WebResultCode::OK);
}

}  // namespace

const std::map<std::string, SessionHandlers::Handler>& SessionHandlers::Table() {
    static const std::map<std::string, Handler> table = {
        {"HeartBeat", HeartBeat}, {"Pause", Done}, {"Logout", Logout}, {"Echo", Echo}};
    return table;
}

std::optional<std::string> SessionHandlers::Answer(AccountStore& store, const std::string& packet,
                                                   const std::string& requestJson) {
    return handler::AnswerSignedIn(Table(), store, packet, requestJson);
}

}  // namespace testing_gameserver
