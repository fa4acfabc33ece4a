#pragma once

#include <memory>
#include <optional>
#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

namespace eng {
class GuiButton;
class GuiLabel;
}  // namespace eng
class NCardInstance;
class NItemInstance;
class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The transcend stage's root screen: the hero and the chosen material side by side, the level cap before
// and after, the price, the stones needed and owned, and the hero list the material is picked from.
class NSceneTranscendRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneTranscendRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneTranscendRootGui> sm_Instance;

    // The hero being transcended.
    std::shared_ptr<NCardInstance> m_CardInst;
    // The owner's and the material's card widgets, made at start from the template under their parents
    // (a bare widget without a template).
    eng::Ref<NUpdateCardInstInfo> m_OwnerCard;
    eng::Ref<NUpdateCardInstInfo> m_MaterialCard;
    std::optional<NObjectTemplate> m_CardGuiPrefab;
    eng::Ref<eng::SceneObject> m_OwnerCardParent;
    eng::Ref<eng::SceneObject> m_MaterialCardParent;
    eng::Ref<eng::SceneObject> m_NoneCardMaterial;
    eng::Ref<eng::GuiLabel> m_txGoldPrice;
    eng::Ref<eng::GuiButton> m_BtnTranscendence;
    eng::Ref<eng::GuiLabel> m_txbeforeOverLv;
    eng::Ref<eng::GuiLabel> m_txafterOverLv;
    std::optional<NObjectTemplate> m_HeroDeckInvenGuiPrefab;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenParent;
    eng::Ref<NUpdateItemInfo> m_NeedTranscendItem;
    eng::Ref<eng::GuiLabel> m_lbNeedTranscendItemCnt;
    eng::Ref<eng::GuiLabel> m_lbHaveTranscendItemCnt;
    eng::Ref<NUpdateItemInfo> m_TranscendReward;
    // The list's widget the material was picked with, unmarked when the material changes.
    eng::Ref<NUpdateCardInstInfo> m_MaterialListCard;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Stones the step takes: the grade gap of owner and material (0 to 6); 0 without either.
    int NeedTransStoneCnt() const;
    int GetNeedGold() const;
    void UpdateTranscendInfoGui(std::shared_ptr<NCardInstance> cardInst);
    eng::Task InitHeroDeckInven();
    void UpdateGui();
    // Sets the material from the list's widget (none clears it) and redraws the price and the stones.
    void SetMaterialCard(NUpdateCardInstInfo* info);
    // The material widget shows the hero of that widget.
    bool IsSameMaterialCard(const NUpdateCardInstInfo* info) const;

    // The item the next step's achievement rewards, shown in m_TranscendReward; none below grade 4.
    std::shared_ptr<NItemInstance> NextStepReward() const;

    void OnClick_Back();
    void OnClick_Transcend();
    void OnClick_Help();
};

ENG_OPERATIONS(NSceneTranscendRootGui, ENG_OP(OnClick_Back), ENG_OP(OnClick_Transcend), ENG_OP(OnClick_Help))
