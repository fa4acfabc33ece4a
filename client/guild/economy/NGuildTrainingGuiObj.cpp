/*
 * Draws one training slot and handles its buttons. SetGuildTrainingInfo takes a record and finds
 * its hero; UpdateGui derives the state from hero, record, server time and slot index, shows the
 * part of that state and fills its labels. Update repeats this about once a second, so the
 * countdown runs and a finished training changes its look without a message. The number of a state
 * is also the index into m_TrainingStateObjs and m_CardInfos, an order RegisterTemplate lays down.
 * Progress shown during training is computed here from the elapsed time and does not change the
 * hero.
 */
#include "client/guild/economy/NGuildTrainingGuiObj.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/economy/NPanelGuildTrainStopDlg.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

using State = NGuildTrainingGuiObj::TrainingState;

// Gives 0 both without a guild model and without a laboratory record, so callers who must tell a
// missing record from level 0 use HasTrainingLab.
std::uint16_t TrainingLabLevel() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NetGuildLabInfo* lab = guilds ? guilds->FindGuildLabinfo(NGuildLaboratory::Training) : nullptr;
    return lab ? lab->labLevel : 0;
}

bool HasTrainingLab() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds && guilds->FindGuildLabinfo(NGuildLaboratory::Training);
}

// The training ends a number of minutes after the recorded start, and that number comes from the
// hero. UpdateGui and the countdown share this moment, so the display and the change of state
// agree.
eng::DateTime EndOf(const NCardInstance& hero, const NetGuildTrainingInfo& record) {
    return record.trainingEnterDate.AddMinutes(hero.MaxLevelTrainingTime(false));
}

void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* widget = label.Get()) {
        widget->SetText(text);
    }
}

void Fill(const eng::Ref<eng::GuiSlider>& slider, double share) {
    if (eng::GuiSlider* widget = slider.Get()) {
        // The share is held between 0 and 1: 1200 of 1000 experience fills the bar to 1.0 and no
        // further.
        widget->SetValue(static_cast<float>(std::clamp(share, 0.0, 1.0)));
    }
}

std::string ExpText(int exp, int max) {
    return eng::TextFormat::Format("{0}/{1}", exp, max);
}

std::string LevelText(int level) {
    return eng::TextFormat::Format("Lv.{0}", level);
}

}  // namespace

// The experience that belongs to the hero's level cap at its grade. Callers divide by it only
// after checking that it is above 0.
int NGuildTrainingGuiObj::MaxExp(const NCardInstance& hero) {
    return NDataManager::GetCardLevelExp(hero.MaxLevel(), hero.GetCardGrade());
}

// Experience is earned in full steps of ten minutes. After 47.8 minutes the floor gives 47 and the
// integer division 4 steps; at 12.5 per step and 300 held, the total is 350.
int NGuildTrainingGuiObj::TrainedExp(const NCardInstance& hero, const NetGuildTrainingInfo& record, float perStep) {
    const double minutes = std::floor((NSession::ServerNow() - record.trainingEnterDate).TotalMinutes());
    // A start that lies ahead of the server time gives negative minutes, which count as 0 steps,
    // so the total never falls below the experience held for that reason.
    const auto steps = static_cast<std::int64_t>(std::max(minutes, 0.0)) / 10;
    return static_cast<int>(std::nearbyint(static_cast<double>(perStep) * static_cast<double>(steps) + hero.m_CardExp()));
}

void NGuildTrainingGuiObj::SetGuildTrainingInfo(std::optional<NetGuildTrainingInfo> info) {
    m_GuildTrainingInfo = std::move(info);
    // The hero always follows the record: no record means no hero, even if one was placed by hand.
    // A caller that places a hero must therefore do so after this call.
    m_CardInst = m_GuildTrainingInfo ? NCardTroopInven::TroopDic().FindCardInst(m_GuildTrainingInfo->cardSeq) : nullptr;
    UpdateGui();
}

bool NGuildTrainingGuiObj::IsEmpty() const {
    // A record whose hero the player does not hold still occupies the slot, so the record is
    // tested as well as the hero. The lock test relies on the state the last UpdateGui found.
    return !m_GuildTrainingInfo && !m_CardInst && m_TrainingState != State::Lock;
}

