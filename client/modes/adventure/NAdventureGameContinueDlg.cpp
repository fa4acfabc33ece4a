/*
 * Lets the player choose how a run of repeated battles ends, then starts its first battle. Start
 * fills the widgets from the saved vibration setting, the costs and the stage held in
 * NStageInstance. The round count and the vibration choice live in fields from which the toggles
 * are redrawn, while the other stop conditions stay in their toggles until StartRpeatGame reads
 * them. Confirming passes a gold check, then StartRpeatGame writes the choices into
 * NRepeatGameInven before it sends the start request, and cancels the run there if no tried stage
 * is held.
 */
#include "client/modes/adventure/NAdventureGameContinueDlg.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NAdventureGameContinueCountDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

using Option = NRepeatGameInven::StopOption;

// A toggle whose reference is empty counts as off, so its stop condition is left out of the run.
bool IsOn(const eng::Ref<eng::GuiToggle>& toggle) {
    const eng::GuiToggle* t = toggle.Get();
    return t && t->Value();
}

}  // namespace

void NAdventureGameContinueDlg::Awake() {
    sm_Instance = eng::Ref<NAdventureGameContinueDlg>(this);
}

void NAdventureGameContinueDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A later dialog may already have put itself here through Awake; an unconditional reset would
    // drop that live one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NAdventureGameContinueDlg::Start() {
    NGuiBase::Start();
    // Has to come before UpdateVibration at the end of Start, which draws from this field and not
    // from the setting.
    m_bVibrationOn = NConfigManager::RepeatVibration();
    if (eng::GuiLabel* gold = m_lbGoldValue.Get()) {
        const std::int32_t price = NConstants::GetAdventureCost();
        gold->SetText(price != 0 ? eng::TextFormat::Format("{0:#,###}", price)
                                 : NUtil::Localize("Message_AdventureContinue_Gold_Free"));
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const auto& tried = stage ? stage->TryGameData().TryStageData() : nullptr;
    if (eng::GuiLabel* crystal = m_lbCrystalNum.Get(); crystal && tried) {
        crystal->SetText(std::to_string(tried->m_NeedCrystal));
    }
    // Passing the field back in leaves its value alone but draws both widgets: the default 0 turns
    // the toggle off and shows the unlimited text.
    UpdateContinueCount(m_ContinueCountMax);
    UpdateVibration();
}

void NAdventureGameContinueDlg::SetVibrationOn(bool value) {
    m_bVibrationOn = value;
    NConfigManager::SetRepeatVibration(value);
}

// Keeps the field, the toggle and the label in step, so a new count should come through here. A
// count of 5 turns the toggle on and shows "5"; 0 turns it off.
void NAdventureGameContinueDlg::UpdateContinueCount(int count) {
    m_ContinueCountMax = count;
    if (eng::GuiToggle* toggle = m_ContinueCount.Get()) {
        toggle->Set(count > 0);
    }
    if (eng::GuiLabel* label = m_lbContinueCount.Get()) {
        label->SetText(count < 1 ? NUtil::Localize("ContinueBattle_Unlimitedness") : std::to_string(count));
    }
}

