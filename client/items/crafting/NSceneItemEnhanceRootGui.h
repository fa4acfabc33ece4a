#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <memory>

class NItemInstance;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}  // namespace eng

// The item enhance screen: the item the session selected is fed the materials the player marks. The
// materials are the session's item selection, which the enhance request sends.
class NSceneItemEnhanceRootGui : public NGuiBase {
    ENG_CLASS(NSceneItemEnhanceRootGui, NGuiBase)
public:
    static inline eng::Ref<NSceneItemEnhanceRootGui> sm_Instance;

    // True while an enhance presentation runs; no material is taken and no enhance is sent meanwhile.
    bool m_EnhanceProcess = false;
    // Counts the presentations started and the redraws.
    int m_DirectCount = 0;
    int m_RefreshCount = 0;

    void Awake() override;
    void OnDestroy() override;

    // The item being enhanced: held or worn; none without a session or when it is gone.
    static std::shared_ptr<NItemInstance> TargetItem();

    // Whether the slot's item (by guid) is already a material.
    bool IsContainItem(const NUpdateItemInfo* itemInfo) const;
    // Takes the slot's item as a material; false when the materials are full, the target cannot be enhanced
    // further or a presentation runs.
    virtual bool AddItemInfo(const NUpdateItemInfo* itemInfo);
    virtual void RemoveItemInfo(const NUpdateItemInfo* itemInfo);
    virtual void RefreshGui();
    // Plays the enhance presentation and then shows the result: the materials are spent, the next enhance
    // may be chosen.
    virtual void OnStart_Direct();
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

    eng::Ref<eng::GuiLabel> m_Enhance;
    eng::Ref<eng::GuiLabel> m_EnhanceTo;
    eng::Ref<eng::GuiLabel> m_EnhancePersent;
    eng::Ref<eng::GuiLabel> m_EnhanceAddPersent;
    eng::Ref<eng::GuiLabel> m_ItemEnchantPoint;
    eng::Ref<eng::GuiLabel> m_GoldPrice;
    eng::Ref<eng::GuiLabel> m_lbSelectCount;
};

ENG_OPERATIONS(NSceneItemEnhanceRootGui)
