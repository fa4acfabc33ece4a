#pragma once

#include "client/heroes/NHeroManager.h"

// The troop screen's hero manager: the hero screen whose root can show one hero in detail.
class NRtHeroManager : public NHeroManager {
    ENG_CLASS(NRtHeroManager, NHeroManager)
public:
    static inline eng::Ref<NRtHeroManager> sm_RtInstance;

    void Awake() override;
    void OnDestroy() override;

    // The screen's root shows one hero in its detail view.
    bool IsDetailMode() const { return m_DetailMode; }
    void SetDetailMode(bool detail) { m_DetailMode = detail; }

private:
    bool m_DetailMode = false;
};

ENG_OPERATIONS(NRtHeroManager)
