/*
 * Shows one step of an attendance board as a row and sends the claim for it. The long UpdateGui
 * stores the step, the board index and the product and fills in the texts and rewards; the short
 * one reuses those stored values to refresh the claim state alone. Both end in UpdateRewardRuby,
 * which also keeps the player's board that OnClick_Get needs.
 */
#include "client/shop/packages/pages/NPackageAttendanceConditionGui.h"

#include "client/base/NUtil.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/packages/pages/NPackageRewardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NPackageAttendanceConditionGui::UpdateGui(std::uint32_t AttendanceIndex,
                                               const NAttendanceData::NAttendanceStepData& stepData,
                                               std::shared_ptr<const NProductData> productData) {
    m_Index = stepData.m_Day;
    m_AttendanceIndex = AttendanceIndex;
    m_AttendanceStepData = stepData;
    // Stored before UpdateRewardRuby runs, since that reads m_ProductData to see whether the
    // package can be bought again.
    m_ProductData = std::move(productData);
    if (eng::GuiLabel* name = m_TxName.Get()) {
        name->SetText(eng::TextFormat::Format(NUtil::Localize("Event_Package_Day_Count"), stepData.m_Day));
    }
    if (stepData.m_RewardData) {
        UpdateReward(*stepData.m_RewardData);
    }
    RepositionRewards();
    UpdateRewardRuby(AttendanceIndex, stepData);
}

void NPackageAttendanceConditionGui::UpdateRewardRuby(std::uint32_t AttendanceIndex,
                                                      const NAttendanceData::NAttendanceStepData& stepData) {
    // State 0 is the fallback for each path that sets nothing else; 2 marks a step already taken
    // and 1 a step that can be claimed now.
    SetGetButtonState(0);
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NUserInstance::AttendenceInstance* board = user ? user->FindAttendenceByIndex(AttendanceIndex) : nullptr;
    m_NetAttendenceInfo = board ? board->net : nullptr;
    // A board here also means that user is not null, which the lookup further down relies on. With
    // Day at 3, step 5 stops here and stays at 0.
    if (!m_NetAttendenceInfo || m_NetAttendenceInfo->Day < stepData.m_Day) {
        return;
    }
    // While the package can be bought again, the last cycle's taken steps no longer count.
    const bool buyable =
        m_ProductData && NShopPackageInven::IsEnableBuyAttendence7DayRuby(m_ProductData->m_ProductIndex);
    if (!buyable &&
        user->FindAttendenceCheckInfo(AttendanceIndex, static_cast<std::uint8_t>(stepData.m_Day))) {
        SetGetButtonState(2);
        return;
    }
    // With Attendence at 3 and today's reward still open, step 3 becomes 1 while an untaken step 2
    // stays at 0.
    if (stepData.m_Day == m_NetAttendenceInfo->Attendence && !m_NetAttendenceInfo->TodayRewarded) {
        SetGetButtonState(1);
    }
}

void NPackageAttendanceConditionGui::UpdateGui() {
    if (m_AttendanceStepData) {
        UpdateRewardRuby(m_AttendanceIndex, *m_AttendanceStepData);
    }
}

void NPackageAttendanceConditionGui::OnClick_Get() {
    NSession* session = NSession::sm_Session();
    if (m_NetAttendenceInfo && session) {
        // The request names the board and not the day.
        StartTask(session->Process_AttendenceCheck(m_NetAttendenceInfo->AttendenceIndex),
                  "Process_AttendenceCheck");
    }
}

void NPackageAttendanceConditionGui::RegisterTemplate() {
    NPackageRewardGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        BuildRow(root, *root.AddComponent<NPackageAttendanceConditionGui>());
    });
}
