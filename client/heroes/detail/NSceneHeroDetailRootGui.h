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
namespace eng {
class GuiLabel;
class GuiTable;
}  // namespace eng

// The hero detail stage's root screen: the card, equipment, stats and skills of the hero and unit its
// manager hands over, and the way back.
class NSceneHeroDetailRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneHeroDetailRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneHeroDetailRootGui> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_UpdateCardInstInfo;
    eng::Ref<NUpdateAbilityInfo> m_UpdateAbilityInfo;
    eng::Ref<NItemInvenGui> m_ItemInvenGui;
    eng::Ref<NSkillInvenGui> m_SkillInvenGui;
    eng::Ref<eng::GuiTable> m_Table;
    eng::Ref<eng::GuiLabel> m_lbBack;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_PreStage();
    // The card and the equipment panel show the hero; nothing for none.
    void SetItemInvenCardInst(std::shared_ptr<NCardInstance> cardInst);
    // The stats and the skill panel show the unit; nothing for none.
    void SetSkillInvenPlayer(NPlayer* player);
    // Redraws the skill panel and the equipment panel for what they hold.
    void UpdateDetailPlayer();

private:
    NHeroDetailPanels::Panels DetailPanels() const;
};

ENG_OPERATIONS(NSceneHeroDetailRootGui, ENG_OP(OnClick_PreStage), ENG_OP(UpdateDetailPlayer))
