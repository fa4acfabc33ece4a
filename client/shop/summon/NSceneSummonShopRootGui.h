#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct NProductData;
class NProductInstance;

namespace eng {
class GuiLabel;
}  // namespace eng

// The summon shop's screen: the sale page it shows, the player's mileage and the summon products with their
// prices; a product's slot opens the purchase dialog, its chance button the chance table. Other screens steer
// it by the page it opens on next.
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

    // The most product slots the screen shows.
    static constexpr std::size_t kMaxSlots = 4;

    eng::Ref<eng::GuiLabel> m_TxPage;
    eng::Ref<eng::GuiLabel> m_TxMileage;
    std::vector<eng::Ref<eng::GuiLabel>> m_TxProducts;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws the shop: the selected page and the mileage.
    void UpdateSceneShopRootGui();
    // Redraws the mileage gauge.
    void UpdateMileage();
    // Back to the stage before the shop.
    void OnClick_Back();
    // The summon products on sale that the shop lists, in table order (hero summons, then item summons).
    static std::vector<std::shared_ptr<const NProductData>> SummonProducts();
    // The product as the purchase dialog takes it, with the player's record of it when the catalogue holds one.
    static std::shared_ptr<NProductInstance> ProductInstance(std::shared_ptr<const NProductData> row);
    // Pushes the manager's purchase dialog for the slot's product (from 0); nothing for an empty slot.
    void OpenPurchase(std::size_t slot);
    void OpenChanceTable(std::size_t slot);
    void OnClick_Product1() { OpenPurchase(0); }
    void OnClick_Product2() { OpenPurchase(1); }
    void OnClick_Product3() { OpenPurchase(2); }
    void OnClick_Product4() { OpenPurchase(3); }
    void OnClick_Chance1() { OpenChanceTable(0); }
    void OnClick_Chance2() { OpenChanceTable(1); }
    void OnClick_Chance3() { OpenChanceTable(2); }
    void OnClick_Chance4() { OpenChanceTable(3); }
    void OnClick_Mileage();
    void OnClick_MileageHelp();
    // Claim the enabled limited-card or appointed-charm event.
    void OnClick_EventLimitReward();
    void OnClick_EventAppointCharmReward();
    // The page's name, or its number for the unnamed pages.
    static std::string PageText(NSalePage page);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NSceneSummonShopRootGui, ENG_OP(OnClick_Back), ENG_OP(OnClick_Product1), ENG_OP(OnClick_Product2),
               ENG_OP(OnClick_Product3), ENG_OP(OnClick_Product4), ENG_OP(OnClick_Chance1), ENG_OP(OnClick_Chance2),
               ENG_OP(OnClick_Chance3), ENG_OP(OnClick_Chance4), ENG_OP(OnClick_Mileage),
               ENG_OP(OnClick_MileageHelp), ENG_OP(OnClick_EventLimitReward),
               ENG_OP(OnClick_EventAppointCharmReward))
