#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"
#include "engine/core/Task.h"

#include <cstdint>

namespace eng {
class CutScene;
}

// The successor stage: the successor points and level before the last step (the hero holds the new ones).
class NSuccessorManager : public NHeroDirectionManager {
    ENG_CLASS(NSuccessorManager, NHeroDirectionManager)
public:
    // A points step waits this long after its camera move before the first material.
    static constexpr float kPointPresentDelay = 0.8f;

    void Awake() override {
        NHeroDirectionManager::Awake();
        Claim(sm_Instance, this);
    }
    void OnDestroy() override {
        NHeroDirectionManager::OnDestroy();
        Release(sm_Instance, this);
    }
    // A level step plays the level-up cut-scene (the last level's own when the hero reached it) and starts
    // at once; a points step moves the camera and starts a moment later.
    void StartEnhancePresent(bool IsLevelUp);
    // Whether the hero may be added as successor material: not the hero being raised itself
    // ("SUCCESSOR_NEED_CONDITION"); the full list is the card's own refusal.
    virtual bool IsAddtiveMat(const std::shared_ptr<NCardInstance>& hero);

    // Scene settings: the cut-scenes of a level step.
    eng::Ref<eng::CutScene> m_LevelUpCutScene;
    eng::Ref<eng::CutScene> m_LevelMaxCutScene;
    bool m_IsLevelUp = false;
    static inline std::int32_t sm_LastSuccessorPoint = 0;
    static inline std::int32_t sm_LastSuccessorLevel = 0;
    static inline eng::Ref<NSuccessorManager> sm_Instance;

private:
    eng::Task StartEnhancePresentCo(float wait);
};

ENG_OPERATIONS(NSuccessorManager)
