#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "client/model/NAdvStageDepth.h"
#include "engine/core/Component.h"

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

private:
    std::set<std::tuple<int, NLevelOfDifficulty, NAdvStageDepth>> m_ClearChapters;
};

ENG_OPERATIONS(NUserInstance)
