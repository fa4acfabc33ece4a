#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <memory>
#include <vector>

class NItemInstance;
class NPanelItemInvenGui;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The devil crystal enhance screen: the crystal the manager found is fed one chosen crystal of the same kind
// and level; the skill's level and text now and after the step, and the result panel after a success.
class NSceneDevilCrystalEnhanceRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneDevilCrystalEnhanceRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneDevilCrystalEnhanceRootGui> sm_Instance;
    // The skill level from which the button refuses, and those the next-level texts still count.
    static constexpr int kMaxSkillLevel = 4;
    static constexpr int kMaxDescLevel = 10;
    // Whether a crystal of a skill at that enhance (its skill level less one) may be fed one more; the
    // stand-in refuses what the button refuses.
    static constexpr bool MayFeed(int enhance) { return enhance + 1 < kMaxSkillLevel; }
    // The gold of one step from a skill level: the figure the screen shows, the one its check asks and the
    // one the stand-in takes (the check once asked 4,500 a level below a label of 10,000).
    static constexpr int kGoldPerSkillLevel = 10000;
    static constexpr int FeedGold(int skillLevel) { return skillLevel * kGoldPerSkillLevel; }

    eng::Ref<NUpdateItemInfo> m_Owner;
    eng::Ref<NUpdateItemInfo> m_Mat;
    eng::Ref<NPanelItemInvenGui> m_ItemInvenGui;
    eng::Ref<eng::GuiLabel> m_SelectedSkillName;
    eng::Ref<eng::GuiLabel> m_CurrentSkillLevel;
    eng::Ref<eng::GuiLabel> m_CurrentSkillDesc;
    eng::Ref<eng::GuiLabel> m_NextSkillLevel;
    eng::Ref<eng::GuiLabel> m_NextSkillDesc;
    eng::Ref<eng::SceneObject> m_ResultPannel;
    eng::Ref<NUpdateItemInfo> m_ResultInfo;
    // Their tweens replay when the result shows.
    std::vector<eng::Ref<eng::SceneObject>> m_ResultTws;
    eng::Ref<eng::GuiLabel> m_NeedGoldLabel;
    // The grid slot chosen as the material; empty when none.
    eng::Ref<NUpdateItemInfo> m_SelectedItemInfo;

    // The crystal and the chosen material's item (kept beside the slots, which a redraw reuses).
    std::shared_ptr<NItemInstance> m_OwnerItem;
    std::shared_ptr<NItemInstance> m_MatItem;
    // The crystal's level after an enhance.
    eng::Ref<eng::GuiLabel> m_TxResultLevel;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const std::shared_ptr<NItemInstance>& GetOwnerItem() const { return m_OwnerItem; }
    const std::shared_ptr<NItemInstance>& GetMatItem() const { return m_MatItem; }
    // The crystal's skill level: its enhance level + 1; 1 without a crystal.
    int SkillLevel() const;

    // The grid of the crystal's kind, the crystal's slot, the material and the skill texts.
    void UpdateGui();
    // Chooses the slot's crystal as the material: only one of the same kind and level.
    bool SetMat(NUpdateItemInfo* itemInfo);
    virtual void ClearMat();
    void UpdateMatItemInfo();
    // The enhance button: a crystal, a material, below the top level and the gold held; then one enhance.
    void OnClick_Enhance();
    // Shows the enhanced crystal on the result panel, its tweens from the start.
    virtual void UpdateResult();
    void CloseResult();
    void ChangeToPrep();
    // The old name of the enhance button.
    void SendDevilEnhance() { OnClick_Enhance(); }
};

ENG_OPERATIONS(NSceneDevilCrystalEnhanceRootGui, ENG_OP(OnClick_Enhance), ENG_OP(SendDevilEnhance),
               ENG_OP(CloseResult), ENG_OP(ChangeToPrep), ENG_OP(UpdateGui))
