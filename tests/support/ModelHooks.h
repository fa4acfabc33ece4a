#pragma once

#include "client/content/NContentHooks.h"
#include "engine/core/Hooks.h"

namespace testsupport {

// For a fixture that drives the account and its stores without the whole content: the model asks the rooms
// above it (the battle's troop power, the hero screen) and tells them (the invasion screen, the lobby's
// marks) through its queries and hooks, each handler once, whatever an earlier test of the program left.
inline void InstallModelHooks() {
    eng::HookList::ClearAll();
    NContentHooks::InstallModel();
}

}  // namespace testsupport
