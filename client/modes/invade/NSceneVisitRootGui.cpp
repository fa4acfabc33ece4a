/*
 * Fills and drives the menu of a visited player's lobby and the panel describing that player. Both
 * read one shared record in the visit store and do nothing with it while its user number is empty.
 * Start hides the menu parts, then shows those that suit a friend or another player. Invitations
 * and honour go in two steps: a click opens a confirmation box, and the box is given the name of
 * the SendPacket method that starts the request. The hero, match and post entries lead to another
 * scene or dialog instead.
 */
#include "client/modes/invade/NSceneVisitRootGui.h"

#include "client/base/NEncoder.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/social/NFriendInven.h"
#include "client/net/session/NSession.h"
#include "client/net/session/WebResultCodeHandler.h"
#include "client/social/post/NPostSendMessage.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {

NVisitInven* VisitStore() {
    return NVisitInven::sm_Instance.Get();
}

// The visited player's record; null without the store or a record.
NetFriendInfo* VisitedRecord() {
    // The pointer leads into the store itself, so writes through it change the shared record.
    // Callers fetch it anew in each method instead of keeping it.
    NVisitInven* visit = VisitStore();
    return visit && !visit->m_FriendInfo.user_seq.empty() ? &visit->m_FriendInfo : nullptr;
}

void ShowVisitPart(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* part = object.Get()) {
        part->SetActive(shown);
    }
}

// An empty reference is skipped, so callers can name a button without checking that the screen has
// it.
void EnableVisitButton(const eng::Ref<eng::GuiButton>& button, bool enabled) {
    if (eng::GuiButton* shown = button.Get()) {
        shown->SetIsEnabled(enabled);
    }
}

}  // namespace

void NSceneVisitRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneVisitRootGui>(this);
}

void NSceneVisitRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Only the screen that is still registered clears the reference; if a newer one has taken its
    // place, that one stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneVisitRootGui::Start() {
    NSceneRootGuiBase::Start();
    // UpdateVisitMenu only switches parts on, so all five must be off before it runs. Without a
    // store they stay hidden.
    for (const eng::Ref<eng::SceneObject>* part : {&m_Honor, &m_Friend, &m_Hero, &m_Pvp, &m_Post}) {
        ShowVisitPart(*part, false);
    }
    if (const NVisitInven* visit = VisitStore()) {
        UpdateVisitMenu(visit->IsFriend());
    }
    // The grid is laid out last, once it is settled which parts are shown.
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
}

// A friend gets honour, heroes, match and post; another player gets the friend request, heroes and
// post. The parts left out are not hidden here, which relies on Start having done so.
void NSceneVisitRootGui::UpdateVisitMenu(bool bFriend) {
    const NetFriendInfo* record = VisitedRecord();
    if (bFriend) {
        for (const eng::Ref<eng::SceneObject>* part : {&m_Honor, &m_Hero, &m_Pvp, &m_Post}) {
            ShowVisitPart(*part, true);
        }
        if (record) {
            UpdateHonorTime(record->last_send_honor_date);
        }
        if (eng::GuiLabel* title = m_lbSceneName.Get()) {
            title->SetText(NUtil::Localize("Label_Visit_Friend"));
        }
        return;
    }
    for (const eng::Ref<eng::SceneObject>* part : {&m_Friend, &m_Hero, &m_Post}) {
        ShowVisitPart(*part, true);
    }
    if (record) {
        // A request can be sent only from the NotFriend state; in every other state the button is
        // shown but disabled.
        EnableVisitButton(m_BtnFriend, record->state == NFriendState::NotFriend);
        // A user number that converts to 0 disables all three buttons. This must follow the state
        // test above, which could otherwise enable the friend button again.
        if (NEncoder::StrToULong(record->user_seq) == 0) {
            EnableVisitButton(m_BtnFriend, false);
            EnableVisitButton(m_BtnHero, false);
            EnableVisitButton(m_BtnPost, false);
        }
    }
    if (eng::GuiLabel* title = m_lbSceneName.Get()) {
        title->SetText(NUtil::Localize("Label_Visit_User"));
    }
}

void NSceneVisitRootGui::UpdateHonorTime(eng::DateTime lastCoinTime) {
    UpdateHonorTimeAt(lastCoinTime, NSession::ServerNow());
}

