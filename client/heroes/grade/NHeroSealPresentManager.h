#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

#include <string>

class NPlayer;

// The seal presentation scene's manager: the sealed hero's model and the seal effect at its feet. No request
// carries a seal (the detail's seal button says so), so the scene's result waits for a caller.
class NHeroSealPresentManager : public NManagerBase {
    ENG_CLASS(NHeroSealPresentManager, NManagerBase)
public:
    static inline eng::Ref<NHeroSealPresentManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHeroSealPresent";
    // Whether a request carries a seal; the seal buttons tell the player it is not there yet.
    static constexpr bool kSealAvailable = false;

    eng::Ref<NPlayer> m_Player;
    std::string m_SealPreFabEffPath;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The model built from the session's selected hero, standing.
    void UpdatePlayerList();
    eng::Task SealPresentBegin();
    // Hides the model once the result shows.
    void SealPresentEnd();
    void ChangeToHero() override;

    static void RegisterScene();
};

ENG_OPERATIONS(NHeroSealPresentManager, ENG_OP(SealPresentEnd), ENG_OP(ChangeToHero))
