#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;
class NPlayer;

// The hero detail pane: one hero with the stats of the unit built for it.
class NHeroDetailInfoGui : public NGuiBase {
    ENG_CLASS(NHeroDetailInfoGui, NGuiBase)
public:
    static inline eng::Ref<NHeroDetailInfoGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows the hero; the unit (none without a detail model) gives the stats.
    void Init(std::shared_ptr<NCardInstance> hero, NPlayer* model);
    // Rebuilds the unit's stats from its hero and redraws them.
    void UpdateDetailAbility();
    // The open pane, if any, shows the hero on the deck scene's detail figure rebuilt for it.
    static void ShowOnDetailFigure(const std::shared_ptr<NCardInstance>& hero);

    const std::shared_ptr<NCardInstance>& Hero() const { return m_Hero; }
    NPlayer* Model() const { return m_Model.Get(); }
    int AbilityRedraws() const { return m_AbilityRedraws; }

private:
    std::shared_ptr<NCardInstance> m_Hero;
    eng::Ref<NPlayer> m_Model;
    int m_AbilityRedraws = 0;
};

ENG_OPERATIONS(NHeroDetailInfoGui)
