#pragma once

#include "client/gui/NManagerBase.h"

// The arena scene's manager: the arena's screens exist, its battle does not; it records the arena stage and
// leads back or on to the arena deck scene.
class NArenaManager : public NManagerBase {
    ENG_CLASS(NArenaManager, NManagerBase)
public:
    static inline eng::Ref<NArenaManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/arena/sceneArena";
    static constexpr const char* kMainGuiPath = "bundle/gui/arena/NSceneArenaRootGui.prefab";
    // The arena, arena deck, dual, dual pick and multi scenes with their root screens.
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetMainGui() override { NManagerBase::SetMainGui(); }

    void ChangeToPreStage();
    void ChangeToArenaDeck();
    // Also the arena deck scene; nothing calls it.
    void ChangeToRoadTrialDeck() { ChangeToArenaDeck(); }
};

ENG_OPERATIONS(NArenaManager, ENG_OP(ChangeToPreStage), ENG_OP(ChangeToArenaDeck))
