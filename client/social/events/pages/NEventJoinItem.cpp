/*
 * Runs one row of the login-time page as a small state machine. UpdateGui takes a fresh copy of
 * the record and has UpdateState choose between taken, counting and waiting; UpdateTime then moves
 * a counting row to GET once enough has been played, so it must follow each UpdateGui. SetState
 * switches the widgets, and OnClick_Get sends the claim. The current step comes from the page in
 * the event dialog, and while that page cannot be found a row not yet taken stays counting.
 */
#include "client/social/events/pages/NEventJoinItem.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventJoin.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TimeSpan.h"

void NEventJoinItem::Init(int index, const NetEventInfo& eventInfo, int rewardTime, int rewardItem) {
    m_Index = index;
    m_EventInfo = eventInfo;
    m_RewardTime = rewardTime;
    if (eng::GuiLabel* name = m_TxName.Get()) {
        name->SetText(eng::TextFormat::Format(NUtil::Localize("Time_Value_Minute"), rewardTime));
    }
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (auto reward = data->FindRewardData(rewardItem)) {
            UpdateReward(reward.get());
        }
    }
}

void NEventJoinItem::UpdateReward(const NRewardData* rewardData) {
    // The same representative slot the event store shows for every reward preview.
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        events->UpdateReward(m_RewardCard.Get(), m_RewardItem.Get(), rewardData);
    }
}

void NEventJoinItem::UpdateGui(const NetEventInfo* eventInfo) {
    if (eventInfo) {
        m_EventInfo = *eventInfo;
    } else {
        m_EventInfo.reset();
    }
    // Each refresh starts from TIME_COUNT, the one state UpdateTime acts on, and UpdateState
    // overrides it for a taken or waiting row. Because the state really changes in between, those
    // rows also get their text written again.
    SetState(EState::TIME_COUNT);
    if (!m_EventInfo) {
        return;
    }
    UpdateState();
    NEventInven* events = NEventInven::sm_Instance.Get();
    if (m_State == EState::TIME_COUNT && m_TxState && events) {
        // Minutes become seconds here: a step of 30 minutes after 600 seconds of play shows 1200
        // seconds left.
        const double left = m_RewardTime * 60.0 - events->TodayJoinTime();
        m_TxState->SetText(NUtil::GetTimeSimpleString(eng::TimeSpan::FromSeconds(left)));
    }
}

void NEventJoinItem::UpdateState() {
    // UserData1 counts the steps taken while m_Index starts at 0: with UserData1 3, rows 0 to 2
    // are done and row 3 is not.
    if (m_EventInfo && m_EventInfo->UserData1 >= m_Index + 1) {
        SetState(EState::REWARD);
        return;
    }
    NEventDlg* dlg = NEventDlg::sm_Instance.Get();
    NEventJoin* page = dlg ? dlg->GetPage<NEventJoin>(NEventType::LoginTimeReward) : nullptr;
    if (!page) {
        return;
    }
    const NEventJoinItem* current = page->GetCurStepItem();
    // With step 3 current, row 3 counts down and the later rows wait. When the page has no current
    // row, index 0 stands in for it.
    SetState((current ? current->Index() : 0) == m_Index ? EState::TIME_COUNT : EState::WAITING);
}

void NEventJoinItem::UpdateTime() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    if (!m_EventInfo || m_State != EState::TIME_COUNT || !events) {
        return;
    }
    const double played = events->GetTotalTodayJoinTime();
    // Compared in minutes: a step of 30 is ready at 1800 seconds. From then on the state test
    // above returns early, until a refresh sets the row counting again.
    if (played / 60.0 >= m_RewardTime) {
        SetState(EState::GET);
    } else if (eng::GuiLabel* state = m_TxState.Get()) {
        state->SetText(NUtil::GetTimeSimpleString(eng::TimeSpan::FromSeconds(m_RewardTime * 60.0 - played)));
    }
}

void NEventJoinItem::SetState(EState state) {
    // Nothing is switched unless the state changes. The running count changes without that, so
    // UpdateGui and UpdateTime write its text themselves.
    if (state == m_State) {
        return;
    }
    eng::SceneObject* button = m_BtnGet ? &m_BtnGet->Owner() : nullptr;
    eng::SceneObject* holder = m_ObjState.Get();
    const auto show = [](eng::SceneObject* object, bool on) {
        // A taken or waiting row passes through TIME_COUNT and back on each refresh with the same
        // widgets shown, and this test spares it the repeated SetActive calls.
        if (object && object->ActiveSelf() != on) {
            object->SetActive(on);
        }
    };
    switch (state) {
        case EState::TIME_COUNT:
            show(button, false);
            show(holder, true);
            break;
        case EState::GET:
            show(button, true);
            show(holder, false);
            break;
        case EState::REWARD:
            show(button, false);
            show(holder, true);
            if (holder && m_TxState) {
                m_TxState->SetText(NUtil::Localize("Label_Done"));
            }
            break;
        case EState::WAITING:
            show(button, false);
            show(holder, true);
            if (holder && m_TxState) {
                m_TxState->SetText("--:--");
            }
            break;
        case EState::NONE:
            break;
    }
    m_State = state;
}

void NEventJoinItem::SetActiveArrow(bool active) {
    if (eng::SceneObject* arrow = m_ObjArrow.Get()) {
        arrow->SetActive(active);
    }
}

void NEventJoinItem::OnClick_Get() {
    NSession* session = NSession::sm_Session();
    // One take at a time: a second click while the first is on its way would claim the step twice.
    if (!m_EventInfo || !session || m_Requesting) {
        return;
    }
    // Set before the task starts, so that even an answer arriving at once clears the flag after it
    // was set.
    m_Requesting = true;
    session->StartTask(
        session->Process_GameEventClear(NEventType::LoginTimeReward, static_cast<int>(m_EventInfo->eventNum),
                                        m_Index + 1, {},
                                        [self = eng::Ref<NEventJoinItem>(this)](bool) {
                                            // The row may be gone when the answer comes, so it is
                                            // reached through the Ref and tested. The flag is
                                            // cleared whatever the result, which lets a failed
                                            // take be tried again.
                                            if (NEventJoinItem* row = self.Get()) {
                                                row->m_Requesting = false;
                                            }
                                        }),
        "Process_GameEventClear");
}
