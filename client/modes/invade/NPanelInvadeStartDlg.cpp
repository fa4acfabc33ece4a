/*
 * Shows the opponent of the coming invasion and lets the player search again or start.
 * UpdateInvadeStartDlg chooses revenge or normal by the state in NInvadeInven, and both end in
 * Draw, which puts the target's data into the labels, troops and title-hero card. Update runs two
 * independent timers: the wait before another search and the countdown that closes the dialog over
 * a found match. A search only sends the request, so its result appears once one of the
 * UpdateInvadeStart methods runs again.
 */
#include "client/modes/invade/NPanelInvadeStartDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/modes/invade/NInvadeTroopGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

using NInvadeGuiParts::SetText;
using NInvadeGuiParts::Show;

}  // namespace

void NPanelInvadeStartDlg::Awake() {
    sm_Instance = eng::Ref<NPanelInvadeStartDlg>(this);
}

void NPanelInvadeStartDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only while it still points here: if a newer dialog has taken sm_Instance in its
    // Awake, the end of the old one must not wipe it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelInvadeStartDlg::Start() {
    NGuiBase::Start();
    ResetAutoCancleTime();
    UpdateInvadeStartDlg();
}

void NPanelInvadeStartDlg::UpdateInvadeStartDlg() {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (invade && invade->IsRevengeState) {
        UpdateInvadeStartRevenge();
    } else {
        UpdateInvadeStartNormal();
    }
}

void NPanelInvadeStartDlg::ShowMatchInfo(bool show, bool revenge) {
    Show(m_MatchInfoObj, show);
    Show(m_NoneInfoObj, !show);
    // The search depends on the mode alone, not on show: with no match found it has to stay
    // usable, while a revenge already has its target.
    NInvadeGuiParts::SwitchButton(m_BtnSearch, !revenge);
    if (eng::GuiWidget* face = m_SpBtnMatchInfo.Get()) {
        // Only the look changes here; OnClick_StartInvade checks for an opponent itself.
        face->SetAlpha(show ? 1.0f : 0.5f);
    }
}

void NPanelInvadeStartDlg::Draw(bool revenge) {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    const NInvadeInfoInstance* target = invade ? (revenge ? invade->InvadeRevengeInfo : invade->InvadeTargetInfo).get()
                                               : nullptr;
    // Three cases lead to the empty view: no inventory, no info object for this mode, or an info
    // object that holds no match.
    const bool show = target && target->ExistMatchInfo();
    ShowMatchInfo(show, revenge);
    // The old texts and troops may stay as they are, since they sit under MatchInfo, which has
    // just been hidden.
    if (!show) {
        return;
    }
    // Another player's names are their own text, never markup.
    SetText(m_TxUserName, eng::GuiLabel::EscapeMarkup(target->m_Nick_name));
    // The target carries experience, not a level, so the level is worked out from it on each draw.
    SetText(m_TxUserLevel, eng::TextFormat::Format("Lv.{0}", NDataManager::GetUserLevel(static_cast<int>(target->m_UserExp))));
    // The level stands centred under a match's name and left-aligned beside a revenge target's.
    if (eng::GuiLabel* level = m_TxUserLevel.Get()) {
        level->SetPivot(revenge ? eng::GuiPivot::Left : eng::GuiPivot::Center);
    }
    if (eng::GuiLabel* tag = m_TxGuildNameTag.Get()) {
        // The guild caption disappears for a match without a guild, but a revenge target keeps it
        // even when the guild name is empty.
        const bool shown = revenge || !target->m_Guild_name.empty();
        if (tag->Owner().ActiveSelf() != shown) {
            tag->Owner().SetActive(shown);
        }
    }
    SetText(m_TxGuildName, eng::GuiLabel::EscapeMarkup(target->m_Guild_name));
    SetText(m_TxGoldOreCount, std::to_string(target->m_GoldOreCount));
    // List entries count from 0 and troop numbers from 1, so entry 0 draws troop 1 and entry 2
    // draws troop 3.
    for (std::size_t i = 0; i < m_MatchTroopList.size(); ++i) {
        if (NInvadeTroopGui* troop = m_MatchTroopList[i].Get()) {
            troop->UpdateInvadeTroopGui(target->m_TroopDic, static_cast<int>(i) + 1, true);
        }
    }
    // The card needs a place, a template and the opponent's hero. The card made ends up in
    // m_MasterGui, which is read right after to set its collider.
    if (m_MasterParent.Get() && m_MasterPrefab && target->m_MasterInst) {
        NInvadeGuiParts::ShowCardIn(m_MasterParent, m_MasterGui, m_MasterPrefab, target->m_MasterInst);
        // The match's card is a picture only; the revenge target's still answers a tap.
        if (eng::SceneObject* card = m_MasterGui.Get()) {
            if (auto* widget = card->GetComponent<eng::GuiWidget>()) {
                widget->SetCollider(revenge);
            }
        }
    }
}

