#pragma once

#include "client/wire/WebResultCode.h"
#include "engine/core/Hooks.h"

#include <functional>
#include <map>

// Turns a reply's result code into its reaction, before the request family's own handlers run.
class WebResultCodeHandler {
public:
    // A code other than OK first frees the start guard; then the code's own callback runs when it has one,
    // otherwise (for a code other than OK) the no-touch box closes and the session's reaction shows. Returns
    // the code.
    static WebResultCode Execute(WebResultCode resultCode);
    // Frees the open adventure start dialog's start button (through sm_OnRequestFailed). Every request that
    // ends without its answer (a refusal, a lost connection, a reply that does not read) calls it, so that no
    // failure leaves the button dead; the answer of a start that went through loads the battle instead.
    static void ReleaseStartGuard();
    // Where a code comes from: the server's answer, or the client's own for a reply it could not read (which
    // says nothing of the session, so the session key stays).
    enum class Origin { Server, UnreadableReply };
    // The message "{name's text}\r\n({code})" handed to the session's reaction table; nothing for OK.
    static void OnNotify_SendPacketError(WebResultCode resultCode, Origin origin = Origin::Server);

    // A request ended without its answer; run by ReleaseStartGuard.
    static inline eng::Hooks<> sm_OnRequestFailed;

private:
    static const std::map<WebResultCode, std::function<void()>>& LookupTable();
};
