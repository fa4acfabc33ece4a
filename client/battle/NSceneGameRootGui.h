#pragma once

#include "client/battle/NPlayerStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <vector>

namespace eng {
class SceneObject;
}
class NDeckInfoGui;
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

    // The deck cards, one per deck slot 1 to 5 in order.
    std::vector<eng::Ref<NDeckInfoGui>> m_DeckInfoGuiList;
    // Hides every deck card, then shows the card of each slot that holds a unit of the player's side which
    // is not summoned.
    void InitDeckInfoGuiAllPlayer();
};

ENG_OPERATIONS(NSceneGameRootGui)