void NPanelInvadeStartDlg::Update() {
    const float dt = eng::Time::DeltaTime();
    if (m_ResearchTime > 0.0f) {
        m_ResearchTime -= dt;
        if (m_ResearchTime > 0.0f) {
            // Adding 1 before the cut rounds the wait up: 4.98 seconds left shows 00:05 and 0.3
            // shows 00:01, so 0 is not shown while the wait lasts. The fixed zero in the format
            // fits because RESEARCH_DELAY_TIME keeps the number to one digit.
            SetText(m_lbResearchCount, eng::TextFormat::Format("00:0{0}", static_cast<int>(m_ResearchTime + 1.0f)));
        } else {
            // The last frame usually overshoots, for example 0.01 left less 0.016, so the wait is
            // set to exactly 0 and the caption changes in the same frame.
            m_ResearchTime = 0.0f;
            SetText(m_lbResearchCount, NUtil::Localize("Label_Research"));
        }
    } else {
        SetText(m_lbResearchCount, NUtil::Localize("Label_Research"));
    }
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    // Only a found match runs out; a revenge target has no countdown.
    const bool counting = invade && !invade->IsRevengeState && invade->InvadeTargetInfo &&
                          invade->InvadeTargetInfo->ExistMatchInfo();
    // Leaving here keeps the countdown where it stood; ResetAutoCancleTime is what puts it back to
    // 30 seconds.
    if (!counting) {
        SetText(m_lbCount, "");
        return;
    }
    m_AutoDestoryCount -= dt;
    // Unlike the search wait this rounds down: 29.98 shows 29, and 0 stands for the last second
    // before the close.
    SetText(m_lbCount, std::to_string(static_cast<int>(m_AutoDestoryCount)));
    // The time stays at or below 0 on later frames, so m_WillClose keeps a dialog that is already
    // closing from raising the message again.
    if (m_AutoDestoryCount <= 0.0f && !m_WillClose) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("Invade_MatchAutoCancle"),
                                      nullptr, "");
        OnClick_Close();
    }
}

void NPanelInvadeStartDlg::OnClick_Search() {
    InvadeFindMatch();
}

void NPanelInvadeStartDlg::InvadeFindMatch() {
    // A tap during the wait is dropped without a message; the button's caption already shows the
    // seconds left.
    if (m_ResearchTime > 0.0f) {
        return;
    }
    // The wait starts before the request and whatever its outcome, so quick taps cannot send
    // several searches.
    m_ResearchTime = RESEARCH_DELAY_TIME;
    NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (invade) {
        // The old target is cleared before the request goes out; clearing it afterwards could wipe
        // a result already stored.
        invade->TargetOf(false).Clear();
    }
    // The request runs as a task of the session, not of this dialog, which may close before the
    // answer arrives.
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeFindMatch(false), "Process_InvadeFindMatch");
    }
}

void NPanelInvadeStartDlg::OnClick_StartInvade() {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    // The same choice as in Draw, made again at the tap because the target may have been cleared
    // or replaced since it was drawn.
    const NInvadeInfoInstance* target =
        invade ? (invade->IsRevengeState ? invade->InvadeRevengeInfo : invade->InvadeTargetInfo).get() : nullptr;
    // Without an opponent the dialog stays open, so the player can search from here.
    if (!target || !target->ExistMatchInfo()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Invade_NeedFindMatch"), nullptr, "");
        return;
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartInvadeGame();
    }
    // Closes at once, without waiting for any outcome of the start.
    OnClick_Close();
}

