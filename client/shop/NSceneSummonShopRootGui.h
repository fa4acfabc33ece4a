#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <string>

namespace eng {
class GuiLabel;
}  // namespace eng

// The summon shop's screen: the sale page it shows and the player's mileage. Other screens steer it by the
// page it opens on next.
class NSceneSummonShopRootGui : public NGuiBase {
    ENG_CLASS(NSceneSummonShopRootGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NSceneSummonShopRootGui.prefab";
    static inline eng::Ref<NSceneSummonShopRootGui> sm_Instance;

    // The summon shop's sale pages; the pages between Charm and HonnorDevil (8 to 11) have no names and are
    // kept as their numbers.
    ENG_ENUM_IN_CLASS(
        NSalePage, std::int32_t,
        (EventLimit)(EventAppointCharm)(CardShop1)(CardShop2)(CardShop3)(HighHero)(Potential)(Charm)(HonnorDevil,
                                                                                                     12))

    // The page the summon shop opens on next.
    static inline NSalePage sm_SelectSalePage = NSalePage::EventLimit;

    eng::Ref<eng::GuiLabel> m_TxPage;
    eng::Ref<eng::GuiLabel> m_TxMileage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws the shop: the selected page and the mileage.
    void UpdateSceneShopRootGui();
    // Redraws the mileage gauge.
    void UpdateMileage();
    // Back to the stage before the shop.
    void OnClick_Back();
    // The page's name, or its number for the unnamed pages.
    static std::string PageText(NSalePage page);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NSceneSummonShopRootGui, ENG_OP(OnClick_Back))
