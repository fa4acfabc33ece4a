/*
 * Runs the dice board: it draws the cells' rewards, sends a throw and presents the cell the server
 * answers. UpdateGui takes a UserData3 that differs from m_LastMovePos for a new throw and starts
 * RollDiceCo, which shows the number popup, waits and calls MovePlayer. Update then moves the
 * piece until Arrive, which may start a jump through MovePlayer. Cell numbers count from 1, so
 * cell n is m_DiceBlockList[n - 1]. MovePlayer writes the presented cell to both m_LastMovePos and
 * the held record, so one throw is not shown twice.
 */
#include "client/social/events/pages/NEventDiceGui.h"

#include "client/app/NAudioManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NDiceEventData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/social/events/pages/NEventDiceHelp.h"
#include "client/social/events/pages/NEventDiceRewardGui.h"
#include "client/social/events/pages/NEventDiceRollGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <glm/geometric.hpp>
#include <string>

namespace {

// The held dice record, without touching the page's own pointer.
NetEventInfo* HeldDiceRecord() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    // The record belongs to NEventInven; the const is cast away because MovePlayer writes the
    // presented cell back into it.
    return events ? const_cast<NetEventInfo*>(events->GetEnableEvent(NEventType::DiceGame)) : nullptr;
}

void PlayOnce(const std::shared_ptr<eng::AudioClip>& clip, std::string_view name) {
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (clip && audio) {
        audio->Play(clip, eng::Vector3(0.0f), name, NAudioManager::AudioKind::oneshot);
    }
}

}  // namespace

// On 20 cells, a throw from 4 to 9 gives 5, and one from 18 to 3 gives 3 - 18 + 20 = 5. Equal
// cells give 0.
int NEventDiceGui::ThrownNumber(int from, int to, int cells) { return to < from ? to - from + cells : to - from; }

void NEventDiceGui::Start() {
    m_EventInfo = RunningEvent(NEventType::DiceGame);
    if (m_EventInfo) {
        // Taken before UpdateGui runs, so a throw already in the record when the page opens is not
        // replayed; the piece is simply placed.
        m_LastMovePos = m_EventInfo->UserData3;
        if (eng::GuiLabel* label = m_TxEventTime.Get()) {
            label->SetText(PeriodDates(*m_EventInfo));
        }
    }
    UpdateGui();
}

void NEventDiceGui::BuildRewardIcons() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The flag is set only after these checks, so a refresh before the tables are there tries
    // again. Once set, cells whose row or reward was missing are not tried again.
    if (m_InitDice || m_DiceBlockList.empty() || !data) {
        return;
    }
    m_InitDice = true;
    // The start cell's reward is the finish reward of its own popup, not drawn on the board.
    for (std::size_t i = 1; i < m_DiceBlockList.size(); ++i) {
        eng::SceneObject* cell = m_DiceBlockList[i].Get();
        // List index 1 is cell 2, hence the row number i + 1.
        const auto row = data->FindDiceEventData(static_cast<int>(i) + 1);
        if (!cell || !row) {
            continue;
        }
        const auto reward = data->FindRewardData(row->m_RewardId);
        if (!reward) {
            continue;
        }
        if (eng::SceneObject* icon = NDataManager::CreateRewardGui(&*reward, m_CardInfoPrefab, m_ItemInfoPrefab)) {
            icon->SetParent(cell, false);
            icon->SetLocalPosition(eng::Vector3(0.0f));
        }
    }
}

// Called for every refresh, so it has to tell a new throw from a repeated record. UserData1 is the
// number of throws left, UserData2 the cell the piece stands on at rest, and UserData3 the
// destination to present.
void NEventDiceGui::UpdateGui() {
    BuildRewardIcons();
    m_EventInfo = RunningEvent(NEventType::DiceGame);
    if (!m_EventInfo) {
        return;
    }
    if (eng::GuiLabel* label = m_TxDice.Get()) {
        label->SetText(eng::TextFormat::Format(NUtil::Localize("Tag_Event_Dice"), m_EventInfo->UserData1));
    }
    if (m_EventInfo->UserData3 < 1 || m_EventInfo->UserData3 == m_LastMovePos) {
        // A presentation under way keeps its piece where it is until its walk starts.
        if (!m_Presenting) {
            MovePlayer(m_EventInfo->UserData2, m_EventInfo->UserData2, false);
        }
        return;
    }
    // Set before the task starts, so IsBusy blocks the button and a refresh leaves the piece alone
    // during the popup, when m_MoveFrom is still -1.
    m_Presenting = true;
    StartTask(RollDiceCo(m_LastMovePos, m_EventInfo->UserData3), "RollDiceCo");
}

