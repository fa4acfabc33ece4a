/*
 * Shows what a hero in guild training has gained so far and lets the player end the training.
 * SetGuildTrainingInfo stores the training record and refreshes the dialog, which finds the hero's
 * card and the training laboratory and works out the level reached. Update then rewrites the
 * remaining time about once a second from the same record and card. The stop button checks the
 * remaining time, the card and the session in turn before it starts the request and closes.
 */
#include "client/guild/economy/NPanelGuildTrainStopDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NPanelGuildTrainStopDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildTrainStopDlg>(this);
}

void NPanelGuildTrainStopDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only by the dialog it points at, so that one opened later keeps its registration.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildTrainStopDlg::SetGuildTrainingInfo(std::optional<NetGuildTrainingInfo> info) {
    // The record is stored before the refresh because the refresh reads it from the field. An
    // empty record leaves the labels as they are.
    m_GuildTrainingInfo = std::move(info);
    UpdateGuildTrainStopDlg();
}

void NPanelGuildTrainStopDlg::UpdateGuildTrainStopDlg() {
    if (!m_GuildTrainingInfo) {
        return;
    }
    // The card is looked up again on each refresh by the record's cardSeq, so m_CardInst becomes
    // null if the hero is no longer found. In that case, or without a training laboratory, the
    // labels below are not touched.
    m_CardInst = NCardTroopInven::TroopDic().FindCardInst(m_GuildTrainingInfo->cardSeq);
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NetGuildLabInfo* lab = guilds ? guilds->FindGuildLabinfo(NGuildLaboratory::Training) : nullptr;
    if (!m_CardInst || !lab) {
        return;
    }
    const NCardInstance& hero = *m_CardInst;
    // Experience follows from the minutes since the hero entered, by server time, and the rate of
    // the laboratory's present level. The device clock plays no part, so changing it does not
    // alter the shown gain.
    const int gained = NGuildInven::GetTrainingExp(
        (NSession::ServerNow() - m_GuildTrainingInfo->trainingEnterDate).TotalMinutes(),
        NGuildInven::GetLabAbility_Training_ExpPerTime(lab->labLevel));
    if (eng::SceneObject* parent = m_HeroCardInfoGuiParent.Get()) {
        if (std::optional<NObjectTemplate> card = NObjectTemplate::Find(m_HeroCardInfoGuiPrefab)) {
            if (eng::SceneObject* made = card->Instantiate(parent)) {
                if (auto* info = made->GetComponentInChildren<NUpdateCardInstInfo>(true)) {
                    info->SetCard_Inst(m_CardInst);
                }
            }
        }
    }
    NMessageBoxSlots::WriteLabel(m_TxBeforelevel, eng::TextFormat::Format("Lv.{0}", hero.Level()));
    NMessageBoxSlots::WriteLabel(
        m_TxAfterlevel,
        eng::TextFormat::Format("Lv.{0}", NDataManager::GetCardLevel(hero.GetCardGrade(), gained + hero.m_CardExp(),
                                                                    static_cast<std::uint8_t>(hero.m_CardTranscendence()))));
    // Time still left to the highest level gives the text about stopping early; none left gives
    // the text for completed training.
    const char* help = hero.MaxLevelTrainingTime(true) > 0.0 ? "Fomat_Guild_Hero_Training_Stop"
                                                              : "Fomat_Guild_Hero_Training_Complete";
    NMessageBoxSlots::WriteLabel(m_TxTrainHelp, eng::TextFormat::Format(NUtil::Localize(help), hero.GetCardName()));
    // A full second on the counter makes the next Update write the remaining time at once instead
    // of a second later.
    m_ProcTime = 1.0f;
}

void NPanelGuildTrainStopDlg::Update() {
    NGuiBase::Update();
    if (!m_TxRemainTime) {
        return;
    }
    // Unscaled time keeps the countdown running at real speed even when game time is slowed or
    // paused. The counter gathers frame times until a second is reached; at 0.25 seconds a frame,
    // every fourth frame writes the label.
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    if (m_ProcTime < 1.0f) {
        return;
    }
    m_ProcTime = 0.0f;
    eng::TimeSpan left;
    if (m_CardInst && m_GuildTrainingInfo) {
        // Called with false, MaxLevelTrainingTime is used as a length in minutes counted from the
        // entry date. Called with true, as in the stop check, it is used as the time still left.
        const eng::DateTime end = m_GuildTrainingInfo->trainingEnterDate.AddMinutes(m_CardInst->MaxLevelTrainingTime(false));
        const eng::DateTime now = NSession::ServerNow();
        // Once the end has passed, the difference would be negative, so the span keeps its default
        // value instead.
        if (end > now) {
            left = end - now;
        }
    }
    m_TxRemainTime->SetText(NUtil::GetTimeString(left));
}

void NPanelGuildTrainStopDlg::OnClick_StopTraining() {
    // Without a card the remaining time counts as 0. The time check therefore still gets a value,
    // and the card itself is tested after it, before it is used.
    const double remain = m_CardInst ? m_CardInst->MaxLevelTrainingTime(true) : 0.0;
    if (!NGuildInven::MayStopTraining(remain)) {
        NOkMessageBox::OpenNotice("Message_Guild_SendTraining_ErrRemainTime");
        return;
    }
    if (!m_CardInst) {
        return;
    }
    NSession* session = NSession::Existing();
    if (!session) {
        // Nothing went out: the dialog stays for another try once the connection is back.
        NOkMessageBoxV4::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                        NUtil::Localize("Message_System_Check_Network_Connect"), nullptr, "");
        return;
    }
    // The request names the hero by the card's own sequence number. It is started before the
    // dialog closes because it reads m_CardInst.
    session->StartTask(session->Process_GuildCardSendTraining(m_CardInst->Card_Seq(), 0));
    OnClick_Close();
}

void NPanelGuildTrainStopDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildTrainStopDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 420);
        dialog->m_HeroCardInfoGuiParent = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "HeroCard", -180.0f, 80.0f));
        dialog->m_TxBeforelevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxBeforelevel", 0.0f, 100.0f, 120));
        dialog->m_TxAfterlevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxAfterlevel", 160.0f, 100.0f, 120));
        dialog->m_TxTrainHelp = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxTrainHelp", 20.0f));
        dialog->m_TxRemainTime = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxRemainTime", -40.0f));
        NMessageBoxSlots::AddButton(root, "Btn_StopTraining", -100.0f, -140.0f, dialog, "OnClick_StopTraining",
                                    "Label_Guild_TrainingStop");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -140.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
