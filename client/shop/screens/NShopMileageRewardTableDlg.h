#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>

namespace eng {
class GuiLabel;
}

// The mileage reward table: the product a mileage grade buys, named by the help dialog's grade buttons.
class NShopMileageRewardTableDlg : public NGuiBase {
    ENG_CLASS(NShopMileageRewardTableDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelShopMileageRewardTableDlg_Path;
    static inline eng::Ref<NShopMileageRewardTableDlg> sm_Instance;
    // The product whose reward the table shows next.
    static inline std::int32_t sm_MileageProductIndex = 0;

    eng::Ref<eng::GuiLabel> m_TxProduct;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Shows the product's name.
    void UpdateGui();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NShopMileageRewardTableDlg)
