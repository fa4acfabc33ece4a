/*
 * Builds one row of a friend list and turns its buttons into requests to the server. Create makes
 * the labels and the buttons for one kind of list, and SetFriend then gives the row its player and
 * writes the texts. The click handlers do nothing without a player. Apart from the friendly match,
 * which hands the friend on to the battle, a click starts a session task and leaves the row itself
 * unchanged.
 */
#include "client/social/friends/NFriendInfoBaseGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/social/NFriendInstance.h"
#include "client/model/social/NFriendInven.h"
#include "client/net/session/NSession.h"
#include "client/net/session/WebResultCodeHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

namespace {

// One button: the list whose rows carry it, its object name, the operation called on the row and
// its label key. The operation is given by name, so it has to match one listed in the class's
// ENG_OPERATIONS. Buttons of the same list appear from left to right in table order.
struct RowButton {
    FriendListType type;
    const char* name;
    const char* operation;
    const char* label;
};

// The buttons of each list's rows.
constexpr RowButton kButtons[] = {
    {FriendListType::GameFriend, "Btn_Honor", "OnClick_SendHonor", "Label_Friend_Honor"},
    {FriendListType::GameFriend, "Btn_Delete", "OnClick_Delete", "Label_Friend_Delete"},
    {FriendListType::GameFriend, "Btn_Visit", "OnClick_Visit", "Label_Friend_Visit"},
    {FriendListType::GameFriend, "Btn_Pvp", "OnClick_Pvp", "Label_Friend_Pvp"},
    {FriendListType::RequestRecv, "Btn_Accept", "OnClick_Accept", "Label_Friend_Accept"},
    {FriendListType::RequestRecv, "Btn_Reject", "OnClick_Reject", "Label_Friend_Reject"},
    {FriendListType::RequestSend, "Btn_Cancel", "OnClick_Cancel", "Label_Friend_Cancel"},
    {FriendListType::Recommend, "Btn_Invite", "OnClick_Invite", "Label_Friend_Invite"},
};

void SetLabel(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

}  // namespace

// The type should be the one the row was created with: it decides here whether the honour state
// shows, but the buttons were chosen in Create and do not change. The entry is shared with whoever
// else holds it, not copied.
void NFriendInfoBaseGui::SetFriend(FriendListType type, std::shared_ptr<NFriendInstance> entry) {
    m_Type = type;
    m_Friend = std::move(entry);
    UpdateGui();
}

void NFriendInfoBaseGui::UpdateGui() {
    if (!m_Friend) {
        return;
    }
    SetLabel(m_TxName, eng::GuiLabel::EscapeMarkup(m_Friend->friend_name));
    SetLabel(m_TxIntroduction, eng::GuiLabel::EscapeMarkup(m_Friend->friend_self_introduction));
    if (m_Type == FriendListType::GameFriend) {
        SetLabel(m_TxHonor, m_Friend->IsSendHonorReady() ? "honour ready" : "honoured");
    } else {
        // Only friends have an honour state. The label is cleared for the other lists so that no
        // earlier text remains when the row changes its type.
        SetLabel(m_TxHonor, "");
    }
}

namespace {

NSession* Session() {
    return NSession::Existing();
}

}  // namespace

void NFriendInfoBaseGui::OnClick_SendHonor() {
    NSession* session = Session();
    // Readiness is asked again at the click, because the honour button is there whether or not the
    // friend has been honoured already.
    if (!session || !m_Friend || !m_Friend->IsSendHonorReady()) {
        return;
    }
    // The waiting box opens before the task starts, so it is up before an answer can arrive.
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    session->StartTask(session->Process_FriendSendHonor(m_Friend->friend_id));
}

void NFriendInfoBaseGui::OnClick_Visit() {
    // A visit goes by Seq and not by friend_id as the other requests do; a Seq of 0 sends nothing.
    if (NSession* session = Session(); session && m_Friend && m_Friend->Seq() != 0) {
        session->StartTask(
            session->Process_Visit(m_Friend->Seq(), m_Friend->friend_name, TroopType::Troop_Pvp));
    }
}

void NFriendInfoBaseGui::OnClick_Pvp() {
    NVisitInven* visit = NVisitInven::sm_Instance.Get();
    if (!visit || !m_Friend) {
        return;
    }
    // The battle gets its own copy, so it keeps its opponent when this row is given another friend
    // or goes away. It is stored before the panel opens, so that the panel can find it.
    visit->PvpFriendInst = std::make_shared<NFriendInstance>(*m_Friend);
    // Calling an empty std::function would throw, so with no opener set the friend is only stored.
    if (sm_OpenPvpReady) {
        sm_OpenPvpReady();
    }
}

void NFriendInfoBaseGui::OnClick_Delete() {
    if (NSession* session = Session(); session && m_Friend) {
        session->StartTask(session->Process_FriendDelete(m_Friend->friend_id));
    }
}

// Without the friend inventory there is nothing to judge by, so the request goes out and the
// server decides.
bool NFriendInfoBaseGui::RefusedByLimits(bool accepting) {
    const NFriendInven* inven = NFriendInven::sm_Instance.Get();
    if (!inven) {
        return false;
    }
    const WebResultCode code = accepting ? inven->AcceptRefusal() : inven->InviteRefusal();
    // The code is passed on whatever it is, OK included; only the return value tells the caller
    // whether to stop.
    WebResultCodeHandler::OnNotify_SendPacketError(code);
    return code != WebResultCode::OK;
}

void NFriendInfoBaseGui::OnClick_Accept() {
    // The limits are asked last because asking can show a message: without a session or a friend
    // nothing would be sent, and no refusal should appear.
    if (NSession* session = Session(); session && m_Friend && !RefusedByLimits(true)) {
        session->StartTask(session->Process_FriendInviteAccept(m_Friend->friend_id));
    }
}

void NFriendInfoBaseGui::OnClick_Reject() {
    // Turning a request down adds no friend, so no limits are asked here, nor when cancelling or
    // deleting.
    if (NSession* session = Session(); session && m_Friend) {
        session->StartTask(session->Process_FriendInviteReject(m_Friend->friend_id));
    }
}

void NFriendInfoBaseGui::OnClick_Cancel() {
    if (NSession* session = Session(); session && m_Friend) {
        session->StartTask(session->Process_FriendInviteCancel(m_Friend->friend_id));
    }
}

void NFriendInfoBaseGui::OnClick_Invite() {
    if (NSession* session = Session(); session && m_Friend && !RefusedByLimits(false)) {
        session->StartTask(session->Process_FriendInviteSend(m_Friend->friend_id, ""));
    }
}

// The name counts from 1 and the position from 0: row 2 becomes "Friend[3]" at y -100. Being apart
// from Create, it can also move an existing row.
void NFriendInfoBaseGui::Place(NFriendInfoBaseGui& object, std::size_t row) {
    object.Owner().SetName("Friend[" + std::to_string(row + 1) + "]");
    object.Owner().SetLocalPosition(eng::Vector3(0.0f, -50.0f * static_cast<float>(row), 0.0f));
}

// The row becomes a child of the grid. It is created without a name because Place gives it one,
// and it has no friend until SetFriend is called.
NFriendInfoBaseGui* NFriendInfoBaseGui::Create(eng::SceneObject& grid, FriendListType type, std::size_t row) {
    eng::SceneObject* object = eng::SceneObject::Create("", &grid);
    auto* info = object->AddComponent<NFriendInfoBaseGui>();
    info->m_Type = type;
    Place(*info, row);
    info->m_TxName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxName", -230.0f, 0.0f, 150));
    info->m_TxIntroduction =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxIntroduction", -80.0f, 0.0f, 150));
    info->m_TxHonor =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxHonor", 40.0f, 0.0f, 80));
    float x = 140.0f;
    // Only a matching button moves x on, so no gaps arise: a friend's four buttons lie at 140,
    // 300, 460 and 620, a received request's two at 140 and 300.
    for (const RowButton& button : kButtons) {
        if (button.type == type) {
            NMessageBoxSlots::AddButton(*object, button.name, x, 0.0f, info, button.operation, button.label);
            x += 160.0f;
        }
    }
    return info;
}
