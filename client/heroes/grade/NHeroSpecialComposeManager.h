#pragma once

#include "client/app/NManagerBase.h"
#include "engine/core/Task.h"

namespace eng {
class CutScene;
}
class NPlayer;

// The special compose stage's scene manager: it asks for the item list when the stage opens without one,
// and plays the presentation of an accepted special combination. The result dialog comes with the
// special compose screen's own work.
class NHeroSpecialComposeManager : public NManagerBase {
    ENG_CLASS(NHeroSpecialComposeManager, NManagerBase)
public:
    static inline eng::Ref<NHeroSpecialComposeManager> sm_Instance;

    // Scene setting: the presentation.
    eng::Ref<eng::CutScene> m_DirectionCutScene;
    // The unit of the chosen recipe's hero, whose stats the skill list dialog reads.
    eng::Ref<NPlayer> m_SelectCharacter;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the presentation as a task of this manager.
    void StartDirection();

private:
    // The stage presents while the cut-scene plays; then the recipe list and the button follow the spent
    // materials.
    eng::Task DirectionCo();
};

ENG_OPERATIONS(NHeroSpecialComposeManager, ENG_OP(StartDirection))
