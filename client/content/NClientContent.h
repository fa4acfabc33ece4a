#pragma once

#include "client/base/NClientPaths.h"

// The client's built-in scenes and object templates, registered by code (the client is a static library,
// so nothing registers itself), and the hooks by which the feature rooms hear the lower ones. The program
// and the tests call Register once after an engine reset.
struct NClientContent : NClientPaths {
    static void Register();
};
