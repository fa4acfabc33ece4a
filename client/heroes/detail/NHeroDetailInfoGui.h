#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;
class NPlayer;
namespace eng {
class GuiLabel;
}  // namespace eng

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

public:
    // Needed by the hero screen root and its troop-in markers: the pane's troop-in button, its content
    // shown or hidden under the item frame, and its lock mark.
    eng::Ref<eng::SceneObject> m_DetailInfoContent;
    eng::Ref<eng::GuiLabel> m_TxLock;
    // Puts the shown hero into the troop through the deck panel's markers, when the hero may join one.
    void OnClick_TroopIn();
    // Shows or hides the pane's content; shown again, it is redrawn.
    void SetActiveDetailInfo(bool active);
    bool DetailInfoActive() const { return m_DetailInfoActive; }
    // Reads the hero's lock state from the collection again.
    void UpdateCardLock();

private:
    bool m_DetailInfoActive = true;
};

ENG_OPERATIONS(NHeroDetailInfoGui, ENG_OP(OnClick_TroopIn))
