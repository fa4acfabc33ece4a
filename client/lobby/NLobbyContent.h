#pragma once

#include <string>

// Registers the lobby's templates and scenes: the top menu, the quick menu, the lobby screens and the
// five lobby scenes.
struct NLobbyContent {
    static void Register();
    // "bundle/scene/inlobby/sceneLobbyLv{level}".
    static std::string LobbyScenePath(int level);
};
