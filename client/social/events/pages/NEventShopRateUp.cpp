/*
 * Writes the running event's period when the page starts; a press sets the devil lottery as the
 * shop page before starting the change to the summon shop.
 */
#include "client/social/events/pages/NEventShopRateUp.h"

#include "client/model/shop/NShopInven.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "engine/gui/GuiLabel.h"

void NEventShopRateUp::Start() {
    m_EventInfo = RunningEvent(NEventType::ShopRateUp);
    NEventShopPageSupport::WritePeriod(m_TxEventTime.Get(), m_EventInfo);
}

void NEventShopRateUp::OnClick_Shotcut() {
    NShopInven::Instance().TrySummonShopPage = NShopPage::ShopPage_DevilLottery;
    NEventShopPageSupport::ChangeScene(NSceneStage::SceneStage_SummonShop, true);
}