NUpdateCardInstInfo* NGuildTrainingGuiObj::CurrentCardInfo() const {
    const auto at = static_cast<std::int32_t>(m_TrainingState);
    // State 0 is Lock, which shows no hero, and so gets no card; the upper bound keeps a state
    // without a part from reading past the list.
    if (at < 1 || at >= static_cast<std::int32_t>(m_CardInfos.size())) {
        return nullptr;
    }
    return m_CardInfos[static_cast<std::size_t>(at)].Get();
}

void NGuildTrainingGuiObj::Update() {
    NGuiBase::Update();
    // Unscaled time keeps the countdown running at the same pace when the game's time scale is
    // changed.
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    if (m_ProcTime >= 1.0f) {
        m_ProcTime = 0.0f;
        UpdateGui();
    }
}

void NGuildTrainingGuiObj::UpdateGui() {
    // Without a hero the slot index alone decides: with 2 open slots, index 1 is free and index 2
    // is locked.
    State state = SlotIndex < NGuildInven::GetLabAbility_Training_TrainMemberCnt(TrainingLabLevel()) ? State::None
                                                                                                  : State::Lock;
    if (m_CardInst) {
        // A hero here overrides the slot's own state. It is Ready until the hero counts as sent to
        // training, so a hero just placed shows the start button.
        state = m_CardInst->IsSendTraining() ? State::Training : State::Ready;
        // The end test comes last so that it wins over Training. It needs the record for the start
        // time; a placed hero without a record can't reach this state.
        if (m_GuildTrainingInfo && NSession::ServerNow() >= EndOf(*m_CardInst, *m_GuildTrainingInfo)) {
            state = State::EndTraining;
        }
    }
    // Parts are switched only when the state changes, which spares the repeated work on the redraw
    // each second.
    if (state != m_TrainingState) {
        m_TrainingState = state;
        for (std::size_t i = 0; i < m_TrainingStateObjs.size(); ++i) {
            if (eng::SceneObject* part = m_TrainingStateObjs[i].Get()) {
                part->SetActive(static_cast<std::int32_t>(i) == static_cast<std::int32_t>(state));
            }
        }
    }
    // The card is set on each redraw, since a different hero may arrive without a change of state.
    // It must follow the switch above, because CurrentCardInfo reads the new state.
    if (NUpdateCardInstInfo* card = CurrentCardInfo()) {
        card->SetCard_Inst(m_CardInst);
    }
    switch (m_TrainingState) {
        case State::Lock:
            UpdateGui_Lock();
            break;
        case State::Ready:
            UpdateGui_Ready();
            break;
        case State::Training:
            UpdateGui_Training();
            break;
        case State::EndTraining:
            UpdateGui_EndTraining();
            break;
        default:
            break;
    }
}

void NGuildTrainingGuiObj::UpdateGui_Lock() {
    Write(m_Lab_ReqLevel_Lock,
          eng::TextFormat::Format(NUtil::Localize("LAB_ABILITY_TrainingUnlock"),
                                  NGuildInven::GetLabAbility_Training_NextTrainMemberCnt(TrainingLabLevel())));
}

void NGuildTrainingGuiObj::UpdateGui_Ready() {
    if (!m_CardInst) {
        return;
    }
    const int max = MaxExp(*m_CardInst);
    Write(m_Lab_ReadyMaxLevel, std::to_string(m_CardInst->MaxLevel()));
    Write(m_Lab_ReadyTimer, NUtil::GetTimeString(eng::TimeSpan::FromMinutes(m_CardInst->MaxLevelTrainingTime(true))));
    // A cap of 0 would divide by zero and shows an empty bar instead; 250 of 1000 fills a quarter.
    Fill(m_Sl_ReadyExp, max > 0 ? static_cast<double>(m_CardInst->m_CardExp()) / max : 0.0);
    Write(m_Lab_ReadyExp, ExpText(m_CardInst->m_CardExp(), max));
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // The cost shown comes from the same call that OnClick_StartTrain checks the balance against.
    Write(m_lbNeedFlagCount, eng::TextFormat::Format("x{0}", guilds ? guilds->GetTraingNeedFlag() : 0));
}

