/*
 * Shows the join requests the guild has received and carries the decision on each one to the
 * server. Showing the list asks the store for requests and draws what the store already holds;
 * each row gets a copy of its record and draws itself at the end of the frame. Accept and reject
 * both pass the authority check and a yes/no box before the answer operation starts a session
 * task. The templates for the list and its row are built in code here, with buttons bound to the
 * row's operations by name.
 */
#include "client/guild/lobby/NGuildRequestRecieveFrameGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/lobby/NGuildLobbyTemplates.h"
#include "client/guild/members/NGuildMemberObjectGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

// A request row tells the last access as a member row does.
std::string NGuildRequestRecieveObjGui::ConnectTimeText(eng::TimeSpan elapsed) {
    return NGuildMemberObjectGui::ConnectTimeText(elapsed);
}

// The elapsed time is worked out anew on each update against the server's clock, so the text keeps
// advancing while the row is open and does not depend on the device's clock. That is why Draw
// leaves this label alone.
void NGuildRequestRecieveObjGui::Update() {
    if (_ReqRecvInfo && mMemberConnectTime) {
        mMemberConnectTime->SetText(ConnectTimeText(NSession::ServerNow() - _ReqRecvInfo->last_login_time));
    }
}

// Waits for the end of the frame before drawing, so the caller can finish setting up the new row
// first.
eng::Task NGuildRequestRecieveObjGui::UpdateGuiCo() {
    co_await eng::EndOfFrame{};
    Draw();
}

void NGuildRequestRecieveObjGui::Draw() {
    if (!_ReqRecvInfo) {
        return;
    }
    const NetGuildJoinReqRecvInfo& info = *_ReqRecvInfo;
    NGuildScreenParts::SetText(mMemberLevel, eng::TextFormat::Format("Lv.{0}", info.user_level));
    // The user number follows the name to tell apart applicants with similar names: Rin with
    // number 42 reads "Rin(42)". The name alone is free text and is escaped.
    NGuildScreenParts::SetText(
        mMemberName,
        eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(info.nick_name), info.user_seq));
    NGuildScreenParts::SetText(mMemberTroopBattle, NUtil::GetMoneyString(std::to_string(info.battle_point)));
    NGuildMemberObjectGui::ShowPortrait(mMemberIcon, mMemberIconFrame, info.master_card_index, 1.0f);
}

// Tells whether the player holds the guild's Join authority. A missing store counts as no
// authority, and a failure shows the permission notice itself, so callers simply return.
bool NGuildRequestRecieveObjGui::MayDecide() {
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (guild && guild->HaveAuthority(NGuildAuthority::Join)) {
        return true;
    }
    NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
    return false;
}

// Shared by accept and reject. The answer is the name of an operation of this row and must be
// listed in ENG_OPERATIONS; the second answer has no handler, so declining sends nothing.
void NGuildRequestRecieveObjGui::AskDecision(const char* question, const char* answer) {
    if (!_ReqRecvInfo || !MayDecide()) {
        return;
    }
    NYNMessageBox::OpenMessageBox(
        NUtil::Localize("Label_Common_Notify"),
        eng::TextFormat::Format("{0} {1}", eng::GuiLabel::EscapeMarkup(_ReqRecvInfo->nick_name),
                                NUtil::Localize(question)),
        this, answer, nullptr, "");
}

void NGuildRequestRecieveObjGui::OnClick_Accept() {
    // The authority is tested here, ahead of AskDecision's own test, so that a member without it
    // gets the permission notice and not the war notice. Returning here also keeps the notice from
    // showing twice.
    if (!_ReqRecvInfo || !MayDecide()) {
        return;
    }
    // A guild matched, at war or resting from one takes nobody in.
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && NGuildInven::MembershipHeldByWar(guilds->WarState())) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_JOIN_REQ_ACCEPT_GUILD_WAR_STATE");
        return;
    }
    AskDecision("WillAcceptGuildJoin", "OnNotify_Accept");
}

void NGuildRequestRecieveObjGui::OnNotify_Accept() {
    NSession* session = NSession::Existing();
    // Record and session are tested again, as this runs later than the click, when the box is
    // answered. Accepting hands over the applicant's whole record, while rejecting needs just the
    // user number.
    if (_ReqRecvInfo && session) {
        session->StartTask(session->Process_GuildJoinReqAccept(*_ReqRecvInfo));
    }
}

void NGuildRequestRecieveObjGui::OnClick_Reject() {
    AskDecision("WillRejectGuildJoin", "OnNotify_Reject");
}

void NGuildRequestRecieveObjGui::OnNotify_Reject() {
    NSession* session = NSession::Existing();
    if (_ReqRecvInfo && session) {
        session->StartTask(session->Process_GuildJoinReqReject(_ReqRecvInfo->user_seq));
    }
}

