/*
 * Shows one day's reward in the seven-day event: its pictures, its taken or missed mark and its
 * get button. Build creates the widgets once, and UpdateGui then redraws them from a step,
 * clearing the marks and the button before the day's state is worked out from the user's
 * attendance board. That lookup leaves the board's net record in m_NetAttendenceInfo, which
 * OnClick_Get later needs to send the claim. The updates check each widget reference first, so an
 * absent part is skipped while the rest is still drawn.
 */
#include "client/shop/packages/sevenday/NPackage7DayRewardGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/packages/pages/NPackageRewardGui.h"
#include "client/shop/packages/sevenday/NPackage7DayDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"

// The two marks exclude each other: true shows the taken mark and hides the missed one, false does
// the reverse. Showing neither is a third state, which only the reset at the top of UpdateGui
// produces.
void NPackage7DayRewardGui::SetComplete(bool complete) {
    if (eng::SceneObject* taken = m_ObjComplete.Get()) {
        taken->SetActive(complete);
    }
    if (eng::SceneObject* missed = m_ObjFail.Get()) {
        missed->SetActive(!complete);
    }
}

// The selection effect belongs to the dialog and is shared by its days, so the current day moves
// it to its own marker instead of showing one itself. Without an open dialog nothing happens.
void NPackage7DayRewardGui::PlaceSelectFx() {
    NPackage7DayDlg* dialog = NPackage7DayDlg::sm_Instance.Get();
    eng::SceneObject* fx = m_PosFx.Get();
    if (dialog && fx) {
        dialog->SetSelectFx(fx->Position());
    }
}

void NPackage7DayRewardGui::ShowGet() {
    if (eng::GuiButton* get = m_BtnGet.Get()) {
        get->Owner().SetActive(true);
    }
    // The pictures hang under this place, so moving it lifts them together and makes room for the
    // button. Build puts the button directly under the root, so it stays where it is.
    if (eng::SceneObject* place = m_ObjPos.Get()) {
        place->SetLocalPosition(m_GetPos);
    }
}

void NPackage7DayRewardGui::UpdateGui(std::uint32_t AttendanceIndex,
                                      const NAttendanceData::NAttendanceStepData* stepData) {
    // Marks and button start hidden on each update, because the state code below only switches
    // things on. Without this reset a day redrawn for another step would keep the old mark or
    // button.
    for (eng::SceneObject* part : {m_ObjComplete.Get(), m_ObjFail.Get()}) {
        if (part) {
            part->SetActive(false);
        }
    }
    if (eng::GuiButton* get = m_BtnGet.Get()) {
        get->Owner().SetActive(false);
    }
    if (!stepData) {
        return;
    }
    // This has to come before the state update: ShowGet moves the place to m_GetPos, and resetting
    // it afterwards would undo that.
    if (eng::SceneObject* place = m_ObjPos.Get()) {
        place->SetLocalPosition(m_DefaultPos);
    }
    if (AttendanceIndex == NShopPackageInven::ATTENDENCE_7DAY_EVENT) {
        UpdateRewardRuby(AttendanceIndex, *stepData);
    }
    // The loop below visits only as many places as the step has rewards, so cards left over from a
    // longer list must be hidden first.
    for (const eng::Ref<NUpdateCardInstInfo>& card : m_RewardCardList) {
        if (NUpdateCardInstInfo* live = card.Get()) {
            live->Owner().SetActive(false);
        }
    }
    if (stepData->m_RewardData) {
        const auto& rewards = stepData->m_RewardData->m_Rewards;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            // A reward beyond the built places, or one whose template was not found, gets null
            // here instead of an index past the end. With two slots and three rewards, i = 2
            // yields null for both widgets.
            NUpdateCardInstInfo* card = i < m_RewardCardList.size() ? m_RewardCardList[i].Get() : nullptr;
            NUpdateItemInfo* item = i < m_RewardItemList.size() ? m_RewardItemList[i].Get() : nullptr;
            NPackageRewardGui::ShowPicture(NPackageRewardGui::PictureOf(rewards[i].get(), true), card, item,
                                           true);
        }
    }
    // The layout runs last, after the pictures have been switched on or off, so that it works on
    // the final set of cells.
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->SetRepositionNow(true);
        grid->Reposition();
    }
}

void NPackage7DayRewardGui::UpdateRewardRuby(std::uint32_t AttendanceIndex,
                                             const NAttendanceData::NAttendanceStepData& stepData) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NUserInstance::AttendenceInstance* board = user ? user->FindAttendenceByIndex(AttendanceIndex) : nullptr;
    m_NetAttendenceInfo = board ? board->net : nullptr;
    // Days the board has not reached show neither mark nor button: with Day at 3, step 4 stops
    // here while steps 1 to 3 go on. Passing this test also means user is not null, since the
    // record can only come from a user's board.
    if (!m_NetAttendenceInfo || m_NetAttendenceInfo->Day < stepData.m_Day) {
        return;
    }
    const bool taken =
        user->FindAttendenceCheckInfo(AttendanceIndex, static_cast<std::uint8_t>(stepData.m_Day));
    if (taken) {
        SetComplete(true);
    }
    // The current day is matched against Attendence, while the test above used Day. With both at 3
    // and step 3 not yet taken, the effect moves here and the button shows if TodayRewarded is
    // unset; an untaken step 2 stays without a mark.
    const bool today = stepData.m_Day == m_NetAttendenceInfo->Attendence;
    if (today) {
        PlaceSelectFx();
    }
    if (!taken && today && !m_NetAttendenceInfo->TodayRewarded) {
        ShowGet();
    }
}

