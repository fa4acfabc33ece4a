#pragma once

#include "client/base/NSceneStage.h"

#include <string_view>

// What a scene change does with a stage.
enum class NSceneStageAction : std::uint8_t {
    None,            // nothing at all
    Scene,           // loads the row's scene path
    Lobby,           // enters the lobby variant chosen at run time
    NotExist,        // no scene of its own: logged, then the lobby
    EnterByLoading,  // entered only through its loading scene: logged, nothing loaded
};

// One row of the stage table: the action, the scene path (or the log text of an EnterByLoading row) and
// whether the scene always loads synchronously (the loading scenes).
struct NSceneStageRow {
    NSceneStage stage;
    NSceneStageAction action;
    std::string_view path;
    bool synchronous;

    // The row of a stage; a value outside the table reads as a NotExist row.
    static const NSceneStageRow& Of(NSceneStage stage);
};