void NGuildRequestRecieveObjGui::OnClick_Visit() {
    if (_ReqRecvInfo) {
        NGuildManager::VisitUser(_ReqRecvInfo->user_seq, _ReqRecvInfo->nick_name);
    }
}

void NGuildRequestRecieveFrameGui::OnEnable() {
    NAddScrollViewItem::OnEnable();
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        // The request goes out first, but the redraw below does not wait for its answer: it shows
        // the requests the store holds at this moment.
        guild->Request_GuildJoinReqRecvList();
    }
    UpdateRequestRecieveFrameGui();
}

void NGuildRequestRecieveFrameGui::Start() {
    NAddScrollViewItem::Start();
    sm_Instance = eng::Ref<NGuildRequestRecieveFrameGui>(this);
    // Hidden before the first draw, because UpdateRequestRecieveFrameGui leaves this text
    // untouched when there is no store. Without this an absent store would read as an empty list.
    if (eng::SceneObject* none = m_NoJoinUser.Get()) {
        none->SetActive(false);
    }
    UpdateRequestRecieveFrameGui();
}

void NGuildRequestRecieveFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildRequestRecieveFrameGui::UpdateRequestRecieveFrameGui() {
    ClearScrollView();
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (guild) {
        const auto& requests = guild->RequestRecvs();
        // The "no applicants" text shows exactly when the store's list is empty; one request is
        // enough to hide it.
        if (eng::SceneObject* none = m_NoJoinUser.Get()) {
            none->SetActive(requests.empty());
        }
        for (const NetGuildJoinReqRecvInfo& request : requests) {
            eng::SceneObject* object = AddItem(mChildPrefab, false);
            if (NGuildRequestRecieveObjGui* row =
                    object ? object->GetComponent<NGuildRequestRecieveObjGui>() : nullptr) {
                // Set before the task starts, since Draw returns early on an empty record and
                // would leave the row blank. It is a copy, so the row's buttons go on using this
                // record even if the store's list changes.
                row->_ReqRecvInfo = request;
                row->StartTask(row->UpdateGuiCo(), "UpdateGuiCo");
            }
        }
    }
    ResetPosition();
}

// Builds the whole list under the given parent and returns it with the empty-list text already
// linked. The registered template and any screen that embeds the list go through here, so a layout
// change reaches both.
NGuildRequestRecieveFrameGui* NGuildRequestRecieveFrameGui::AddTo(eng::SceneObject& parent) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, "RequestRecieveFrame", 0.0f, 0.0f);
    auto* list = object->AddComponent<NGuildRequestRecieveFrameGui>();
    NGuildLobbyTemplates::AddRows(*object, *list, NGuildRequestRecieveObjGui::kPath, 90.0f, 0.0f, 100.0f);
    eng::SceneObject* none = NMessageBoxSlots::AddChild(*object, "NoJoinUser", 0.0f, 100.0f);
    NMessageBoxSlots::AddLabelAt(*none, "TxNoJoinUser", 0.0f, 0.0f, 400)
        ->SetText(NUtil::Localize("Label_Guild_NoJoinUser"));
    list->m_NoJoinUser = eng::Ref<eng::SceneObject>(none);
    return list;
}

void NGuildRequestRecieveFrameGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) { AddTo(root); });
    NObjectTemplate::Register(NGuildRequestRecieveObjGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildRequestRecieveObjGui>();
        root.AddComponent<eng::GuiSprite>()->SetDimensions(900, 80);
        eng::SceneObject* icon = NMessageBoxSlots::AddChild(root, "Icon", -400.0f, 0.0f);
        row->mMemberIconFrame = eng::Ref<eng::GuiSprite>(icon->AddComponent<eng::GuiSprite>());
        // The hero sprite is a child of the icon object that carries the frame, so moving the icon
        // moves both.
        row->mMemberIcon = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(*icon, "Hero", 0, 0)->AddComponent<eng::GuiSprite>());
        row->mMemberLevel =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxLevel", -300.0f, 20.0f, 100));
        row->mMemberName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", -150.0f, 20.0f, 260));
        row->mMemberTroopBattle =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxBattle", -150.0f, -20.0f, 200));
        row->mMemberConnectTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxConnectTime", 60.0f, -20.0f, 260));
        // The buttons find their handlers by these strings, so renaming a handler means changing
        // it here and in ENG_OPERATIONS as well.
        NMessageBoxSlots::AddButton(root, "Btn_Accept", 230.0f, 0.0f, row, "OnClick_Accept",
                                    "Label_Guild_Accept");
        NMessageBoxSlots::AddButton(root, "Btn_Reject", 400.0f, 0.0f, row, "OnClick_Reject",
                                    "Label_Guild_RejectRequest");
        NMessageBoxSlots::AddButton(root, "Btn_Visit", 60.0f, 25.0f, row, "OnClick_Visit",
                                    "Label_Friend_Visit");
    });
}
