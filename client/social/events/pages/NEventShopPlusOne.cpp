/*
 * Writes the running event's period when the page starts; a press sets the card lottery as the
 * shop page before starting the change to the summon shop.
 */
#include "client/social/events/pages/NEventShopPlusOne.h"

#include "client/model/shop/NShopInven.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "engine/gui/GuiLabel.h"

void NEventShopPlusOne::Start() {
    m_EventInfo = RunningEvent(NEventType::ShopPlusOne);
    NEventShopPageSupport::WritePeriod(m_TxEventTime.Get(), m_EventInfo);
}

void NEventShopPlusOne::OnClick_Shotcut() {
    NShopInven::Instance().TrySummonShopPage = NShopPage::ShopPage_CardLottery;
    NEventShopPageSupport::ChangeScene(NSceneStage::SceneStage_SummonShop, true);
}
