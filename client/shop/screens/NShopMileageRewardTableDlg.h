#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <optional>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// The mileage reward table: the name, detail and item rewards of the product a mileage grade buys, named
// by the help dialog's grade buttons.
class NShopMileageRewardTableDlg : public NGuiBase {
    ENG_CLASS(NShopMileageRewardTableDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelShopMileageRewardTableDlg_Path;
    static inline eng::Ref<NShopMileageRewardTableDlg> sm_Instance;
    // The product whose reward the table shows next.
    static inline std::int32_t sm_MileageProductIndex = 0;

    eng::Ref<eng::GuiLabel> m_RewardTitle, m_RewardDesc;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    // Template of one item entry.
    std::optional<NObjectTemplate> m_ChildPrefab;

    void Start() override;
    void OnDestroy() override;
    // Fills the table for sm_MileageProductIndex: its title, detail and the shop's item rewards.
    void UpdateMileageReward();

    static void RegisterTemplate();

private:
    eng::Task UpdateGuiCo();
};

ENG_OPERATIONS(NShopMileageRewardTableDlg)
