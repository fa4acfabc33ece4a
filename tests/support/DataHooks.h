#pragma once

#include "client/content/NContentHooks.h"
#include "engine/core/Hooks.h"

namespace testsupport {

// For a fixture that drives the tables without the whole content: the battle and the screens answer the
// tables' questions and hear their events through the tables' hooks, each handler once.
inline void InstallDataHooks() {
    eng::HookList::ClearAll();
    NContentHooks::InstallData();
}

}  // namespace testsupport