eng::Task NEventDiceGui::RollDiceCo(int from, int to) {
    // The destination counts as given from now on, so a refresh during the presentation does not start
    // a second one.
    m_LastMovePos = to;
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (m_RollDicePrefab && manager) {
        eng::SceneObject* popup =
            manager->CreateGui(*m_RollDicePrefab, nullptr, GameLoad::CachingType::Mortality_LoadStep);
        if (NEventDiceRollGui* roll = popup ? popup->GetComponent<NEventDiceRollGui>() : nullptr) {
            // The popup reads the number in its own Start, so it has to be set right after
            // creation.
            roll->m_DiceNum = ThrownNumber(from, to, static_cast<int>(m_DiceBlockList.size()));
        }
        if (popup) {
            // The same length the template gives the popup as m_PresentTime, so the walk begins
            // about when the popup closes. Without a popup there is no wait.
            co_await eng::Seconds(kPresentSeconds);
        }
    }
    m_Presenting = false;
    // The jump count is per throw; without this reset, jumps of earlier throws would use up the
    // limit.
    m_Jumps = 0;
    MovePlayer(from, to, false);
}

// Equal cells place the piece at once and end any walk. Otherwise the piece is put on the first
// cell and Update does the rest, stepping through each cell or, when direct, heading straight for
// the target.
void NEventDiceGui::MovePlayer(int from, int to, bool diect) {
    m_MoveDirect = diect;
    eng::SceneObject* piece = m_PlayerObj.Get();
    if (from == to) {
        m_MoveFrom = -1;
        if (piece) {
            piece->SetLocalPosition(GetBlockPos(from));
        }
    } else {
        m_MoveFrom = from;
        m_MoveTo = to;
        if (piece) {
            piece->SetLocalPosition(GetBlockPos(from));
        }
        if (eng::GuiSprite* sprite = m_SpBtnDice.Get()) {
            sprite->SetAlpha(0.5f);
        }
    }
    // Marks the target as presented when the move starts, not when it ends. After a jump this is
    // the jump's target, so the next throw is counted and walked from there.
    if (NetEventInfo* held = HeldDiceRecord()) {
        m_LastMovePos = to;
        held->UserData3 = to;
    }
}

// Takes a cell number from 1 to the board's size; a number outside it, or a cell object that is
// gone, gives the board's origin.
eng::Vector3 NEventDiceGui::GetBlockPos(int idx) const {
    if (idx < 1 || idx > static_cast<int>(m_DiceBlockList.size())) {
        return eng::Vector3(0.0f);
    }
    const eng::SceneObject* cell = m_DiceBlockList[static_cast<std::size_t>(idx) - 1].Get();
    return cell ? cell->LocalPosition() : eng::Vector3(0.0f);
}

void NEventDiceGui::Update() {
    NEventPage::Update();
    eng::SceneObject* piece = m_PlayerObj.Get();
    if (m_MoveFrom < 0 || !piece) {
        return;
    }
    // A walk from 18 to 3 on 20 cells heads for 19, 20, 1, 2 and 3: the cell after 20 would be 21,
    // which wraps to 1.
    int waypoint = m_MoveDirect ? m_MoveTo : m_MoveFrom + 1;
    if (waypoint > static_cast<int>(m_DiceBlockList.size())) {
        waypoint = 1;
    }
    const float step = m_PlayerSpeed * eng::Time::DeltaTime();
    eng::Vector3 remaining = GetBlockPos(waypoint) - piece->LocalPosition();
    const float distance = glm::length(remaining);
    // Closer than one frame's step counts as reached, since a full step would overshoot. At speed
    // 600 and 60 frames a second a step is 10 units.
    if (distance < step) {
        if (waypoint == m_MoveTo) {
            Arrive();
            return;
        }
        m_MoveFrom = waypoint;
        PlayOnce(m_MoveBlockSound, "MoveBlockSound");
    }
    if (step > 0.0f) {
        // Two cells may share a position, and dividing by a zero distance would put invalid
        // numbers into the piece's position.
        if (distance > 0.0f) {
            remaining /= distance;
        }
        piece->SetLocalPosition(piece->LocalPosition() + remaining * step);
    }
}

