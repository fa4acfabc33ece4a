#pragma once

#include "client/gui/NManagerBase.h"

#include <memory>

class NCardInstance;
class NPlayer;

// The hero-item scene's manager: the hero whose equipment is shown (the session's selected hero).
class NHeroItemManager : public NManagerBase {
    ENG_CLASS(NHeroItemManager, NManagerBase)
public:
    static inline eng::Ref<NHeroItemManager> sm_Instance;
    // The hero model placed in the scene; it may be absent, and it is only read here.
    eng::Ref<NPlayer> m_HeroItemPlayer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back to the stage the scene was entered from (nothing while the screen fades).
    void ChangeToPreSceneStage();
    void ChangeToItemCombine();
    void ChangeToItemEnhance();
    void ChangeToDevilCrystalEnhance();
    // Reloads the shown hero from the collection; when the selection names no held hero there is none, and
    // the player is told.
    void UpdatePlayer();
    const std::shared_ptr<NCardInstance>& ShownHero() const { return m_ShownHero; }
    int PlayerUpdates() const { return m_PlayerUpdates; }

private:
    std::shared_ptr<NCardInstance> m_ShownHero;
    int m_PlayerUpdates = 0;
};

ENG_OPERATIONS(NHeroItemManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToItemCombine),
               ENG_OP(ChangeToItemEnhance), ENG_OP(ChangeToDevilCrystalEnhance), ENG_OP(UpdatePlayer))
