/*
 * Sets up a repeated league run from the dialog's toggles and starts its first battle.
 * ChanllengeContinue is the way in and asks first when the trophies are full; StartGame then fills
 * NRepeatGameInven, sends the start through NStageInstance and closes the dialog.
 */
#include "client/modes/challenge/NChallengeContinueDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/data/WealthType.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// A toggle that is missing counts as off, so it adds no stop condition.
bool IsOn(const eng::Ref<eng::GuiToggle>& toggle) {
    const eng::GuiToggle* live = toggle.Get();
    return live && live->Value();
}

}  // namespace

void NChallengeContinueDlg::Start() {
    NGuiBase::Start();
    if (eng::GuiLabel* cost = m_txCost.Get()) {
        cost->SetText(std::to_string(NConstantsCS::QuorvDefine::DaggerDecreaseCount));
    }
}

void NChallengeContinueDlg::ChanllengeContinue() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Reaching the cap exactly already asks. Without a user instance the question is skipped and
    // the run starts.
    if (user && user->Trophy() >= NConstantsCS::WealthDefine::TROPHY_CNT_MAX) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Label_Common_Notify"),
                                              NUtil::Localize("Message_Challange_MaxTrophy"),
                                              NMessageBoxSlots::MakeRecord(this, "StartGame"),
                                              NMessageBoxSlots::MakeRecord(this, "OnNotify_Keep"));
        return;
    }
    StartGame();
}

void NChallengeContinueDlg::StartGame() {
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        using Stop = NRepeatGameInven::StopOption;
        repeat->SetRepeatGame(NGameMode::Challenge);
        // Added whatever the toggles say, so each run has an upper limit of battles.
        repeat->AddStopOption(Stop::RepeatCount, NConstants::CHALLENGE_REPEAT_COUNT_MAX, 0, {});
        if (IsOn(m_checkLose)) {
            repeat->AddStopOption(Stop::Defeat, NConstants::CHALLENGE_REPEAT_FAILED_COUNT, 0, {});
        }
        if (IsOn(m_checkRankUp)) {
            repeat->AddStopOption(Stop::PromotionPvp, 1, 0, {});
        }
        if (IsOn(m_checkRankDown)) {
            repeat->AddStopOption(Stop::DemotionPvp, 1, 0, {});
        }
        if (IsOn(m_checkHonorMax)) {
            // Here the second argument names the kind of wealth to watch, not a count as in the
            // options above.
            repeat->AddStopOption(Stop::WealthMax, static_cast<int>(WealthType::Trophy), 0, {});
        }
        // Sent last, so the mode and the stop conditions are in place before the first battle
        // begins.
        if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
            stage->SendStartPvpGame(true);
        }
    }
    // Reached in every case: without a repeat inventory the dialog closes and no battle is sent.
    OnClick_Close();
}
