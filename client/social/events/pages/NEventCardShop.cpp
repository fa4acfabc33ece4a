/*
 * Turns the template's shop number into an event kind for the period and into a sale page for the
 * button. Both add the number to a first enum value, so the three entries in each enum must stay
 * consecutive and in the same shop order.
 */
#include "client/social/events/pages/NEventCardShop.h"

#include "client/shop/summon/NSceneSummonShopRootGui.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

NEventType NEventCardShop::ShopEventType() const {
    // A template's number is content: outside the three shops it names no event and no page.
    if (m_EventNum < 0 || m_EventNum > 2) {
        return NEventType::None;
    }
    return static_cast<NEventType>(static_cast<int>(NEventType::CardShop1) + m_EventNum);
}

void NEventCardShop::Start() {
    const NEventType type = ShopEventType();
    m_EventInfo = type == NEventType::None ? nullptr : RunningEvent(type);
    NEventShopPageSupport::WritePeriod(m_TxEventTime.Get(), m_EventInfo);
    NEventShopPageSupport::ShowPublisherPicture(m_ImgAd.Get(), m_ImgAd_Kelvoa.Get(), m_ImgAd_Tarn.Get());
}

void NEventCardShop::OnClick_Shop() {
    // This check also keeps the cast below inside the three shop pages: number 2 selects CardShop1
    // + 2, and 3 stops here.
    if (ShopEventType() == NEventType::None) {
        return;
    }
    using Page = NSceneSummonShopRootGui::NSalePage;
    // Set before the scene change, so the choice is in place when the shop scene starts.
    NSceneSummonShopRootGui::sm_SelectSalePage =
        static_cast<Page>(static_cast<int>(Page::CardShop1) + m_EventNum);
    NEventShopPageSupport::ChangeScene(NSceneStage::SceneStage_SummonShop, false);
}