void NGuildTrainingGuiObj::UpdateGui_Training() {
    // Without a laboratory record the gain per step is unknown, so the labels keep their last text
    // until the data is there.
    if (!HasTrainingLab() || !m_CardInst || !m_GuildTrainingInfo) {
        return;
    }
    const NCardInstance& hero = *m_CardInst;
    const int max = MaxExp(hero);
    const int total = TrainedExp(hero, *m_GuildTrainingInfo,
                                 NGuildInven::GetLabAbility_Training_ExpPerTime(TrainingLabLevel()));
    const auto transcendence = static_cast<std::uint8_t>(hero.m_CardTranscendence());
    // The level is worked out from the computed total, so it rises on screen while the hero's
    // stored experience stays as it was.
    Write(m_Lab_TrainingCurLevel, LevelText(NDataManager::GetCardLevel(hero.GetCardGrade(), total, transcendence)));
    Write(m_Lab_TrainingMaxLevel, std::to_string(hero.MaxLevel()));
    Write(m_Lab_TrainingTimer, NUtil::GetTimeString(EndOf(hero, *m_GuildTrainingInfo) - NSession::ServerNow()));
    Fill(m_Sl_TrainingTotalExp, max > 0 ? static_cast<double>(total) / max : 0.0);
    Write(m_Lab_TrainingTotalExp, ExpText(total, max));
}

void NGuildTrainingGuiObj::UpdateGui_EndTraining() {
    if (!m_CardInst) {
        return;
    }
    const int max = MaxExp(*m_CardInst);
    // The finished state writes the cap itself for level and experience and fills the bar, so it
    // needs neither the record nor the laboratory.
    Write(m_Lab_EndCurLevel, LevelText(m_CardInst->MaxLevel()));
    Write(m_Lab_EndMaxLevel, std::to_string(m_CardInst->MaxLevel()));
    Fill(m_Sl_EndTotalExp, 1.0);
    Write(m_Lab_EndTotalExp, ExpText(max, max));
}

void NGuildTrainingGuiObj::OnClick_StartTrain() {
    if (!m_CardInst) {
        return;
    }
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const int cost = guilds ? guilds->GetTraingNeedFlag() : 0;
    // The flag balance is checked before the request, and a shortage ends the click here. The row
    // is not changed on sending; it moves on when a later redraw finds the hero in training.
    if (!NUserInstance::CheckWealthBalance(WealthType::Flag, cost, 1)) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildCardSendTraining(m_CardInst->Card_Seq(), 1));
    }
}

void NGuildTrainingGuiObj::OnClick_Reset() {
    if (m_CardInst) {
        // The hero's selection is lifted through its card in the picker when it is listed there,
        // and directly in the collection otherwise, for example when the picker was never made.
        // This must happen before the hero is released below, as its number is needed.
        NUpdateCardInstInfo* listed = nullptr;
        const NGuildTrainingGui* screen = NGuildTrainingGui::sm_Instance.Get();
        if (screen && screen->m_HeroDeckInvenGuiObj) {
            if (const auto* picker = screen->m_HeroDeckInvenGuiObj->GetComponent<NHeroDeckInvenGui>()) {
                listed = picker->FindCharCardGuiByGuid(m_CardInst->Card_Seq());
            }
        }
        if (listed) {
            listed->SetSelected(false, true);
        } else {
            NCardTroopInven::SetSelected(m_CardInst->Card_Seq(), false);
        }
    }
    // Empties the row on the screen only; no request goes out.
    m_GuildTrainingInfo.reset();
    m_CardInst.reset();
    UpdateGui();
}

void NGuildTrainingGuiObj::OnClick_StopTrain() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (!m_CardInst || !manager) {
        return;
    }
    eng::SceneObject* object = manager->PushDialog(NPanelGuildTrainStopDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    // Stopping is left to the pushed dialog, which receives this row's record. The buttons of both
    // the running and the finished state lead here.
    if (auto* stop = object ? object->GetComponent<NPanelGuildTrainStopDlg>() : nullptr) {
        stop->SetGuildTrainingInfo(m_GuildTrainingInfo);
    }
}