// Works out the time left of a one-day wait and shows it in its largest whole unit. The button and
// the timer are opposites: while waiting the button is off and the timer visible, afterwards the
// reverse. Honour sent 20 hours ago leaves 4 hours, so the hour text gets 4; at exactly 24 hours
// nothing is left and the button is enabled. Taking now as a parameter makes the result depend on
// the arguments alone.
void NSceneVisitRootGui::UpdateHonorTimeAt(eng::DateTime lastCoinTime, eng::DateTime now) {
    const eng::TimeSpan left = lastCoinTime.Add(eng::TimeSpan(1, 0, 0, 0)) - now;
    const bool waiting = left.TotalSeconds() > 0.0;
    std::string text;
    if (waiting) {
        // The wait is one day long, so this case needs a last time that is not before now: a time
        // 2 hours ahead leaves 26 hours and shows 1 day.
        if (left.TotalDays() >= 1.0) {
            text = eng::TextFormat::Format(NUtil::Localize("Time_Value_Day"), left.Days());
        } else if (left.TotalHours() >= 1.0) {
            // Hours() is the part below a full day, which equals the whole hours left because the
            // day case was handled first; 2.5 hours left gives 2. The minutes below depend on the
            // order of the tests in the same way.
            text = eng::TextFormat::Format(NUtil::Localize("Time_Value_Hour"), left.Hours());
        } else if (left.TotalMinutes() >= 1.0) {
            text = eng::TextFormat::Format(NUtil::Localize("Time_Value_Minute"), left.Minutes());
        }
    }
    EnableVisitButton(m_BtnHonor, !waiting);
    if (eng::GuiLabel* timer = m_txtLastCoinTime.Get()) {
        timer->SetText(text);
        timer->Owner().SetActive(waiting);
    }
}

void NSceneVisitRootGui::UpdateFriendState(NFriendState friendState) {
    // The new state is written to the store as well, so a later UpdateVisitMenu reads the same
    // state as the button shows now.
    if (NetFriendInfo* record = VisitedRecord()) {
        record->state = friendState;
    }
    EnableVisitButton(m_BtnFriend, friendState == NFriendState::NotFriend);
}

void NSceneVisitRootGui::OnClick_FriendInviteSend() {
    const NetFriendInfo* record = VisitedRecord();
    if (!record) {
        return;
    }
    // Another player's nickname goes into the markup escaped.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  eng::TextFormat::Format(NUtil::Localize("Message_Friend_RequestSend"),
                                                          eng::GuiLabel::EscapeMarkup(record->nick_name)),
                                  this, "SendPacket_FriendInviteSend", nullptr, "");
}

// Runs after the confirmation, so the record and session are looked up again rather than taken
// over from the click.
void NSceneVisitRootGui::SendPacket_FriendInviteSend() {
    const NetFriendInfo* record = VisitedRecord();
    NSession* session = NSession::Existing();
    if (!record || !session) {
        return;
    }
    // The friend limits, as the friend screens judge them before a request goes out.
    if (const NFriendInven* friends = NFriendInven::sm_Instance.Get()) {
        // A refusal is reported through the usual error notice and ends the step before any
        // request starts. Without a friend store this test is skipped.
        if (const WebResultCode code = friends->InviteRefusal(); code != WebResultCode::OK) {
            WebResultCodeHandler::OnNotify_SendPacketError(code);
            return;
        }
    }
    session->StartTask(session->Process_FriendInviteSend(record->user_seq, ""));
}

void NSceneVisitRootGui::OnClick_FriendSendHonor() {
    const NetFriendInfo* record = VisitedRecord();
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!record || !user) {
        return;
    }
    // Once the user's own honour reaches HONOR_CNT_MAX, the box shows a different text. Both texts
    // lead to the same send operation.
    const std::string text =
        user->Honor() < NConstantsCS::WealthDefine::HONOR_CNT_MAX
            ? eng::TextFormat::Format(NUtil::Localize("Message_Friend_SendHonor"),
                                      eng::GuiLabel::EscapeMarkup(record->nick_name))
            : NUtil::Localize("Message_Friend_SendHonorMax");
    // The follow-up is passed as text, so renaming that method means changing this string and the
    // ENG_OP list in the header too.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, this, "SendPacket_FriendSendHonor",
                                  nullptr, "");
}

