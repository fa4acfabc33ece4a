#pragma once

#include "client/app/NManagerBase.h"

#include <memory>

class NCardInstance;

// The hero-item scene's manager: the hero whose equipment is shown (the session's selected hero).
class NHeroItemManager : public NManagerBase {
    ENG_CLASS(NHeroItemManager, NManagerBase)
public:
    static inline eng::Ref<NHeroItemManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    void ChangeToItemEnhance();
    // Reloads the shown hero from the collection; none when the selection names no held hero.
    void UpdatePlayer();
    const std::shared_ptr<NCardInstance>& ShownHero() const { return m_ShownHero; }
    int PlayerUpdates() const { return m_PlayerUpdates; }

private:
    std::shared_ptr<NCardInstance> m_ShownHero;
    int m_PlayerUpdates = 0;
};

ENG_OPERATIONS(NHeroItemManager, ENG_OP(ChangeToItemEnhance), ENG_OP(UpdatePlayer))
