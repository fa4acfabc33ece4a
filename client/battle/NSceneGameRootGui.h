#pragma once

#include "client/battle/NPlayerStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace eng {
class SceneObject;
}
class NPlayer;

// The battle's root screen. So far what the battle sides ask of it: whether the game GUI is shown, the
// skill buttons of a unit that falls or comes back, and the screen icon of a dropped item.
class NSceneGameRootGui : public eng::Component {
    ENG_CLASS(NSceneGameRootGui, eng::Component)
public:
    static inline eng::Ref<NSceneGameRootGui> sm_Instance;

    bool m_ShowGameGui = true;

    void Awake() override;
    void OnDestroy() override;

    bool ShowGameGui() const { return m_ShowGameGui; }
    // Greys or restores the skill buttons of the unit's deck card.
    virtual void EnableSkillGui(NPlayer* nPlayer, bool enableFalg);
    // Shows the drop on the battle screen after the wait; started on this screen.
    virtual eng::Task SpawnDropGuiCo(float waitTime, eng::SceneObject* spawnObj,
                                     NPlayerStateInfo::NDeathSpawnType deathSpawnType);

    // The deck information, tactical panel and gauge parts of the screen, shown or hidden (their group
    // objects follow when the screen has them).
    eng::Ref<eng::SceneObject> m_DeckInfoGroup;
    eng::Ref<eng::SceneObject> m_TacticalGroup;
    bool m_ShowDeckInfo = true;
    bool m_ShowTactical = true;
    bool m_ShowDeckGauge = true;
    void ShowDeckInfo(bool show);
    void ShowTactical(bool show);
    void ShowDeckGauge(bool show) { m_ShowDeckGauge = show; }
};

ENG_OPERATIONS(NSceneGameRootGui)
