/*
 * Runs one exchange row of the merit page from its own copy of the event record. Init stores the
 * slot's numbers, then fills the cost, the remaining exchanges, the reward preview and the item
 * icon. A press sends a claim, with m_Requesting marking the one under way, and the answer redraws
 * the row from the record running by then. CanExchange decides from the record alone, while
 * SetLimit adds the request flag when it switches the button.
 */
#include "client/social/events/pages/NEventSpecialMeritRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/social/events/NEventPage.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// Limit and exchanges made of reward 0, 1 or 2.
struct Limit {
    int limit;
    int used;
};

// Reward 1, for example, has its limit in data field 11 and its exchanges made in user field 3.
// Any index outside 0 to 2 gives no limit, which CanExchange treats as a refusal and SetLimit as
// nothing to write.
std::optional<Limit> LimitOf(const NetEventInfo& info, int index) {
    if (index < 0 || index > 2) {
        return std::nullopt;
    }
    return Limit{info.DataAt(8 + 3 * index), info.UserDataAt(2 + index)};
}

}  // namespace

std::shared_ptr<const NItemData> NEventSpecialMeritRewardGui::EventItemData() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? std::shared_ptr<const NItemData>(data->FindItemData(
                      static_cast<int>(NConstantsCS::EventGame::EVENT_SPECIALMERIT_ITEM_INDEX)))
                : nullptr;
}

bool NEventSpecialMeritRewardGui::CanExchange(const NetEventInfo& info, int index, int need) {
    const std::optional<Limit> limit = LimitOf(info, index);
    if (!limit || info.UserData1 < need) {
        return false;
    }
    // A limit below 1 means no cap. Otherwise one exchange must be left: limit 5 with 4 used
    // passes, with 5 used it fails. The subtraction is done in 64 bits so that no pair of int
    // values can overflow it.
    return limit->limit < 1 || static_cast<std::int64_t>(limit->limit) - limit->used > 0;
}

void NEventSpecialMeritRewardGui::Init(int index, const NetEventInfo& eventInfo, int needCount,
                                       int reward_id) {
    // The fields come first because SetCount and SetLimit read the cost and index from the
    // members, not from their argument.
    m_EventInfo = eventInfo;
    m_NeedCount = needCount;
    m_Index = index;
    m_RewardId = reward_id;
    SetCount(&*m_EventInfo);
    SetLimit(&*m_EventInfo);
    NDataManager* data = NDataManager::sm_Instance.Get();
    m_RewardData = data ? std::shared_ptr<const NRewardData>(data->FindRewardData(reward_id)) : nullptr;
    UpdateReward(m_RewardData.get());
    if (NUpdateItemInfo* icon = m_EventItem.Get()) {
        if (auto row = EventItemData()) {
            icon->SetItem_Data(std::move(row));
        } else {
            icon->InitItemInfo();
        }
    }
}

void NEventSpecialMeritRewardGui::UpdateReward(const NRewardData* rewardData) {
    // The same representative slot the event store shows for every reward preview.
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        events->UpdateReward(m_RewardCard.Get(), m_RewardItem.Get(), rewardData);
    }
}

// The record is only tested for presence; the number written is the stored cost, not the items
// held.
void NEventSpecialMeritRewardGui::SetCount(const NetEventInfo* eventInfo) {
    if (eventInfo && m_lbCount) {
        m_lbCount->SetText(eng::TextFormat::Format(NUtil::Localize("Event_Exchange_NeedCount"), m_NeedCount));
    }
}

void NEventSpecialMeritRewardGui::SetLimit(const NetEventInfo* eventInfo) {
    const std::optional<Limit> limit = eventInfo ? LimitOf(*eventInfo, m_Index) : std::nullopt;
    if (!limit) {
        return;
    }
    // With a limit the text gives the exchanges left and the limit, never less than zero left:
    // limit 3 with 5 used shows 0 and 3. Without one it is a plain exchange caption.
    const std::string text =
        limit->limit >= 1
            ? eng::TextFormat::Format(
                  NUtil::Localize("Event_Exchange_TypeNormal"),
                  std::max<std::int64_t>(0, static_cast<std::int64_t>(limit->limit) - limit->used),
                  limit->limit)
            : NUtil::Localize("Event_Exchange_Name");
    if (eng::GuiLabel* label = m_lbGet.Get()) {
        label->SetText(text);
    }
    if (eng::GuiButton* button = m_BtnGet.Get()) {
        NGuiBase::SwitchButton(*button, CanExchange(*eventInfo, m_Index, m_NeedCount) && !m_Requesting);
    }
}

// Null keeps the old copy, so the row is redrawn from the last record it had.
void NEventSpecialMeritRewardGui::UpdateGui(const NetEventInfo* eventInfo) {
    if (eventInfo) {
        m_EventInfo = *eventInfo;
    }
    const NetEventInfo* info = m_EventInfo ? &*m_EventInfo : nullptr;
    SetCount(info);
    SetLimit(info);
}

void NEventSpecialMeritRewardGui::OnClick_Exchange() {
    if (!m_EventInfo) {
        return;
    }
    if (m_EventInfo->UserData1 < m_NeedCount) {
        NOkMessageBox::OpenNotice("Event_Exchange_NotEnoughItem");
        return;
    }
    // The server knows the reward by its id.
    if (NEventPage::SendClaim(*this, m_Requesting, NEventType::SpecialMerit,
                              static_cast<int>(m_EventInfo->eventNum), m_RewardId,
                              [this] { UpdateGui(NEventPage::RunningEvent(NEventType::SpecialMerit)); })) {
        // Drawn again once the claim is accepted for sending, so that the button follows
        // m_Requesting without waiting for the answer.
        SetLimit(&*m_EventInfo);
    }
}