// Works as a switch: with a limit set, the click removes it; with none, it asks for the count
// dialog, and the count here stays as it is until UpdateContinueCount is called.
void NAdventureGameContinueDlg::OnClick_ContinueCount() {
    if (IsOn(m_ContinueCount)) {
        UpdateContinueCount(0);
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // The sm_Instance test keeps a second click from stacking another count dialog.
    if (!NAdventureGameContinueCountDlg::sm_Instance && manager) {
        manager->PushDialog(NConstants::NAdventureGameContinueCountDlg_Path,
                            GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NAdventureGameContinueDlg::OnClick_VibrationOn() {
    SetVibrationOn(true);
    UpdateVibration();
}

void NAdventureGameContinueDlg::OnClick_VibrationOff() {
    SetVibrationOn(false);
    UpdateVibration();
}

void NAdventureGameContinueDlg::UpdateVibration() {
    if (eng::GuiToggle* on = m_VibrationOn.Get()) {
        on->Set(m_bVibrationOn);
    }
    if (eng::GuiToggle* off = m_VibrationOff.Get()) {
        off->Set(!m_bVibrationOn);
    }
}

void NAdventureGameContinueDlg::OnClick_OnContinue() {
    // Checked before StartRpeatGame, so a refused click leaves the endless-battle state untouched.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold,
                                           NConstantsCS::AdventureDefine::AUTO_CONTINUE_GAME_PRICE, 1)) {
        return;
    }
    StartRpeatGame();
}

// Adds one stop condition for each hero of the selected deck that can still level up: three such
// heroes give three entries, each carrying its card's sequence number as text. The repeat state is
// used without a test because StartRpeatGame has already made sure it exists.
void NAdventureGameContinueDlg::AddHeroMaxLevelOptions() const {
    NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    const auto deck = NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base,
                                                                   NCardTroopInven::SelectedTroopsNo());
    for (const auto& hero : deck) {
        if (!hero || !hero->IsPossibleLevelUp()) {
            continue;
        }
        // The goal is the experience that belongs to the hero's maximum level at its grade; the
        // value after it is the experience held now.
        repeat->AddStopOption(Option::HeroMaxLevel,
                              NDataManager::GetCardLevelExp(hero->MaxLevel(), hero->GetCardGrade()),
                              hero->m_CardExp(), std::to_string(hero->CardSeq()));
    }
}

void NAdventureGameContinueDlg::StartRpeatGame() {
    NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Both are tested before the first write, so a missing one cannot leave a half-filled run
    // behind.
    if (!repeat || !stage) {
        return;
    }
    repeat->EnableSkipWealthDlg = true;
    repeat->SetRepeatGame(NGameMode::Adventure);
    repeat->Vibration = m_bVibrationOn;
    repeat->AddStopOption(Option::RepeatCount, m_ContinueCountMax, 0, "");
    // Skipped without a user even when the toggle is on, because the condition needs the player's
    // last chapter.
    if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && IsOn(m_EpicGauge)) {
        repeat->AddStopOption(Option::FullEpicGauge, user->LastChapter(), 0, "");
    }
    if (IsOn(m_HeroMax)) {
        AddHeroMaxLevelOptions();
    }
    if (IsOn(m_BattleFail)) {
        repeat->AddStopOption(Option::Defeat, NConstants::ADVENTURE_REPEAT_FAILED_COUNT, 0, "");
    }
    // Held by value, so the stage data stays alive through the setter calls below, whatever they
    // do to the stored pointer.
    const std::shared_ptr<const NStageData> tried = stage->TryGameData().TryStageData();
    if (!tried) {
        eng::Log::Warning("OnClick_StartAdventureGame:: no try stage data");
        // The selected run would make the next ordinary start a repeat round: no stage, no run.
        repeat->StopRepeatGame();
        return;
    }
    // The troop picked in the start dialog is taken over only while that dialog exists; otherwise
    // the earlier selection stays.
    if (const NStartAdventureGameDlg* start = NStartAdventureGameDlg::sm_Instance.Get()) {
        NCardTroopInven::SetSelectedTroopsNo(static_cast<int>(start->GetSelectTroopNum()));
    }
    stage->TryGameData().SetTryStageData(tried);
    stage->SetTryCrystalChapter(tried->m_Chapter);
    if (tried->m_GameMode == NGameMode::CrystalDungeon) {
        stage->SendStartCrystalDungeonGame();
    } else {
        stage->SendStartAdventureGame();
    }
}

void NAdventureGameContinueDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NAdventureGameContinueDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 520);
        // A toggle that only shows a choice sits on the button that makes it, whose caption it shares; the
        // stop conditions are toggles of their own, each captioned.
        const auto shownOn = [](eng::GuiButton* button) {
            auto* shown = button->Owner().AddComponent<eng::GuiToggle>();
            shown->SetIsEnabled(false);
            return eng::Ref<eng::GuiToggle>(shown);
        };
        // Handlers are passed by name as text, so renaming one means changing the string here and
        // the ENG_OPERATIONS list in the header too.
        dialog->m_ContinueCount =
            shownOn(NMessageBoxSlots::AddButton(root, "Btn_ContinueCount", -200.0f, 160.0f, dialog,
                                                "OnClick_ContinueCount", "Label_ContinueCount"));
        dialog->m_lbContinueCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbContinueCount", 160.0f));
        dialog->m_EpicGauge = eng::Ref<eng::GuiToggle>(
            NMessageBoxSlots::AddToggle(root, "Tgl_EpicGauge", -250.0f, 60.0f, 0, "Label_Continue_StopEpicGauge"));
        dialog->m_HeroMax = eng::Ref<eng::GuiToggle>(
            NMessageBoxSlots::AddToggle(root, "Tgl_HeroMax", 0.0f, 60.0f, 0, "Label_Continue_StopHeroMax"));
        dialog->m_BattleFail = eng::Ref<eng::GuiToggle>(
            NMessageBoxSlots::AddToggle(root, "Tgl_BattleFail", 250.0f, 60.0f, 0, "Label_Continue_StopDefeat"));
        dialog->m_VibrationOn = shownOn(NMessageBoxSlots::AddButton(
            root, "Btn_VibrationOn", -100.0f, -60.0f, dialog, "OnClick_VibrationOn", "Label_VibrationOn"));
        dialog->m_VibrationOff = shownOn(NMessageBoxSlots::AddButton(
            root, "Btn_VibrationOff", 100.0f, -60.0f, dialog, "OnClick_VibrationOff", "Label_VibrationOff"));
        dialog->m_lbGoldValue =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbGoldValue", -120.0f));
        dialog->m_lbCrystalNum =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbCrystalNum", -150.0f));
        NMessageBoxSlots::AddButton(root, "Btn_OnContinue", 150.0f, -220.0f, dialog, "OnClick_OnContinue",
                                    "Label_Confirm");
        NMessageBoxSlots::AddButton(root, "Btn_Close", -150.0f, -220.0f, dialog, "OnClick_Close",
                                    "Tag_Cancel");
    });
}