void NEventDiceGui::Arrive() {
    if (eng::SceneObject* piece = m_PlayerObj.Get()) {
        // Update stops up to one step short, so the piece is set exactly on its cell.
        piece->SetLocalPosition(GetBlockPos(m_MoveTo));
    }
    // Cleared before the jump check, because MovePlayer sets it again when a jump follows; left at
    // -1, it ends the busy state.
    m_MoveFrom = -1;
    if (m_EventInfo) {
        if (m_EventInfo->UserData5 > 0 || m_EventInfo->UserData6 >= 1) {
            NNotice::OpenNotice(NUtil::Localize("Message_Achievement_Send_Post"));
        }
        // A jump that follows shows no second notice.
        m_EventInfo = nullptr;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindDiceEventData(m_MoveTo) : NRowRef<NDiceEventData>();
    // A missing row counts as no jump, like a jump id of 0.
    const int jump = row ? row->m_JumpId : 0;
    // Jump cells that lead into each other would jump for ever; the piece stops after a board's worth.
    if (jump > 0 && jump != m_MoveTo && m_Jumps < MaxJumps()) {
        ++m_Jumps;
        // The throw button stays dimmed through the jump and is restored by the landing that leads
        // to no further one.
        MovePlayer(m_MoveTo, jump, true);
    } else if (eng::GuiSprite* sprite = m_SpBtnDice.Get()) {
        sprite->SetAlpha(1.0f);
    }
    PlayOnce(m_ArriveBlockSound, "ArriveBlockSound");
}

void NEventDiceGui::OnClick_RollDice() {
    NSession* session = NSession::sm_Session();
    const NetEventInfo* record = RunningEvent(NEventType::DiceGame);
    // One throw at a time: a press during a presentation or while a throw is on its way threw again
    // before the player saw the first.
    if (IsBusy() || !record) {
        return;
    }
    if (record->UserData1 < 1) {
        NOkMessageBox::OpenNotice("Tag_Event_Dice_No_Ticket");
        return;
    }
    if (!session) {
        return;
    }
    // Set before the task starts, so a second press is already refused. The callback only clears
    // the flag; the result is presented when UpdateGui sees the changed record.
    m_Requesting = true;
    session->StartTask(session->Process_EventThrowDice([self = eng::Ref<NEventDiceGui>(this)](bool) {
        // The task runs on the session and can outlast the page, so the page is looked up again
        // through the Ref.
        if (NEventDiceGui* page = self.Get()) {
            page->m_Requesting = false;
        }
    }),
                       "Process_EventThrowDice");
}

void NEventDiceGui::OnClick_FinishReward() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!manager) {
        return;
    }
    eng::SceneObject* dialog =
        manager->PushDialog(NConstants::NEventDiceRewardGui_Path, GameLoad::CachingType::Mortality_LoadStep);
    NEventDiceRewardGui* popup = dialog ? dialog->GetComponent<NEventDiceRewardGui>() : nullptr;
    // Row 1 is the start cell, whose reward BuildRewardIcons leaves off the board. If the row is
    // missing, the popup still opens but is not filled.
    const auto row = data ? data->FindDiceEventData(1) : NRowRef<NDiceEventData>();
    if (popup && row) {
        popup->UpdateGui(*row);
    }
}

void NEventDiceGui::RegisterTemplates() {
    NEventDiceHelp::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventDiceGui>();
        page->m_TxEventTime = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
        page->m_TxDice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxDice", -250.0f));
        // Twenty cells round a rectangle, cell 1 in the lower left corner.
        eng::SceneObject* board = NMessageBoxSlots::AddChild(root, "Board", 0.0f, 0.0f);
        constexpr int kCells = 20;
        for (int i = 0; i < kCells; ++i) {
            float x = 0.0f;
            float y = 0.0f;
            if (i < 6) {
                x = -300.0f + 120.0f * static_cast<float>(i), y = -160.0f;
            } else if (i < 10) {
                x = 300.0f, y = -160.0f + 80.0f * static_cast<float>(i - 5);
            } else if (i < 16) {
                x = 300.0f - 120.0f * static_cast<float>(i - 10), y = 160.0f;
            } else {
                x = -300.0f, y = 160.0f - 80.0f * static_cast<float>(i - 15);
            }
            // Cells have to be added in number order, because GetBlockPos and the reward rows rely
            // on the position in this list.
            page->m_DiceBlockList.emplace_back(
                NMessageBoxSlots::AddChild(*board, "Block" + std::to_string(i + 1), x, y));
        }
        page->m_PlayerObj = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*board, "Player", 0.0f, 0.0f));
        // Board units per second, replacing the field's default of 10; a gap of 120 units takes
        // about 0.2 seconds.
        page->m_PlayerSpeed = 600.0f;
        page->m_CardInfoPrefab = NObjectTemplate::Find(NConstants::Hero_CardInfoSmall_Path);
        page->m_ItemInfoPrefab = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
        page->m_RollDicePrefab = NObjectTemplate::Find(NEventDiceRollGui::kPath);
        eng::GuiButton* roll = NMessageBoxSlots::AddButton(root, "Btn_RollDice", 0.0f, -40.0f, page,
                                                           "OnClick_RollDice", "Label_Event_Dice_Roll");
        // The sprite on the button's own object, which MovePlayer dims to half and Arrive
        // restores.
        page->m_SpBtnDice = eng::Ref<eng::GuiSprite>(roll->Owner().GetComponent<eng::GuiSprite>());
        NMessageBoxSlots::AddButton(root, "Btn_FinishReward", 0.0f, 40.0f, page, "OnClick_FinishReward",
                                    "Label_Reward");
    });
    NObjectTemplate::Register(NEventDiceRollGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NEventDiceRollGui>();
        popup->m_TxDiceNum = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxDiceNum", 0.0f));
        popup->m_PresentTime = kPresentSeconds;
    });
    NObjectTemplate::Register(NConstants::NEventDiceRewardGui_Path, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NEventDiceRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *popup, 400, 300);
        popup->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 100.0f));
        popup->m_ObjGui = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ObjGui", 0.0f, 0.0f));
        popup->m_ItemInfoPrefab = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
        // Without it a player without a back key could never leave the popup.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, popup, "OnClick_Close", "Tag_Close");
    });
}
