/*
 * Keeps the open bingo board reachable through sm_Instance and redraws its event period and cells.
 */
#include "client/social/events/pages/NEventBingGoDlg.h"

#include "client/social/achievements/NAchieveBinggoObjGui.h"
#include "client/social/events/NEventPage.h"
#include "engine/gui/GuiLabel.h"

void NEventBingGoDlg::Awake() {
    sm_Instance = eng::Ref<NEventBingGoDlg>(this);
}

void NEventBingGoDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NEventBingGoDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the reference only if it still points here, so a board opened since then stays
    // registered.
    if (sm_Instance.Get() == this) {
        sm_Instance = {};
    }
}

void NEventBingGoDlg::UpdateGui() {
    const NetEventInfo* info = NEventPage::RunningEvent(NEventType::BingoGame);
    // With no bingo event running, the period label and the cells keep what they last showed.
    if (!info) {
        return;
    }
    if (eng::GuiLabel* label = m_TxEventTime.Get()) {
        label->SetText(NEventPage::PeriodWithHours(*info));
    }
    UpdateBinggos();
}

void NEventBingGoDlg::UpdateBinggos() {
    for (const eng::Ref<NAchieveBinggoObjGui>& ref : m_BinggoObjs) {
        if (NAchieveBinggoObjGui* cell = ref.Get()) {
            cell->UpdateGui();
        }
    }
}
