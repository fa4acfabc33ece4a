#pragma once

#include "client/net/WebResultCode.h"

#include <functional>
#include <map>

// Turns a reply's result code into its reaction, before the request family's own handlers run.
class WebResultCodeHandler {
public:
    // Runs the code's own callback when it has one, otherwise (for a code other than OK) closes the no-touch
    // box and shows the session's reaction. Returns the code.
    static WebResultCode Execute(WebResultCode resultCode);
    // The message "{name's text}\r\n({code})" handed to the session's reaction table; nothing for OK.
    static void OnNotify_SendPacketError(WebResultCode resultCode);

private:
    static const std::map<WebResultCode, std::function<void()>>& LookupTable();
};
