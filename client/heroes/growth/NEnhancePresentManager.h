#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

#include <optional>
#include <vector>

namespace eng {
class CutScene;
}
class NPlayer;

// The manager of the enhance present scene, which presents an enhance after the fact: the enhanced hero and
// the consumed heroes stand as figures, each material plays its effect and the hero answers it. It reads
// what the enhance screen leaves behind: the selected hero, the chosen materials and the enhance points
// before the enhance. No screen changes to this stage yet; the root screen drives the presentation.
class NEnhancePresentManager : public NManagerBase {
    ENG_CLASS(NEnhancePresentManager, NManagerBase)
public:
    static inline eng::Ref<NEnhancePresentManager> sm_Instance;
    // The sample bundle's scene (NEnhancePresentScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneEnhancePresent";
    static void RegisterScene();

    // Scene settings: the hero's figure, one figure per material that can be chosen, the effects played on a
    // material figure and on the hero's figure for every material, and the scene's cut-scenes.
    eng::Ref<NPlayer> m_MainPlayer;
    std::vector<eng::Ref<NPlayer>> m_MatPlayers;
    std::optional<NObjectTemplate> m_DirectMat;
    std::optional<NObjectTemplate> m_DirectOwner;
    std::vector<eng::Ref<eng::CutScene>> m_CutScenes;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Plays that cut-scene of the scene, when it has one there.
    void PlayCinema(int index);
    // The hero's figure and one figure per chosen material, standing idle at full life and mana; false when
    // the scene has no material figures.
    bool BuildPlayers();
    // The effects of the chosen material at the index: the material's own, its flash and fade, then the
    // hero's answer, waited for.
    eng::Task SetNextEffect(int index);
    // Every chosen material out of the hero collection.
    void Process_RemoveMatCard();
    // The way out, for the result dialog's button: back to the stage before, unless a fade runs.
    void ChangeToPreStage();
};

ENG_OPERATIONS(NEnhancePresentManager, ENG_OP(ChangeToPreStage), ENG_OP(Process_RemoveMatCard))
