/*
 * Shows which charm the event gives and how far the player's summons have come. Start writes the
 * texts that stay fixed and picks the advert, while later redraws touch the count alone. The count
 * is read from a fresh record each time, so it follows the server's answers without rebuilding the
 * page.
 */
#include "client/social/events/pages/NEventShopAppointCharm.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/net/session/NSession.h"
#include "client/shop/summon/NSceneSummonShopRootGui.h"
#include "client/social/events/pages/NEventLimitCard.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <array>

std::string NEventShopAppointCharm::CharmSlotName(int slot) {
    static constexpr std::array<const char*, 6> kSlots = {
        "Item_NS_Charm_Weapon_01", "Item_NS_Charm_Armor_01", "Item_NS_Charm_Gloves_01",
        "Item_NS_Charm_Shoes_01",  "Item_NS_Charm_Ring_01",  "Item_NS_Charm_Necklace_01"};
    // Slots count from 1 and the table from 0, so slot 3 reads index 2. The range test comes first
    // and keeps a record's value from indexing outside the table.
    return slot >= 1 && slot <= 6 ? NUtil::Localize(kSlots[static_cast<std::size_t>(slot - 1)])
                                  : std::string();
}

std::string NEventShopAppointCharm::HeroClassName(int heroClass) {
    static constexpr std::array<const char*, 4> kClasses = {"Label_NormalCard", "Label_Executor",
                                                            "Label_StarChild", "Label_King"};
    return heroClass >= 1 && heroClass <= 4
               ? NUtil::Localize(kClasses[static_cast<std::size_t>(heroClass - 1)])
               : std::string();
}

void NEventShopAppointCharm::Start() {
    m_EventInfo = RunningEvent(NEventType::ShopAppointCharm);
    if (const NetEventInfo* info = m_EventInfo) {
        NEventShopPageSupport::WritePeriod(m_TxEventTime.Get(), info);
        const std::string slot = CharmSlotName(info->Data5);
        if (eng::GuiLabel* title = m_lbTitle.Get()) {
            // An unknown slot blanks the title, so the format is not shown with a gap in it.
            title->SetText(slot.empty() ? std::string()
                                        : eng::TextFormat::Format(
                                              NUtil::Localize("Event_ShopAppointCharm_Title"), slot));
        }
        if (eng::GuiLabel* desc = m_lbDesc01.Get()) {
            // The slot is passed twice because the text's arguments are numbered: 0 and 2 are the
            // slot, 1 is the hero class.
            desc->SetText(eng::TextFormat::Format(NUtil::Localize("Event_ShopAppointCharm_Desc"), slot,
                                                  HeroClassName(info->Data4), slot));
        }
        if (eng::GuiLabel* reward = m_lbRewardCharm.Get()) {
            std::string text;
            if (NDataManager* data = NDataManager::sm_Instance.Get()) {
                std::shared_ptr<const NCardData> card;
                std::shared_ptr<const NItemData> item;
                int count = 0;
                const auto row = data->FindRewardData(info->Data1);
                // The call hands its result back through the last three arguments. A card is
                // preferred over an item, and with neither the label is blanked.
                NDataManager::GetRewardRepresentative(row.get(), card, item, count);
                if (card) {
                    text = eng::TextFormat::Format("{0} {1}", card->GetCardGradeNS(), card->GetCardNameNS());
                } else if (item) {
                    text = eng::TextFormat::Format("{0} {1}", item->GetItemGradeNS(), item->GetItemNameNS());
                }
            }
            reward->SetText(text);
        }
    }
    // Outside the test above, so the count label is written even when no event is running.
    UpdateCount();
    if (!m_AdImgs.empty()) {
        const NSession* session = NSession::Existing();
        // The publisher's number is used as an index into the adverts. Without a session it is 0,
        // which shows the first one; a number past the list hides them all.
        const int publisher = session ? static_cast<int>(session->m_publisher) : 0;
        for (std::size_t i = 0; i < m_AdImgs.size(); ++i) {
            if (eng::SceneObject* picture = m_AdImgs[i].Get()) {
                picture->SetActive(static_cast<int>(i) == publisher);
            }
        }
    }
}

void NEventShopAppointCharm::UpdateCount() {
    if (eng::GuiLabel* count = m_lbNeedCount.Get()) {
        count->SetText(NEventLimitCard::CountText(RunningEvent(NEventType::ShopAppointCharm)));
    }
}

void NEventShopAppointCharm::OnClick_Shop() {
    // The shop's page is chosen before the scene change is asked for, so the choice is already in
    // place when the shop opens. The event window is not closed here.
    NSceneSummonShopRootGui::sm_SelectSalePage = NSceneSummonShopRootGui::NSalePage::EventAppointCharm;
    NEventShopPageSupport::ChangeScene(NSceneStage::SceneStage_SummonShop, false);
}