void NSceneVisitRootGui::SendPacket_FriendSendHonor() {
    const NetFriendInfo* record = VisitedRecord();
    NSession* session = NSession::Existing();
    if (!record || !session) {
        return;
    }
    // The waiting cover is opened before the request is started.
    NPopupMessageBoxScreenCover::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    session->StartTask(session->Process_FriendSendHonor(record->user_seq));
}

void NSceneVisitRootGui::OnClick_Hero() {
    const NVisitInven* visit = VisitStore();
    const NetFriendInfo* record = VisitedRecord();
    NSession* session = NSession::Existing();
    if (!visit || !record || !session) {
        return;
    }
    // On an ordinary visit the heroes are requested from the server first, and this method does
    // not change the scene itself.
    if (visit->FromMode == NVisitInven::From::Visit) {
        session->StartTask(session->Process_FriendCardInvenInfo(record->user_seq));
        return;
    }
    // The hall of fame's troop is in the store already.
    session->SetToSceneStage(NSceneStage::SceneStage_VisitHero);
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

void NSceneVisitRootGui::OnClick_Pvp() {
    if (!VisitedRecord()) {
        return;
    }
    // The titles are static members set before the push, so they are in place when the panel
    // opens.
    NPanelGameReadyGui::sm_titleName = NUtil::Localize("Label_Challenge_Ready");
    NPanelGameReadyGui::sm_troopName = NUtil::Localize("Label_Challenge_Mode");
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        // By the path the gui bundle lists it under, as the friend list opens it.
        manager->PushDialog(NPanelGameReadyGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneVisitRootGui::StartPvpGameWidhFriend() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!stage || !VisitStore()) {
        return;
    }
    // The stage data has to be set before the send call, which takes no arguments. It is null when
    // the data manager is absent.
    stage->TryGameData().SetTryStageData(data ? data->FindStageData(NVisitInven::kFriendlyMatchStage) : nullptr);
    stage->SendStartPvpGameWithFriend();
}

void NSceneVisitRootGui::OnClick_post() {
    const NetFriendInfo* record = VisitedRecord();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!record || !manager) {
        return;
    }
    // The dialog is pushed first and its instance looked up afterwards, so that the recipient's
    // record can be handed to the open screen.
    manager->PushDialog(NPostSendMessage::kPath, GameLoad::CachingType::Mortality_LoadStep);
    if (NPostSendMessage* post = NPostSendMessage::sm_Instance.Get()) {
        post->UpdateSetPost(*record);
    }
}

void NSceneVisitRootGui::OnClick_ChangePreStage() {
    sm_OnBack.Run();
}

void NVisitUserInfoGui::Start() {
    UpdateGui();
}

// Copies the record into the widgets that exist; without a record they keep what they show.
void NVisitUserInfoGui::UpdateGui() {
    const NetFriendInfo* record = VisitedRecord();
    if (!record) {
        return;
    }
    if (eng::GuiLabel* level = m_TxLevel.Get()) {
        // The level is derived from the player's experience at each update, not read from the
        // record.
        level->SetText(std::to_string(NDataManager::GetUserLevel(static_cast<int>(record->user_exp))));
    }
    if (eng::GuiLabel* nick = m_TxNickName.Get()) {
        // Both come from the other player's record: markup in either stays text.
        nick->SetText(eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(record->nick_name),
                                              eng::GuiLabel::EscapeMarkup(record->user_seq)));
    }
    if (eng::GuiLabel* intro = m_Intro.Get()) {
        // Only the player's own words are escaped; the default text comes from the localization
        // table.
        intro->SetText(record->self_introduction.empty() ? NUtil::Localize("Label_Default_Self_Introduction")
                                                         : eng::GuiLabel::EscapeMarkup(record->self_introduction));
    }
    if (eng::GuiSprite* card = m_MasterCard.Get()) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        const auto row = data ? data->FindCardData(static_cast<int>(record->master_card_index)) : nullptr;
        // The atlas and sprite names belong together, so a hero without a table row gets both
        // fallback names.
        if (row) {
            if (const auto atlas = row->GetCardAtlas(false)) {
                card->SetAtlasName(atlas->path);
            }
            card->SetSpriteName(row->GetCardSpriteName(false));
        } else {
            card->SetAtlasName(kFallbackAtlas);
            card->SetSpriteName(kFallbackSprite);
        }
    }
}
