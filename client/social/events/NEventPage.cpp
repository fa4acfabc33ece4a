/*
 * Keeps an event page tied to a record it does not own, and gives the derived pages their shared
 * tools. Update passes the page's record to UpdateTime, which swaps a pointer into a replaced list
 * for a fresh one, then asks the event window to turn off the tab of an event that is no longer
 * enabled. The static helpers keep no state: they format periods, look up running records, send
 * claims, switch scenes and build widget parts for templates. The lock against double claims is a
 * flag held by the caller.
 */
#include "client/social/events/NEventPage.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/social/events/NEventDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

void NEventPage::Update() {
    UpdateTime(m_EventInfo);
}

void NEventPage::UpdateTime(const NetEventInfo* eventInfo) {
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        // The first call has no earlier revision to compare with, so it just notes the current one
        // and trusts the pointer the page took when it started.
        if (m_SeenRevision && *m_SeenRevision != events->ListRevision()) {
            // Compared, never read: the old record may be gone.
            const bool own = eventInfo == m_EventInfo;
            // Without a kind there is nothing to look up, so the pointer is dropped. The lookup
            // may also give null, and then the date check below is skipped for the page's own
            // record.
            m_EventInfo = m_EventType == NEventType::None ? nullptr : events->GetEnableEvent(m_EventType);
            // The argument was copied from the member before the swap, so it must follow to the
            // new record; otherwise IsEnable below would read the old address.
            if (own) {
                eventInfo = m_EventInfo;
            }
        }
        m_SeenRevision = events->ListRevision();
    }
    if (eventInfo && !NEventInven::IsEnable(eventInfo, false)) {
        if (NEventDlg* dlg = NEventDlg::sm_Instance.Get()) {
            dlg->ActiveTab(eventInfo, false);
        }
    }
}

// Hours are padded to two digits, with minutes and seconds fixed at zero: hour 9 gives "09:00:00"
// and hour 21 gives "21:00:00".
std::string NEventPage::PeriodWithHours(const NetEventInfo& info) {
    return eng::TextFormat::Format("{0} {1} ~ {2} {3}", info.beginDate.ToString("yyyy-MM-dd"),
                                   eng::TextFormat::Format("{0:00}:00:00", static_cast<int>(info.beginHour)),
                                   info.endDate.ToString("yyyy-MM-dd"),
                                   eng::TextFormat::Format("{0:00}:00:00", static_cast<int>(info.endHour)));
}

std::string NEventPage::PeriodDates(const NetEventInfo& info) {
    return eng::TextFormat::Format("{0} ~ {1}", info.beginDate.ToString("yyyy-MM-dd"),
                                   info.endDate.ToString("yyyy-MM-dd"));
}

// The pointer leads into the store's own list, so it must be looked up again once that list has
// been replaced.
const NetEventInfo* NEventPage::RunningEvent(NEventType type) {
    NEventInven* events = NEventInven::sm_Instance.Get();
    return events ? events->GetEnableEvent(type) : nullptr;
}

// True means the request was started, not that the claim succeeded. The flag must be a member of
// the row, or live at least as long, because the reply writes to it through a raw pointer.
bool NEventPage::SendClaim(eng::Component& row, bool& requesting, NEventType type, int eventNum, int step,
                           std::function<void()> answered, std::vector<NetUseMaterial> materials) {
    NSession* session = NSession::sm_Session();
    if (!session || requesting) {
        return false;
    }
    // Set before the task starts: a reply arriving during StartTask would otherwise clear the flag
    // first and leave it stuck at true.
    requesting = true;
    // The flag lives in the row: it is touched only while the row does.
    session->StartTask(session->Process_GameEventClear(
        type, eventNum, step, std::move(materials),
        [self = eng::Ref<eng::Component>(&row), flag = &requesting, answered = std::move(answered)](bool) {
            // The reply's bool is ignored, so a refused claim unlocks the row too. The flag is
            // cleared before the callback runs, so a redraw made there sees the row as free.
            if (self.Get()) {
                *flag = false;
                if (answered) {
                    answered();
                }
            }
        }));
    return true;
}

namespace {

// A reward slot's place in its row: the picture and the name under it, for the slot to fill.
struct RewardSlotParts {
    eng::SceneObject* object;
    eng::GuiSprite* picture;
    eng::GuiLabel* name;
};

RewardSlotParts AddRewardSlotParts(eng::SceneObject& row, const char* name, float x) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(row, name, x, 0.0f);
    auto* picture = object->AddComponent<eng::GuiSprite>();
    picture->SetDimensions(64, 64);
    return {object, picture, NMessageBoxSlots::AddLabelAt(*object, "TxName", 0.0f, -44.0f, 160)};
}

}  // namespace

void NEventPage::AddRewardSlots(eng::SceneObject& row, float x, eng::Ref<NUpdateItemInfo>& item,
                                eng::Ref<NUpdateCardInstInfo>& card) {
    // Each slot shows the reward's picture and name: the row tells what it pays.
    const RewardSlotParts itemParts = AddRewardSlotParts(row, "RewardItem", x);
    auto* itemSlot = itemParts.object->AddComponent<NUpdateItemInfo>();
    itemSlot->SpIcon = eng::Ref<eng::GuiSprite>(itemParts.picture);
    itemSlot->m_TxName = eng::Ref<eng::GuiLabel>(itemParts.name);
    item = eng::Ref<NUpdateItemInfo>(itemSlot);
    const RewardSlotParts cardParts = AddRewardSlotParts(row, "RewardCard", x);
    auto* cardSlot = cardParts.object->AddComponent<NUpdateCardInstInfo>();
    cardSlot->SpIcon = eng::Ref<eng::GuiSprite>(cardParts.picture);
    cardSlot->TxName = eng::Ref<eng::GuiLabel>(cardParts.name);
    card = eng::Ref<NUpdateCardInstInfo>(cardSlot);
}

void NEventPage::AddShownHero(eng::SceneObject& root) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "Card", 0.0f, 0.0f);
    auto* card = object->AddComponent<NUpdateCardInstInfo>();
    auto* picture = object->AddComponent<eng::GuiSprite>();
    picture->SetDimensions(100, 100);
    card->SpIcon = eng::Ref<eng::GuiSprite>(picture);
    card->TxName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxName", 0.0f, -70.0f, 160));
}

// The stage goes into the session first, since LoadToSceneStage takes no argument. Closing the
// window does not depend on the load having happened.
void NEventPage::LoadStage(NSceneStage stage, bool closeWindow) {
    NSession* session = NSession::Existing();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (session && manager) {
        session->SetToSceneStage(stage);
        manager->LoadToSceneStage();
    }
    if (closeWindow) {
        if (NEventDlg* dlg = NEventDlg::sm_Instance.Get()) {
            dlg->OnClick_Close();
        }
    }
}