void NPackage7DayRewardGui::UpdateRewardFree(std::uint32_t AttendanceIndex,
                                             const NAttendanceData::NAttendanceStepData& stepData) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NUserInstance::AttendenceInstance* board = user ? user->FindAttendenceByIndex(AttendanceIndex) : nullptr;
    m_NetAttendenceInfo = board ? board->net : nullptr;
    if (!m_NetAttendenceInfo) {
        return;
    }
    if (stepData.m_Day == m_NetAttendenceInfo->Day) {
        if (AttendanceIndex == NShopPackageInven::ATTENDENCE_7DAY_EVENT) {
            PlaceSelectFx();
        }
        if (!m_NetAttendenceInfo->TodayRewarded) {
            ShowGet();
        } else {
            SetComplete(true);
        }
        return;
    }
    if (stepData.m_Day > m_NetAttendenceInfo->Day) {
        return;
    }
    // A passed day: missed while this board has claims, taken once one of them is this day's.
    for (const NetAttendenceCheckInfo& check : user->m_AttendenceCheckList) {
        if (check.AttendenceIndex != AttendanceIndex) {
            continue;
        }
        SetComplete(false);
        if (check.Day == stepData.m_Day) {
            SetComplete(true);
            break;
        }
    }
}

void NPackage7DayRewardGui::OnClick_Get() {
    NSession* session = NSession::sm_Session();
    // The claim names only the board, not the day. The record is the one stored by the last state
    // update, so before such an update, or without a session, a click does nothing.
    if (m_NetAttendenceInfo && session) {
        StartTask(session->Process_AttendenceCheck(m_NetAttendenceInfo->AttendenceIndex),
                  "Process_AttendenceCheck");
    }
}

NPackage7DayRewardGui* NPackage7DayRewardGui::Build(eng::SceneObject& root, int slots) {
    auto* reward = root.AddComponent<NPackage7DayRewardGui>();
    eng::SceneObject* place = NMessageBoxSlots::AddChild(root, "ObjPos", 0.0f, 0.0f);
    reward->m_ObjPos = eng::Ref<eng::SceneObject>(place);
    eng::SceneObject* rewards = NMessageBoxSlots::AddChild(*place, "Grid", 0.0f, 0.0f);
    auto* grid = rewards->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(100.0f);
    grid->SetCellHeight(100.0f);
    reward->m_Grid = eng::Ref<eng::GuiGrid>(grid);
    const auto card = NObjectTemplate::Find(NConstants::Hero_CardInfoSmall_Path);
    const auto item = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
    // Each slot gets a card and an item widget, both hidden until UpdateGui fills them. The lists
    // take only widgets that were really created, so a missing template leaves its list empty and
    // the lookup in UpdateGui falls back to null.
    for (int i = 0; i < slots; ++i) {
        eng::SceneObject* madeCard = card ? NGuiBase::AddChild(rewards, *card, false) : nullptr;
        if (auto* widget = madeCard ? madeCard->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr) {
            madeCard->SetActive(false);
            reward->m_RewardCardList.emplace_back(widget);
        }
        eng::SceneObject* madeItem = item ? NGuiBase::AddChild(rewards, *item, false) : nullptr;
        if (auto* widget = madeItem ? madeItem->GetComponentInChildren<NUpdateItemInfo>(true) : nullptr) {
            madeItem->SetActive(false);
            reward->m_RewardItemList.emplace_back(widget);
        }
    }
    eng::SceneObject* complete = NMessageBoxSlots::AddChild(root, "ObjComplete", 0.0f, 0.0f);
    complete->AddComponent<eng::GuiSprite>()->SetSpriteName("complete");
    complete->SetActive(false);
    reward->m_ObjComplete = eng::Ref<eng::SceneObject>(complete);
    eng::SceneObject* fail = NMessageBoxSlots::AddChild(root, "ObjFail", 0.0f, 0.0f);
    fail->SetActive(false);
    reward->m_ObjFail = eng::Ref<eng::SceneObject>(fail);
    // The button finds its handler by this name, which must match the operation registered for the
    // class in the header.
    reward->m_BtnGet = eng::Ref<eng::GuiButton>(
        NMessageBoxSlots::AddButton(root, "Btn_Get", 0.0f, -70.0f, reward, "OnClick_Get", "Label_Receipt"));
    reward->m_BtnGet->Owner().SetActive(false);
    reward->m_PosFx = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "PosFx", 0.0f, 0.0f));
    return reward;
}
