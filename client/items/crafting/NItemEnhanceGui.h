#pragma once

#include "engine/core/Component.h"

#include <memory>

class NItemInstance;
namespace eng {
class GuiLabel;
class GuiProgressBar;
}  // namespace eng

// The enhance screen's summary: the next level, the chance the chosen materials give and the gold of the
// item's next level by its own rule (160 x grade squared + 40, raised per level). That is not the screen's
// price (500 x grade a material); both are kept as they are until their owner settles one. It redraws when
// it starts and when shown.
class NItemEnhanceGui : public eng::Component {
    ENG_CLASS(NItemEnhanceGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxNextEnhanceLv;
    eng::Ref<eng::GuiLabel> m_TxAddDamage;
    eng::Ref<eng::GuiLabel> m_TxAddDefence;
    eng::Ref<eng::GuiLabel> m_TxEnhanceChance;
    eng::Ref<eng::GuiLabel> m_TxNeedGold;
    eng::Ref<eng::GuiProgressBar> m_SliderBonus;
    eng::Ref<eng::GuiLabel> m_TxBonusRatio;

    void Start() override;
    void OnEnable() override;
    void UpdateGui();

    // 100 for a material of the target's grade or more, else trunc(100 / 2^d) for d grades below; 0
    // without either item.
    static int GetEnhanceChance(const NItemInstance* baseInst, const NItemInstance* matInst);
    static int GetNeedGold(const NItemInstance* baseInst);
    // 1.1 x the target row's buff values of that type; 0 without a target, row or buffs.
    static float GetNextBuffValue(const NItemInstance* baseInst, int buffType);
};

ENG_OPERATIONS(NItemEnhanceGui, ENG_OP(UpdateGui))
