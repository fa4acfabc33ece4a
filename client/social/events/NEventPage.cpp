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
        if (m_SeenRevision && *m_SeenRevision != events->ListRevision()) {
            // Compared, never read: the old record may be gone.
            const bool own = eventInfo == m_EventInfo;
            m_EventInfo = m_EventType == NEventType::None ? nullptr : events->GetEnableEvent(m_EventType);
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

const NetEventInfo* NEventPage::RunningEvent(NEventType type) {
    NEventInven* events = NEventInven::sm_Instance.Get();
    return events ? events->GetEnableEvent(type) : nullptr;
}

bool NEventPage::SendClaim(eng::Component& row, bool& requesting, NEventType type, int eventNum, int step,
                           std::function<void()> answered, std::vector<NetUseMaterial> materials) {
    NSession* session = NSession::sm_Session();
    if (!session || requesting) {
        return false;
    }
    requesting = true;
    // The flag lives in the row: it is touched only while the row does.
    session->StartTask(session->Process_GameEventClear(
        type, eventNum, step, std::move(materials),
        [self = eng::Ref<eng::Component>(&row), flag = &requesting, answered = std::move(answered)](bool) {
            if (self.Get()) {
                *flag = false;
                if (answered) {
                    answered();
                }
            }
        }));
    return true;
}

void NEventPage::AddRewardSlots(eng::SceneObject& row, float x, eng::Ref<NUpdateItemInfo>& item,
                                eng::Ref<NUpdateCardInstInfo>& card) {
    // Each slot shows the reward's picture and name: the row tells what it pays.
    eng::SceneObject* itemObject = NMessageBoxSlots::AddChild(row, "RewardItem", x, 0.0f);
    auto* itemSlot = itemObject->AddComponent<NUpdateItemInfo>();
    auto* itemPicture = itemObject->AddComponent<eng::GuiSprite>();
    itemPicture->SetDimensions(64, 64);
    itemSlot->SpIcon = eng::Ref<eng::GuiSprite>(itemPicture);
    itemSlot->m_TxName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*itemObject, "TxName", 0.0f, -44.0f, 160));
    item = eng::Ref<NUpdateItemInfo>(itemSlot);
    eng::SceneObject* cardObject = NMessageBoxSlots::AddChild(row, "RewardCard", x, 0.0f);
    auto* cardSlot = cardObject->AddComponent<NUpdateCardInstInfo>();
    auto* cardPicture = cardObject->AddComponent<eng::GuiSprite>();
    cardPicture->SetDimensions(64, 64);
    cardSlot->SpIcon = eng::Ref<eng::GuiSprite>(cardPicture);
    cardSlot->TxName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*cardObject, "TxName", 0.0f, -44.0f, 160));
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
