#pragma once

#include "client/gui/NPanelGuiBase.h"
#include "client/wire/NetItemInfo.h"
#include "engine/core/Task.h"

#include <vector>

namespace eng {
class GuiGrid;
}

// The seal reward panel: the items received, revealed one slot after another.
class NHeroSealRewardGui : public NPanelGuiBase {
    ENG_CLASS(NHeroSealRewardGui, NPanelGuiBase)
public:
    static constexpr const char* kResultSound = "Resources/Sounds/UI/ui_Result_Frame02.WAV";

    // Its children are the item slots, one a reward position.
    eng::Ref<eng::GuiGrid> m_GradeGrid;
    float m_WaitTime = 0.2f;

    void HeroSealRewardOpen();
    // Reveals the records' items (already in the item store) in grid order; records beyond the grid's
    // children are not shown.
    void UpdateRuneItem(std::vector<NetItemInfo> item_result_list);
    void InitGridItem();
    void ItemResultSound();
    void OnClick_Close() override;

private:
    eng::Task UpdateSealRewardList(std::vector<NetItemInfo> list);
};

ENG_OPERATIONS(NHeroSealRewardGui, ENG_OP(HeroSealRewardOpen), ENG_OP(InitGridItem), ENG_OP(ItemResultSound),
               ENG_OP(OnClick_Close))
