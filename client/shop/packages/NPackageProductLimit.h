#pragma once

#include "client/wire/NetEventInfo.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"

#include <memory>
#include <optional>

// One buy row of the limited-time offer widget: the product a running limited-time purchase event names
// (its event number is the product index), bought at most once. The purchase panel's own start-up and
// clean-up fill and end the row.
class NPackageProductLimit : public NPanelProductPurchaseGui {
    ENG_CLASS(NPackageProductLimit, NPanelProductPurchaseGui)
public:
    static constexpr const char* kRowPath = "bundle/gui/shopPackage/NPackageProductLimit.prefab";

    eng::Ref<eng::GuiButton> m_BtnBuy;
    std::optional<NetEventInfo> m_EventInfo;

    void Init(const NetEventInfo* eventInfo);
    // The event's product and its store price; the buy button is on while the player has not bought it.
    void UpdateGui();
    // A fresh instance of the product row of that index while it is on sale; the catalogue's is not used.
    static std::shared_ptr<NProductInstance> FindProduct(int productIndex);
    void OnClick_Buy();
    // The same from the offer popup: the popup closes once the purchase started.
    void OnClick_CRMBuy();
    void OnPackagePurchase(bool isCRM);
    // The yes of the full-mileage question.
    void OnPackagePurchaseConfirmed();

    static void RegisterTemplate();

private:
    void AskThenBuy(bool isCRM);
    bool m_ConfirmedIsCRM = false;
};

ENG_OPERATIONS(NPackageProductLimit, ENG_OP(OnClick_Buy), ENG_OP(OnClick_CRMBuy),
               ENG_OP(OnPackagePurchaseConfirmed))