void NGuildTrainingGuiObj::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildTrainingGuiObj>();
        auto label = [](eng::SceneObject& parent, const char* name, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, 80.0f, y, 260));
        };
        auto slider = [](eng::SceneObject& parent, const char* name) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, 80.0f, -40.0f);
            return eng::Ref<eng::GuiSlider>(object->AddComponent<eng::GuiSlider>());
        };
        // The order sets the index of each state's part and card and must match the numbers of
        // TrainingState; the fixed indexes into parts below depend on it too.
        static constexpr const char* kStates[] = {"State_Lock", "State_None", "State_Ready", "State_Training",
                                                  "State_EndTraining"};
        std::vector<eng::SceneObject*> parts;
        for (const char* name : kStates) {
            eng::SceneObject* part = NMessageBoxSlots::AddChild(root, name, 0.0f, 0.0f);
            part->SetActive(false);
            parts.push_back(part);
            row->m_TrainingStateObjs.emplace_back(part);
            eng::SceneObject* cardObject = NMessageBoxSlots::AddChild(*part, "Card", -200.0f, 0.0f);
            auto* card = cardObject->AddComponent<NUpdateCardInstInfo>();
            card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*cardObject, "TxName", -44.0f));
            // A card is added for Lock as well, though CurrentCardInfo never returns it, so that
            // m_CardInfos keeps the same indexes as m_TrainingStateObjs.
            row->m_CardInfos.emplace_back(card);
        }
        row->m_Lab_ReqLevel_Lock = label(*parts[0], "Lab_ReqLevel_Lock", 0.0f);
        eng::SceneObject& ready = *parts[2];
        row->m_Lab_ReadyMaxLevel = label(ready, "Lab_ReadyMaxLevel", 40.0f);
        row->m_Lab_ReadyTimer = label(ready, "Lab_ReadyTimer", 0.0f);
        row->m_Lab_ReadyExp = label(ready, "Lab_ReadyExp", -20.0f);
        row->m_Sl_ReadyExp = slider(ready, "Sl_ReadyExp");
        row->m_lbNeedFlagCount = label(ready, "lbNeedFlagCount", -60.0f);
        NMessageBoxSlots::AddButton(ready, "Btn_StartTrain", 300.0f, 20.0f, row, "OnClick_StartTrain", "Label_Guild_Training");
        NMessageBoxSlots::AddButton(ready, "Btn_Reset", 300.0f, -40.0f, row, "OnClick_Reset", "Label_Cancel");
        eng::SceneObject& training = *parts[3];
        row->m_Lab_TrainingCurLevel = label(training, "Lab_TrainingCurLevel", 40.0f);
        row->m_Lab_TrainingMaxLevel = label(training, "Lab_TrainingMaxLevel", 20.0f);
        row->m_Lab_TrainingTimer = label(training, "Lab_TrainingTimer", 0.0f);
        row->m_Lab_TrainingTotalExp = label(training, "Lab_TrainingTotalExp", -20.0f);
        row->m_Sl_TrainingTotalExp = slider(training, "Sl_TrainingTotalExp");
        NMessageBoxSlots::AddButton(training, "Btn_StopTrain", 300.0f, 0.0f, row, "OnClick_StopTrain", "Label_Guild_TrainingStop");
        eng::SceneObject& end = *parts[4];
        row->m_Lab_EndCurLevel = label(end, "Lab_EndCurLevel", 40.0f);
        row->m_Lab_EndMaxLevel = label(end, "Lab_EndMaxLevel", 20.0f);
        row->m_Lab_EndTotalExp = label(end, "Lab_EndTotalExp", -20.0f);
        row->m_Sl_EndTotalExp = slider(end, "Sl_EndTotalExp");
        NMessageBoxSlots::AddButton(end, "Btn_StopTrain", 300.0f, 0.0f, row, "OnClick_StopTrain", "Label_Guild_TrainingStop");
    });
}
