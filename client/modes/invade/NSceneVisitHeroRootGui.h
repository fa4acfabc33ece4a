#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/heroes/detail/NHeroDetailPanels.h"

#include <memory>

class NCardInstance;
class NItemInvenGui;
class NPlayer;
class NSkillInvenGui;
class NUpdateAbilityInfo;
class NUpdateCardInstInfo;
class NVisitHeroDeckInvenGui;
namespace eng {
class GuiLabel;
class GuiTable;
}  // namespace eng

// The visit hero scene's root screen: a title naming a friend's or another player's heroes, the card,
// equipment, stats and skills of the hero its manager shows, the visited player's hero list, and the way
// back to the visited lobby.
class NSceneVisitHeroRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneVisitHeroRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneVisitHeroRootGui> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_UpdateCardInstInfo;
    eng::Ref<NUpdateAbilityInfo> m_UpdateAbilityInfo;
    eng::Ref<NItemInvenGui> m_ItemInvenGui;
    eng::Ref<NSkillInvenGui> m_SkillInvenGui;
    eng::Ref<eng::GuiTable> m_Table;
    eng::Ref<eng::GuiLabel> m_lbVisitFriend;
    eng::Ref<NVisitHeroDeckInvenGui> m_HeroList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_PreStage();
    // The card and the equipment panel show the hero; nothing for none.
    void SetItemInvenCardInst(std::shared_ptr<NCardInstance> cardInst);
    // The stats and the skill list show the unit; nothing for none.
    void SetSkillInvenPlayer(NPlayer* player);
    // A hero's details arrived: the skill list and the equipment panel redraw what they hold.
    void UpdateDetailPlayer();

private:
    NHeroDetailPanels::Panels DetailPanels() const;
};

ENG_OPERATIONS(NSceneVisitHeroRootGui, ENG_OP(OnClick_PreStage), ENG_OP(UpdateDetailPlayer))
