#pragma once

#include "client/content/NContentHooks.h"
#include "engine/core/Hooks.h"

namespace testsupport {

// For a fixture that drives the battle without the whole content: the battle asks and tells the rooms above
// it (the tutorial, the modes' panels, the hero scene, the deck ability dialog, the console) through its
// hooks, each handler once.
inline void InstallBattleHooks() {
    eng::HookList::ClearAll();
    NContentHooks::InstallBattle();
}

}  // namespace testsupport
