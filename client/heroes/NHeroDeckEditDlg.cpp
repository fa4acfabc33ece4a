/*
 * Offers the troop actions for a single hero. Awake builds the hero card, Init stores the hero
 * with its troop type and slot, and the button handlers work on that stored state. Putting in is
 * handed to the deck panel, taking out starts a session task, and choosing a leader goes to the
 * hero scene's root. A refusal shows a notice and keeps the dialog open; an accepted click closes
 * it.
 */
#include "client/heroes/NHeroDeckEditDlg.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

namespace {

void Notify(const char* text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(text), nullptr, "");
}

// Missing guild data counts as not at war here, but as not being master in GuildMaster, so without
// it the master check is the one that refuses.
bool GuildAtWar() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* mine = guilds ? guilds->MyGuildInst() : nullptr;
    return mine && mine->BaseInfo().guild_war_state == NGuildWarState::War;
}

bool GuildMaster() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds && guilds->IsMaster();
}

}  // namespace

void NHeroDeckEditDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroDeckEditDlg>(this);
    eng::SceneObject* base = m_wgInfoBase.Get();
    // The card must exist before Init, which draws the hero on it. If the template or the parent
    // is missing, m_CardInstInfo stays empty and Init and Start skip the card.
    if (m_objInfoPrefab && base) {
        if (eng::SceneObject* card = m_objInfoPrefab->Instantiate(base)) {
            m_CardInstInfo = eng::Ref<NUpdateCardInstInfo>(card->GetComponent<NUpdateCardInstInfo>());
        }
    }
}

void NHeroDeckEditDlg::Start() {
    NGuiBase::Start();
    const NUpdateCardInstInfo* card = m_CardInstInfo.Get();
    const eng::GuiLabel* cardName = card ? card->TxName.Get() : nullptr;
    if (eng::GuiLabel* name = m_HeroName.Get(); name && cardName) {
        name->SetText(cardName->Text());
    }
}

void NHeroDeckEditDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroDeckEditDlg::Init(TroopType troopType, std::shared_ptr<NCardInstance> cardInst) {
    // A null hero changes nothing, so the dialog keeps its earlier hero and slot.
    if (!cardInst) {
        return;
    }
    // The parameter is empty after this move; the rest of the method has to read m_CardInst.
    m_CardInst = std::move(cardInst);
    if (NUpdateCardInstInfo* card = m_CardInstInfo.Get()) {
        card->SetCard_Inst(m_CardInst);
    }
    m_TroopType = troopType;
    m_DeckSlot =
        m_CardInst->GetDeckSlotPos(troopType, static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()));
    const bool inTroop = m_DeckSlot != 0;
    if (eng::GuiSprite* in = m_BtnDeckIn.Get()) {
        in->Owner().SetActive(!inTroop);
    }
    if (eng::GuiSprite* move = m_BtnDeckMove.Get()) {
        move->Owner().SetActive(inTroop);
    }
    // The out button is greyed but stays active, unlike the other two, so OnClick_DeckOut tests
    // the slot itself.
    if (eng::GuiSprite* out = m_BtnDeckOut.Get(); out && !inTroop) {
        out->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    }
}

void NHeroDeckEditDlg::OnClick_DeckIn() {
    if (!m_CardInst) {
        return;
    }
    if (m_CardInst->GetPeriodEndCheck()) {
        Notify("Period_MSG_CantParticipate");
        return;
    }
    const NSession* session = NSession::Existing();
    const NSessionAction action = session ? session->SessionAction() : NSessionAction::SessionAction_None;
    // Putting a hero in meets the guild checks just in these two actions. With no session the
    // action is None and both are skipped.
    if (action == NSessionAction::SessionAction_GuildCastleEdit ||
        action == NSessionAction::SessionAction_GuildWatch) {
        if (!GuildMaster()) {
            Notify("Guild_Troop_Auth_Master");
            return;
        }
        if (GuildAtWar()) {
            Notify("Guild_Troop_Impossible_GuildWar");
            return;
        }
    }
    // The slot is picked on the deck panel's slot widgets.
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        deck->UpdateTroopIn();
    }
    // The dialog closes whether or not a deck panel was there to show its slot widgets.
    OnClick_Close();
}

void NHeroDeckEditDlg::OnClick_DeckOut() {
    if (!m_CardInst || m_DeckSlot == 0) {
        return;
    }
    NSession* session = NSession::Existing();
    if (!session) {
        OnClick_Close();
        return;
    }
    if (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit && !GuildMaster()) {
        Notify("Guild_Troop_Auth_Master");
        return;
    }
    // Unlike in OnClick_DeckIn, the war check applies to every session action, while the master
    // check above is limited to castle editing.
    if (GuildAtWar()) {
        Notify("Guild_Troop_Impossible_GuildWar");
        return;
    }
    // The troop number comes from the hero itself and not from the selected troop that Init used.
    // The dialog closes right after the task is started, without looking at its outcome.
    session->StartTask(session->Process_TroopsCardChange(m_CardInst, m_TroopType,
                                                         m_CardInst->GetTroopNo(m_TroopType), 0, true));
    OnClick_Close();
}

void NHeroDeckEditDlg::OnClick_Reader() {
    if (!m_CardInst) {
        return;
    }
    // The leader skill is tested before the period, so a hero failing both gets the notice about
    // the missing skill.
    if (!m_CardInst->GetSkillInst(NSKillInstType::Skill_Leader)) {
        Notify("Message_HeroLeader_0004");
        return;
    }
    if (m_CardInst->GetPeriodEndCheck()) {
        Notify("Period_MSG_CantBeingLeader");
        return;
    }
    if (NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live()) {
        root->OpenLeaderDlg(m_CardInst);
    }
    OnClick_Close();
}
