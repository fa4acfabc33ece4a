#pragma once

#include "client/gui/NGuiBase.h"
#include "client/heroes/GameSort.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NItemInstance;
class NPanelItemInvenGui;
class NUpdateItemInfo;
namespace eng {
class Animation;
class CutScene;
class GuiButton;
class GuiLabel;
class GuiProgressBar;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The item enhance screen: the item the session selected is fed the materials the player marks. The
// screen keeps its own list of materials; the enhance button hands them to the session's item selection,
// which the enhance request sends.
class NSceneItemEnhanceRootGui : public NGuiBase {
    ENG_CLASS(NSceneItemEnhanceRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneItemEnhanceRootGui> sm_Instance;

    // The grid's filter tabs: equipment only.
    static inline const std::vector<GameSort::FilterType> EnhanceFilter{
        GameSort::FilterType::All,     GameSort::FilterType::Weapon, GameSort::FilterType::Armor,
        GameSort::FilterType::Gloves,  GameSort::FilterType::Shose,  GameSort::FilterType::Ring,
        GameSort::FilterType::Necklace};

    eng::Ref<NUpdateItemInfo> m_BaseItemInfo;
    // Named by the template; read by nothing.
    eng::Ref<NUpdateItemInfo> m_ResultItem;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    std::vector<eng::Ref<NUpdateItemInfo>> m_MaterialItemInfos;
    std::vector<eng::Ref<eng::SceneObject>> m_wgMaterialItem;
    eng::Ref<NPanelItemInvenGui> m_ItemInvenGui;
    eng::Ref<eng::GuiButton> m_btnItemEnhance;
    eng::Ref<eng::GuiLabel> m_EnhancePersent;
    eng::Ref<eng::GuiLabel> m_EnhanceAddPersent;
    eng::Ref<eng::GuiLabel> m_ItemEnchantPoint;
    eng::Ref<eng::GuiLabel> m_Enhance;
    eng::Ref<eng::GuiLabel> m_EnhanceTo;
    eng::Ref<eng::GuiProgressBar> m_EnhanceSlider;
    eng::Ref<eng::GuiLabel> m_GoldPrice;
    eng::Ref<eng::GuiLabel> m_lbSelectCount;

    // The chosen materials, in choice order.
    std::vector<std::shared_ptr<NItemInstance>> m_matItemList;
    // The level bar: where it stands and where it moves to, in levels and the share of a level.
    int m_FromEnhance = 0;
    float m_CurPos = 0.0f;
    int m_ToEnhance = 0;
    float m_ToPos = 0.0f;
    // The item can take more points than it holds with the chosen materials.
    bool m_EnhancePosiible = true;
    // The level before the enhance being presented.
    int m_BaseEnhance = 0;
    // True from an enhance's answer to the end of its presentation; no material is taken and no enhance is
    // sent meanwhile.
    bool m_EnhanceProcess = false;
    // Levels a second.
    float m_SliderSpeed = 1.2f;
    eng::Ref<eng::SceneObject> m_wgInfoBase;
    std::optional<NObjectTemplate> m_objInfoPrefab;
    eng::Ref<eng::CutScene> m_DirectCutscene;
    eng::Ref<eng::Animation> m_HammerAni;
    eng::Ref<eng::SceneObject> m_DirectObj;
    // Counts the presentations started and the redraws.
    int m_DirectCount = 0;
    int m_RefreshCount = 0;

    float DirectDuration() const { return m_DirectDuration; }
    void SetDirectDuration(float duration) { m_DirectDuration = duration; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // The item being enhanced: held or worn; none without a session or when it is gone.
    static std::shared_ptr<NItemInstance> TargetItem();
    std::shared_ptr<NItemInstance> GetOwnerItemInst() const;
    std::shared_ptr<NItemInstance> GetMatItemInst(int nIndex) const;
    std::vector<std::shared_ptr<NItemInstance>> GetMatItemInsts() const;

    // Whether the slot's item (by guid) is already a material.
    bool IsContainItem(const NUpdateItemInfo* itemInfo) const;
    // Takes the slot's item as a material; false when the materials are full, the target cannot take more
    // points, the slot holds the target itself or a presentation runs.
    virtual bool AddItemInfo(const NUpdateItemInfo* itemInfo);
    // Drops the slot's item and clears the mark of the grid's slot of the same item.
    virtual void RemoveItemInfo(const NUpdateItemInfo* itemInfo);
    void ClearItemInfo();

    // The target and its bar as stored; the materials emptied.
    void InitGui();
    // The bar's goal, the labels, the material slots and the button after a change of the materials.
    void UpdateGui();
    virtual void RefreshGui();
    void ResultOk();
    void UpdateCount();
    void UpdateItemEnhanceButton();
    // The level bar's step of one frame towards its goal (levels a second: m_SliderSpeed).
    void StepSlider(float frameSeconds);
    bool IsSlideComplete() const { return m_FromEnhance == m_ToEnhance && m_CurPos == m_ToPos; }
    int GetMatCount() const;

    void OnClick_ItemEnhance();
    void OnClick_PreStage();
    // True while the presentation's cut-scene plays: the back key waits.
    bool IsPresentCut() const;

    // The presentation of an applied enhance: the cut-scene (none: at once), then the toast and the result
    // dialog; skip runs it four times faster.
    virtual void OnStart_Direct();
    void OnEnd_Direct();
    eng::Task WaitDirect(float fWait);
    void OnClick_Skip();

    // The gold the chosen materials cost.
    int GetNeedGold() const;

    // What the level labels show for a target of that grade and points with that many points added: the
    // levels now and after, the share of the current level and the share after (up to 500 per cent, both
    // rounded half to even), and the points now and added, cut at the top level.
    struct EnhancePreview {
        int enhance = 0;
        int enhanceTo = 0;
        int percent = 0;
        int addPercent = 0;
        std::uint32_t current = 0;
        std::uint32_t added = 0;
    };
    static EnhancePreview Preview(int grade, std::uint32_t points, std::uint32_t addPoints);
    // The points the chosen materials give: each ceil(F(its grade) x its row's enhance amplification).
    std::uint32_t GetTotalAddPoint() const;
    // Writes the level, share, points, gold and count labels for the target and the chosen materials.
    void UpdateEnhanceText();

private:
    eng::Task ResetScrollCo();
    bool m_SliderFull = false;
    float m_DirectDuration = 0.0f;
};

ENG_OPERATIONS(NSceneItemEnhanceRootGui, ENG_OP(OnClick_ItemEnhance), ENG_OP(OnClick_PreStage),
               ENG_OP(OnClick_Skip), ENG_OP(OnEnd_Direct))
