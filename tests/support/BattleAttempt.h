#pragma once

#include "client/data/NStageData.h"
#include "client/model/battle/NStageInstance.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace testsupport {

// Makes the row the attempt being played, making the stage-attempt model when there is none: the battle
// reads its mode and stage figures from it.
inline NStageInstance& SetTriedStage(const NStageData& row) {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage) {
        stage = eng::SceneObject::Create("StageInstance")->AddComponent<NStageInstance>();
    }
    stage->TryGameData().SetTryStageData(std::make_shared<const NStageData>(row));
    return *stage;
}

// The same with only the mode changed on the row being tried (a fresh row when none is).
inline NStageInstance& SetTriedMode(NGameMode mode) {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const NStageData* tried = stage ? stage->TryGameData().TryStageData().get() : nullptr;
    NStageData row = tried ? *tried : NStageData();
    row.m_GameMode = mode;
    return SetTriedStage(row);
}

}  // namespace testsupport
