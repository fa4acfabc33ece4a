#pragma once

#include <memory>
#include <optional>
#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NCardInstance;
class NHeroDeckInvenGui;
class NUpdateCardInstInfo;

// The compose stage's root screen: the owner and the material with their grades, names, levels and
// attributes, the price, the notice and the hero list that offers owners, then materials of the owner's
// grade.
class NSceneHeroComposeGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneHeroComposeGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneHeroComposeGui> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_selectCardInfo;
    std::shared_ptr<NCardInstance> m_OwnerCard;
    std::shared_ptr<NCardInstance> m_MatCard;
    eng::Ref<NHeroDeckInvenGui> m_HeroInven;
    eng::Ref<eng::GuiGrid> m_selectHeroGrade;
    eng::Ref<eng::GuiGrid> m_matHeroGrade;
    eng::Ref<eng::GuiLabel> m_lbComposeGold;
    eng::Ref<eng::GuiButton> m_btnCompose;
    eng::Ref<eng::GuiLabel> m_lbSelectName;
    eng::Ref<eng::GuiLabel> m_lbSelectLevel;
    eng::Ref<eng::GuiSprite> m_spSelectAtt;
    eng::Ref<eng::GuiLabel> m_lbMatName;
    eng::Ref<eng::GuiLabel> m_lbMatLevel;
    eng::Ref<eng::GuiSprite> m_spMatAtt;
    std::optional<NObjectTemplate> m_HeroDeckInvenGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenParent;
    eng::Ref<eng::GuiLabel> m_lbComposeNotice;
    // The list's widget the material was picked with, deselected when another is picked.
    eng::Ref<NUpdateCardInstInfo> m_MatListCard;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    // The hero list for owner choice (true) or material choice (false), refilled.
    void SetHeroInven(bool SetOwner);
    void SetOwnerCard(std::shared_ptr<NCardInstance> info);
    // True when the hero is the owner; the screen then returns to owner choice.
    bool IsOwnerCard(const std::shared_ptr<NCardInstance>& info);
    // The clicked widget after it toggled its mark: picks, replaces or drops the material.
    void SetMaterialCard(NUpdateCardInstInfo* info, bool select);
    bool IsSameMaterialCard(const NUpdateCardInstInfo* info) const;
    void ResetOwner();
    void HeroListReset();
    void UpdateMatHeroGrade(const std::shared_ptr<NCardInstance>& cardInst);
    void UpdateComposeBtn();
    void UpdateComposeNotice();
    void UpdateGui();
    void RefreshGui();

    // The attribute sprite's name for a hero row's attribute ("flag_fire").
    static std::string AttributeSprite(const NCardInstance& hero);

    void OnClick_PreSceneStage();
    void OnClick_CardCompose();
    void SendCardCompose();

private:
    eng::Task StartList();
    void ShowOwner();
};

ENG_OPERATIONS(NSceneHeroComposeGui, ENG_OP(OnClick_PreSceneStage), ENG_OP(OnClick_CardCompose),
               ENG_OP(SendCardCompose))
