#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hooks.h"
#include "engine/core/Object.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene3d/LegacyEmitter.h"
#include "engine/scene3d/ParticleSystem.h"

#include <vector>

// Keeps an object's effects playing at their own pace while the game is slowed down or stopped: its
// particle systems are stepped by hand with a frame time that ignores the global time scale.
class NZeroTimeUpdater : public eng::Component {
    ENG_CLASS(NZeroTimeUpdater, eng::Component)
public:
    // The updater started: the effect scripts below it take their clock from it from now on.
    static inline eng::Hooks<NZeroTimeUpdater&> sm_OnZeroTimeStart;
    // The updater was cleared: the effect scripts it drove go back to the game clock.
    static inline eng::Hooks<NZeroTimeUpdater&> sm_OnZeroTimeClear;

    void OnEnable() override;
    void Update() override;

    void StartZeroTimeUpdater();
    void ClearZeroTimeUpdater();
    // Rewinds the clock of every effect script on the object and its active children.
    void ResetStartTime();
    // The object's updater (a new one when it has none), forced to run while the tactical mode is open, and
    // started: markers and effects that must move while the battle stands still.
    static NZeroTimeUpdater* StartForced(eng::SceneObject& obj);

    float LifeTime() const { return m_LifeTime; }
    void SetLifeTime(float seconds) { m_LifeTime = seconds; }
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }

    bool m_ZeroTimeActive = false;
    // Keeps the effects running while the tactical mode is open.
    bool m_ForceActive = false;
    float m_LifeTime = 0.0f;
    float m_TimeScale = 1.0f;
    std::vector<eng::Ref<eng::LegacyEmitter>> m_ParticleList;
    std::vector<eng::Ref<eng::ParticleSystem>> m_ParticleSystemList;
    std::vector<eng::Ref<eng::Animator>> m_AnimatorList;
    std::vector<eng::Ref<eng::Animation>> m_AnimationList;
    float m_ProcTime = 0.0f;
};

ENG_OPERATIONS(NZeroTimeUpdater)
