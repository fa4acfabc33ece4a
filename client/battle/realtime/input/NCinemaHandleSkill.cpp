// The skill a unit's cinematic plays, as the AI reads it.
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "engine/cinema/CutScene.h"

// Goes through the main cinematic, so the answer changes as soon as StopCine or Update removes the
// front entry.
int NCinemaHandle::GetCineSkillIndex() const {
    const eng::CutScene* main = GetMainCutScene();
    return main ? main->SkillIndex() : 0;
}

std::shared_ptr<const NSkillData> NCinemaHandle::GetCineSkillData() const {
    const eng::CutScene* main = GetMainCutScene();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Null without a main cinematic or before the data manager exists, so callers must check the
    // row before reading it.
    return main && data ? data->FindSkillData(main->SkillIndex()) : nullptr;
}

eng::Vector3 NCinemaHandle::GetTarget() const {
    const eng::CutScene* main = GetMainCutScene();
    return main ? main->UserDataVec1() : eng::Vector3{0.0f};
}