void NPanelInvadeStartDlg::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelInvadeStartDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NPanelInvadeStartDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 1000, 640);
        eng::SceneObject* match = NMessageBoxSlots::AddChild(root, "MatchInfo", 0.0f, 0.0f);
        dlg->m_MatchInfoObj = eng::Ref<eng::SceneObject>(match);
        eng::SceneObject* none = NMessageBoxSlots::AddChild(root, "NoneInfo", 0.0f, 0.0f);
        dlg->m_NoneInfoObj = eng::Ref<eng::SceneObject>(none);
        const auto label = [](eng::SceneObject& parent, const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 220));
        };
        dlg->m_TxUserName = label(*match, "lbUserName", -300.0f, 250.0f);
        dlg->m_TxUserLevel = label(*match, "lbUserLevel", -300.0f, 220.0f);
        dlg->m_TxGuildNameTag = label(*match, "lbGuildNameTag", -100.0f, 250.0f);
        dlg->m_TxGuildName = label(*match, "lbGuildName", -100.0f, 220.0f);
        dlg->m_TxGoldOreCount = label(*match, "lbGoldOreCount", 150.0f, 250.0f);
        // Three rows, 120 apart: troop 1 stands at y 30, troop 2 at -90 and troop 3 at -210. They
        // are added in troop order, which Draw relies on when it turns the index into a troop
        // number.
        for (int troopNo = 1; troopNo <= 3; ++troopNo) {
            eng::SceneObject* object =
                NMessageBoxSlots::AddChild(*match, "Troop" + std::to_string(troopNo), 0.0f, 150.0f - 120.0f * troopNo);
            auto* troop = object->AddComponent<NInvadeTroopGui>();
            troop->m_TxFormation = label(*object, "lbFormation", -400.0f, 0.0f);
            // Five places from left to right, at x -130, -10, 110, 230 and 350.
            for (int position = 1; position <= 5; ++position) {
                troop->m_DeckParentList.emplace_back(NMessageBoxSlots::AddChild(
                    *object, "Deck" + std::to_string(position), -250.0f + 120.0f * position, 0.0f));
            }
            troop->m_CardPrefab = NObjectTemplate::Find(NInvadeTroopGui::kCardPath);
            troop->m_DefenceToolPrefab = troop->m_CardPrefab;
            dlg->m_MatchTroopList.emplace_back(troop);
        }
        dlg->m_MasterParent = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*match, "Master", -420.0f, 230.0f));
        // Looked up when the dialog is built, so the card template has to be registered by then;
        // with an empty result Draw skips the title-hero card.
        dlg->m_MasterPrefab = NObjectTemplate::Find(NInvadeTroopGui::kCardPath);
        // Placed on the root, so hiding MatchInfo does not hide it; Update empties the text
        // whenever no countdown runs.
        dlg->m_lbCount = label(root, "lbCount", 400.0f, 250.0f);
        // One caption: the search's own label, which the dialog writes every frame (the wait left, else
        // the search again), not a second text under it.
        eng::GuiButton* search = NMessageBoxSlots::AddButton(root, "Btn_Search", -200.0f, -280.0f, dlg,
                                                             "OnClick_Search", "lbResearchCount");
        dlg->m_BtnSearch = eng::Ref<eng::SceneObject>(&search->Owner());
        dlg->m_lbResearchCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(search->Owner(), "lbResearchCount"));
        eng::GuiButton* start =
            NMessageBoxSlots::AddButton(root, "Btn_Start", 200.0f, -280.0f, dlg, "OnClick_StartInvade", "Label");
        dlg->m_SpBtnMatchInfo = eng::Ref<eng::GuiWidget>(start->Owner().GetComponent<eng::GuiWidget>());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 460.0f, 290.0f, dlg, "OnClick_Close", "Label_Ok");
    });
}
