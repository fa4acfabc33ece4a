#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "client/model/NAdvStageDepth.h"
#include "client/model/NStageDepth.h"
#include "engine/core/Component.h"

#include <map>
#include <set>
#include <tuple>

// The player-account model; absent before login.
class NUserInstance : public eng::Component {
    ENG_CLASS(NUserInstance, eng::Component)
public:
    static inline eng::Ref<NUserInstance> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    bool IsClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world) const;
    // Recorded from the campaign progress that the login reply carries.
    void SetClearChapter(int chapter, NLevelOfDifficulty levelOfDifficulty, NAdvStageDepth world);

    // The progress value of that kind; 0 for a kind the account does not hold.
    int GetStageDepth(NStageDepth stageDepth) const;
    void SetStageDepth(NStageDepth stageDepth, int depth);

    // The difficulty the player chose last (world save data).
    NLevelOfDifficulty LastLevelOfDifficulty() const { return m_LastLevelOfDifficulty; }
    void SetLastLevelOfDifficulty(NLevelOfDifficulty difficulty) { m_LastLevelOfDifficulty = difficulty; }

private:
    std::map<NStageDepth, int> m_StageDepth;
    NLevelOfDifficulty m_LastLevelOfDifficulty = NLevelOfDifficulty::Easy;
    std::set<std::tuple<int, NLevelOfDifficulty, NAdvStageDepth>> m_ClearChapters;
};

ENG_OPERATIONS(NUserInstance)
