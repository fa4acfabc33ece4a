/*
 * Fills in the limited-card event's page once at the start: the period, the name of the reward and
 * the progress. UpdateCount looks the event up afresh and does not use m_EventInfo, so it can also
 * be called by itself to refresh the count. The shop button chooses a sale page and then changes
 * the scene.
 */
#include "client/social/events/pages/NEventLimitCard.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/shop/summon/NSceneSummonShopRootGui.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NEventLimitCard::Start() {
    m_EventInfo = RunningEvent(NEventType::LimitCard);
    if (const NetEventInfo* info = m_EventInfo) {
        NEventShopPageSupport::WritePeriod(m_TxEventTime.Get(), info);
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (eng::GuiLabel* reward = m_lbRewardHero.Get(); reward && data && info->Data4 >= 1) {
            // Data4 is the reward's id and Data5 tells which table it belongs to: 1 or more means
            // a card, anything lower an item.
            const bool hero = info->Data5 >= 1;
            std::string name;
            if (hero) {
                if (const auto row = data->FindCardData(info->Data4)) {
                    name = row->GetCardGradeNameNS();
                }
            } else if (const auto row = data->FindItemData(info->Data4)) {
                name = row->GetItemNameNS();
            }
            // An id without a row leaves the name empty, and the label then keeps the text it had.
            if (!name.empty()) {
                reward->SetText(eng::TextFormat::Format(
                    NUtil::Localize(hero ? "Event_LimitCard_Reward_Hero" : "Event_LimitCard_Reward_Item"),
                    name));
            }
        }
    }
    // Stands outside the test for an event, so without one the count reads 0 / 0.
    UpdateCount();
    NEventShopPageSupport::ShowPublisherPicture(m_ImgAd.Get(), m_ImgAd_Kelvoa.Get(), m_ImgAd_Tarn.Get());
}

std::string NEventLimitCard::CountText(const NetEventInfo* info) {
    const int progress = info ? info->UserData1 : 0;
    const int goal = info ? info->Data2 : 0;
    return eng::TextFormat::Format(NUtil::Localize("Event_LimitCard_NeedCount"),
                                   eng::TextFormat::Format("{0} / {1}", progress, goal));
}

void NEventLimitCard::UpdateCount() {
    if (eng::GuiLabel* count = m_lbNeedCount.Get()) {
        count->SetText(CountText(RunningEvent(NEventType::LimitCard)));
    }
}

void NEventLimitCard::OnClick_Shop() {
    // The choice is kept in a static member and set before the scene changes, so it is in place
    // when the summon shop opens.
    NSceneSummonShopRootGui::sm_SelectSalePage = NSceneSummonShopRootGui::NSalePage::EventLimit;
    NEventShopPageSupport::ChangeScene(NSceneStage::SceneStage_SummonShop, false);
}
