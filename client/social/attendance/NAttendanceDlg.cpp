/*
 * Draws the account's attendance board and sends the claim for today's reward. RefreshGui rebuilds
 * the day rows from the board's data row, while RefreshChild only restamps the existing rows and
 * the check button, which is enough when the waiting flag changes or an answer arrives. Both look
 * the account's board up afresh, so it must be up to date before they are called. Independent of
 * any open dialog, the static milestone goods are drawn by ReprefixReward and read back by
 * GetRepresentativeGoods.
 */
#include "client/social/attendance/NAttendanceDlg.h"

#include "client/app/NAudioManager.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/attendance/NAttendanceGoods.h"
#include "client/social/attendance/NAttendanceObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

// The pause before a board whose claim failed closes.
constexpr float kCloseWait = 0.5f;

}  // namespace

void NAttendanceDlg::Awake() {
    sm_Instance = eng::Ref<NAttendanceDlg>(this);
}

void NAttendanceDlg::Start() {
    NGuiBase::Start();
    RefreshGui();
}

void NAttendanceDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another board may have taken the reference in its own Awake; only the board it still points
    // to clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NAttendanceDlg::SetWaitForServer(bool wait) {
    m_WaitForServer = wait;
    RefreshChild();
}

void NAttendanceDlg::AttendenceCheck() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NUserInstance::AttendenceInstance* board = user ? user->FindAttendence(m_AttendanceType) : nullptr;
    NSession* session = NSession::Existing();
    if (m_WaitForServer || !board || !board->net || board->net->TodayRewarded || !session) {
        return;
    }
    // The flag goes up before the request starts, which disables the button and makes a second
    // click return at the check above. It stays up until SetWaitForServer(false) or CloseCo lowers
    // it.
    SetWaitForServer(true);
    session->StartTask(session->Process_AttendenceCheck(board->net->AttendenceIndex));
}

void NAttendanceDlg::RecvReward() {
    // The stamps come from the account's board, so the answer must be written there before this
    // call. The waiting flag is left as it is.
    RefreshChild();
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (audio && m_ClearSound) {
        audio->Play(m_ClearSound, eng::Vector3(0.0f), Owner().Name(), NAudioManager::AudioKind::oneshot);
    }
}

void NAttendanceDlg::RefreshGui() {
    for (const eng::Ref<NAttendanceObject>& day : m_Days) {
        // A row may already be gone, hence the check. The list is cleared after the loop so that
        // RefreshChild meets no rows of the previous board.
        if (NAttendanceObject* object = day.Get()) {
            eng::World::Destroy(&object->Owner());
        }
    }
    m_Days.clear();
    m_AttendenceIndex = 0;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NUserInstance::AttendenceInstance* board = user ? user->FindAttendence(m_AttendanceType) : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NAttendanceData> row =
        board && board->net && data ? data->FindAttendanceDataMap(board->net->AttendenceIndex) : nullptr;
    if (!row) {
        // Without a board this still has work to do: no row is left to stamp, but the check button
        // gets disabled.
        RefreshChild();
        return;
    }
    m_AttendenceIndex = row->m_DataIndex;
    if (eng::GuiLabel* title = m_TxTitle.Get()) {
        title->SetText(NUtil::Localize(row->m_NameNs));
    }
    if (eng::SceneObject* list = m_DayList.Get()) {
        for (const auto& [day, step] : row->m_Step) {
            NAttendanceObject* object = NAttendanceObject::Create(*list, day);
            object->SetData(day, NAttendanceObject::RewardText(step.m_RewardData));
            m_Days.emplace_back(object);
        }
    }
    RefreshChild();
}

void NAttendanceDlg::RefreshChild() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NUserInstance::AttendenceInstance* board = user ? user->FindAttendence(m_AttendanceType) : nullptr;
    const NetAttendenceInfo* net = board ? board->net.get() : nullptr;
    for (const eng::Ref<NAttendanceObject>& ref : m_Days) {
        NAttendanceObject* day = ref.Get();
        if (!day) {
            continue;
        }
        day->SetState(NAttendanceObject::StateOf(net, day->Day()));
    }
    if (eng::GuiButton* check = m_BtnCheck.Get()) {
        check->SetIsEnabled(net && !net->TodayRewarded && !m_WaitForServer);
    }
}

eng::Task NAttendanceDlg::CloseCo() {
    // Lowered directly rather than through SetWaitForServer, so the check button is not refreshed
    // before the pause.
    m_WaitForServer = false;
    co_await eng::RealSeconds{kCloseWait};
    OnClick_Close();
}

void NAttendanceDlg::RegisterTemplate() {
    const std::pair<const char*, NAttendanceData::NAttendanceType> boards[] = {
        {kPath, NAttendanceData::NAttendanceType::Default},
    };
    for (const auto& [path, type] : boards) {
        NObjectTemplate::Register(path, "UI", [type](eng::SceneObject& root) {
            auto* dialog = root.AddComponent<NAttendanceDlg>();
            // Start looks the account's board up by this type, so the template sets it while
            // building.
            dialog->m_AttendanceType = type;
            NMessageBoxSlots::BuildFrame(root, *dialog, 900, 520);
            dialog->m_TxTitle = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxTitle", 220.0f));
            dialog->m_DayList = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("DayList", &root));
            // The click is bound by name, so the text must match the operation listed in
            // ENG_OPERATIONS.
            dialog->m_BtnCheck = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
                root, "Btn_Check", -120.0f, -220.0f, dialog, "OnClick_Check", "Label_Attendance_Check"));
            NMessageBoxSlots::AddButton(root, "Btn_Close", 120.0f, -220.0f, dialog, "OnClick_Close",
                                        "Tag_Close");
        });
    }
}

void NAttendanceDlg::ReprefixReward() {
    // Emptied first, so a missing account, board or row leaves no goods from an earlier draw.
    sm_Representatives = {};
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NUserInstance::AttendenceInstance* board =
        user ? user->FindAttendence(NAttendanceData::NAttendanceType::Default) : nullptr;
    const auto row =
        board && board->net && data ? data->FindAttendanceDataMap(board->net->AttendenceIndex) : nullptr;
    if (!row) {
        return;
    }
    for (int index = 0; index < kMilestoneCount; ++index) {
        Goods& goods = sm_Representatives[static_cast<std::size_t>(index)];
        // Pick nulls both outputs itself when it finds nothing, so its result is not needed here.
        NAttendanceGoods::Pick(*row, index, goods.card, goods.item);
    }
}

bool NAttendanceDlg::GetRepresentativeGoods(int index, std::shared_ptr<const NCardData>& card,
                                            std::shared_ptr<const NItemData>& item) {
    // Cleared before the range check, so an index such as -1 or 4 also returns with both null.
    card = nullptr;
    item = nullptr;
    if (index < 0 || index >= kMilestoneCount) {
        return false;
    }
    const Goods& goods = sm_Representatives[static_cast<std::size_t>(index)];
    card = goods.card;
    item = goods.item;
    return card || item;
}
