#pragma once

#include "client/model/NUserInstance.h"

// The debug screens and overlays show themselves only to a developer account (the server-given account type),
// never to a player, even in a build that carries them.
struct NDebugGate {
    static bool Open() { return NUserInstance::IsCommander(); }
};
