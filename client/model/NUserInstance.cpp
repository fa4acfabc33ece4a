#include "client/model/NUserInstance.h"

void NUserInstance::Awake() {
    sm_Instance = eng::Ref<NUserInstance>(this);
}

void NUserInstance::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NUserInstance::IsClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty,
                                   NAdvStageDepth world) const {
    return m_ClearChapters.count({chapter, levelOfDifficulty, world}) > 0;
}

void NUserInstance::SetClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world) {
    m_ClearChapters.insert({chapter, levelOfDifficulty, world});
}

int NUserInstance::GetStageDepth(NStageDepth stageDepth) const {
    auto found = m_StageDepth.find(stageDepth);
    return found == m_StageDepth.end() ? 0 : found->second;
}

void NUserInstance::SetStageDepth(NStageDepth stageDepth, int depth) {
    m_StageDepth[stageDepth] = depth;
}

const WealthInfo* NUserInstance::GetWealthInfo(WealthType type) const {
    auto found = m_Wealth.find(type);
    return found != m_Wealth.end() ? &found->second : nullptr;
}
