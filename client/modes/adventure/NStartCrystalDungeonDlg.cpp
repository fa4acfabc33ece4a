/*
 * Lets the player pick a crystal dungeon step and hands that step's stage to the start dialog
 * through the try data of NStageInstance. Switching a step toggle on sets m_LevelOfDifficulty and
 * runs UpdateCrystalStepInfo, which stores the charge, enter time and cost that the caption reads
 * on each Update. Start makes the first fill, so an opener's Change_CrystalStep has to come before
 * it. The start click looks up stage and charge again, applies the content lock and the entry
 * rule, then opens the next dialog and closes this one.
 */
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"

#include "client/battle/NLobbyGate.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NChapterData.h"
#include "client/data/NDataManager.h"
#include "client/data/NEpicDungeonData.h"
#include "client/data/NPolicyLockContent.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/math/Color.h"

#include <algorithm>
#include <memory>
#include <string>

void NStartCrystalDungeonDlg::Awake() {
    sm_Instance = eng::Ref<NStartCrystalDungeonDlg>(this);
}

void NStartCrystalDungeonDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have put itself here in its Awake; only the instance still registered
    // clears the reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The costs of steps 0, 1 and 2 are 20, 45 and 70. With a charge of 50 and a closed dungeon, a
// player who is not staff enters step 1 but not step 2.
bool NStartCrystalDungeonDlg::CanEnter(bool staff, bool open, int charge, NLevelOfDifficulty step) {
    return staff || open || charge >= NeedChargePointOf(step);
}

// Gives null for a step outside the list, such as -1, as well as for a toggle that is gone, so
// callers need a single null check.
eng::GuiToggle* NStartCrystalDungeonDlg::StepToggle(int step) const {
    if (step < 0 || step >= static_cast<int>(m_StepTgList.size())) {
        return nullptr;
    }
    return m_StepTgList[static_cast<std::size_t>(step)].Get();
}

void NStartCrystalDungeonDlg::Change_CrystalStep(int selectStep) {
    // The start flags are cleared first so that just the chosen toggle starts on, whichever one
    // was flagged before.
    for (const eng::Ref<eng::GuiToggle>& toggle : m_StepTgList) {
        if (eng::GuiToggle* step = toggle.Get()) {
            step->SetStartsActive(false);
        }
    }
    // Stored directly, since this method sets start flags and does not call the change handler;
    // Start then fills the dialog from this step.
    m_LevelOfDifficulty = static_cast<NLevelOfDifficulty>(selectStep);
    if (eng::GuiToggle* step = StepToggle(selectStep)) {
        step->SetStartsActive(true);
    }
}

void NStartCrystalDungeonDlg::SetToggle_CrystalStep(int selectedStep) {
    if (eng::GuiToggle* step = StepToggle(selectedStep)) {
        step->Set(true);
    }
}

void NStartCrystalDungeonDlg::OnToggle_CrystalStep(int selectedStep) {
    eng::GuiToggle* step = StepToggle(selectedStep);
    // Picking a step also switches off the group's former toggle, whose handler may run as well.
    // Only the toggle that is now on may set the step, or the old step could overwrite the new
    // one.
    if (!step || !step->Value()) {
        return;
    }
    m_LevelOfDifficulty = static_cast<NLevelOfDifficulty>(selectedStep);
    UpdateCrystalStepInfo();
}

void NStartCrystalDungeonDlg::Start() {
    m_SelectTroop = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    // Troop numbers start at 1 and list positions at 0: troop 2 selects position 1. A number of 0
    // would give -1, so it is raised to the first toggle.
    const int troop = std::max(0, static_cast<int>(m_SelectTroop) - 1);
    if (troop < static_cast<int>(m_TgTroopList.size())) {
        if (eng::GuiToggle* toggle = m_TgTroopList[static_cast<std::size_t>(troop)].Get()) {
            toggle->Set(true);
        }
    }
    if (eng::GuiToggle* autoSkill = m_AutoSkillToggle.Get()) {
        autoSkill->Set(false);
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (eng::GuiLabel* name = m_ChapterName.Get(); name && user && data) {
        if (auto chapter = data->FindChapterData(user->LastChapter())) {
            name->SetText(NUtil::Localize(chapter->m_ChapterName));
        }
    }
    // Fills the dialog for the current step without relying on a toggle's change handler having
    // run.
    UpdateCrystalStepInfo();
}

void NStartCrystalDungeonDlg::UpdateCrystalStepInfo() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const int chapter = user ? user->LastChapter() : 0;
    NCrystalInven* crystals = NCrystalInven::sm_Instance.Get();
    if (crystals) {
        const int charge = crystals->GetCrystalChargePoint(chapter);
        if (eng::GuiLabel* label = m_CrystalCharge.Get()) {
            label->SetText(NCrystalInven::ChargeText(charge));
        }
        if (eng::GuiProgressBar* gauge = m_CrystalChargeSlider.Get()) {
            // The gauge works on a scale of 0 to 1, with 100 points as full: a charge of 45 sets
            // 0.45.
            gauge->SetValue(static_cast<float>(charge) / 100.0f);
        }
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    auto dungeon = data ? data->FindEpicDungeonData(chapter) : nullptr;
    auto stage = dungeon ? dungeon->GetEpicStageData(m_LevelOfDifficulty) : nullptr;
    if (stage) {
        if (NStageInstance* attempt = NStageInstance::sm_Instance.Get()) {
            // Each change of step replaces the stage to be tried, so the try data follows the
            // selection even before the start button is pressed.
            attempt->TryGameData().SetTryStageData(stage);
        }
        m_ChapterIndex = stage->m_Chapter;
        m_SelectStageIndex = stage->m_StageIndex;
        m_CurChargePoint = crystals ? crystals->GetCrystalChargePoint(m_ChapterIndex) : 0;
        // The lowest possible time counts as already past, so without an inventory the caption
        // shows the cost, not a countdown.
        m_EnterTime = crystals ? crystals->GetCrystalEnterTime(m_ChapterIndex) : eng::DateTime::MinValue();
        if (NStageRewadFrame* frame = m_StageRewardFrame.Get()) {
            // The frame reads its stage from this field, so it is set before the frame is told to
            // refresh.
            frame->m_StageData = stage;
            frame->StartUpdateGui();
        }
    }
    // Outside the stage block, so the cost matches the chosen step even when no stage was found
    // for it.
    m_NeedChargePoint = GetNeedChargePoint();
}

void NStartCrystalDungeonDlg::Update() {
    // Refreshed per frame because the remaining time counts down, and the caption must turn into
    // the cost display once m_EnterTime is reached.
    UpdateCaption();
}

void NStartCrystalDungeonDlg::UpdateCaption() {
    eng::GuiLabel* caption = m_TxtCrystalChargeInfo.Get();
    eng::GuiLabel* cost = m_TxtNeedPoint.Get();
    if (!caption || !cost) {
        return;
    }
    const eng::DateTime now = NSession::ServerNow();
    caption->SetColor(eng::Color::White());
    // From m_EnterTime on, entry costs points. The cost is white when the charge covers it and red
    // when it does not, for example 30 points against the 45 of step 1.
    if (now >= m_EnterTime) {
        cost->Owner().SetActive(true);
        caption->SetText(NUtil::Localize("Label_EpicDungeon_Use_Charge"));
        cost->SetText(NCrystalInven::ChargeText(m_NeedChargePoint));
        cost->SetColor(m_CurChargePoint >= m_NeedChargePoint ? eng::Color::White() : eng::Color::Red());
        return;
    }
    // Entry is free until m_EnterTime, so the cost is hidden and the caption shows the time left.
    cost->Owner().SetActive(false);
    caption->SetText(NCrystalInven::RemainTimeText(m_EnterTime - now));
}

void NStartCrystalDungeonDlg::OnClick_AutoSkill() {
    if (eng::GuiToggle* autoSkill = m_AutoSkillToggle.Get()) {
        autoSkill->Set(!autoSkill->Value());
    }
}

void NStartCrystalDungeonDlg::OnClick_StartCrystalDungeonGame() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NCrystalInven* crystals = NCrystalInven::sm_Instance.Get();
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    if (data && crystals) {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        const int chapter = user ? user->LastChapter() : 0;
        std::shared_ptr<const NStageData> stage = data->FindepicDungeonData(chapter, m_LevelOfDifficulty);
        const int charge = crystals->GetCrystalChargePoint(chapter);
        if (stage) {
            // Only chapters 8 and 9 are of the second world's lock; every other chapter is the first's.
            const NPolicyLockContent content = stage->m_Chapter == 8 || stage->m_Chapter == 9
                                                   ? NPolicyLockContent::W2EpicDun
                                                   : NPolicyLockContent::W1EpicDun;
            // A locked content ends the click before the charge is looked at, so the lack of
            // points is not reported for it.
            if (NUserInstance::IsLockContent(content, true)) {
                return;
            }
            // m_EnterTime comes from the last UpdateCrystalStepInfo, whereas the charge above was
            // read just now.
            const bool open = NSession::ServerNow() <= m_EnterTime;
            if (!CanEnter(NLobbyGate::IsStaff(), open, charge, m_LevelOfDifficulty)) {
                NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                              NUtil::Localize("Message_EpicDungeon_Lack_ChargePoint"),
                                              nullptr, "");
                return;
            }
        }
        if (attempt) {
            // Set before the start dialog is pushed, so that it can find the chosen step's stage.
            attempt->TryGameData().SetTryStageData(stage);
        }
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kStartDialogPath, GameLoad::CachingType::Mortality_LoadStep);
    }
    OnClick_Close();
}

void NStartCrystalDungeonDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NStartCrystalDungeonDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 520);
        dialog->m_ChapterName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "ChapterName", 220.0f));
        dialog->m_CrystalCharge =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "CrystalCharge", 170.0f));
        dialog->m_CrystalChargeSlider = eng::Ref<eng::GuiProgressBar>(
            eng::SceneObject::Create("CrystalChargeSlider", &root)->AddComponent<eng::GuiProgressBar>());
        dialog->m_TxtCrystalChargeInfo =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxtCrystalChargeInfo", 120.0f));
        dialog->m_TxtNeedPoint =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxtNeedPoint", 80.0f));
        auto addToggle = [&root](const std::string& name, float x, float y, int group) {
            return NMessageBoxSlots::AddToggle(root, name, x, y, group);
        };
        // A crystal dungeon has three steps, Easy, Normal and Epic: a fourth toggle would choose a step no
        // dungeon has.
        constexpr int kSteps = 3;
        // The steps and the troops have different group numbers; with a shared one, choosing a
        // troop would switch the step off.
        constexpr int kStepGroup = 31;
        for (int step = 0; step < kSteps; ++step) {
            // Step i is difficulty i: each step says which, as the stage titles name it.
            const std::string term(
                NStageData::LevelOfDifficultyNameKey(static_cast<NLevelOfDifficulty>(step), false));
            // The toggles stand 180 apart, at x -270, -90 and 90 for steps 0, 1 and 2.
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(
                root, "TgStep" + std::to_string(step), -270.0f + 180.0f * step, 20.0f, kStepGroup, term.c_str());
            // Holds a reference, not the bare pointer, so a change arriving after the dialog is
            // gone finds null and does nothing. The step is copied for each handler.
            toggle->onChange.emplace_back([dialog = eng::Ref<NStartCrystalDungeonDlg>(dialog), step] {
                if (NStartCrystalDungeonDlg* self = dialog.Get()) {
                    self->OnToggle_CrystalStep(step);
                }
            });
            // The order of adding matters: StepToggle takes the position in this list as the step.
            dialog->m_StepTgList.emplace_back(toggle);
        }
        constexpr int kTroops = 3;
        constexpr int kTroopGroup = 32;
        for (int troop = 0; troop < kTroops; ++troop) {
            eng::GuiToggle* toggle = addToggle("TgTroop" + std::to_string(troop + 1),
                                               -180.0f + 180.0f * troop, -70.0f, kTroopGroup);
            NMessageBoxSlots::AddTroopCaption(toggle->Owner(), troop + 1);
            dialog->m_TgTroopList.emplace_back(toggle);
        }
        // Captioned: a bare toggle does not say it turns the automatic skills on.
        eng::GuiToggle* autoSkill = NMessageBoxSlots::AddToggle(root, "TgAutoSkill", 300.0f, -150.0f, 0, "Label_Auto");
        dialog->m_AutoSkillToggle = eng::Ref<eng::GuiToggle>(autoSkill);
        dialog->m_StageRewardFrame = eng::Ref<NStageRewadFrame>(NStageRewadFrame::AddTo(root, -150.0f));
        // The handler is given by name, so renaming the method means changing this text and the
        // ENG_OPERATIONS entry too.
        NMessageBoxSlots::AddButton(root, "Btn_Start", 120.0f, -220.0f, dialog,
                                    "OnClick_StartCrystalDungeonGame", "Label_Start");
        NMessageBoxSlots::AddButton(root, "Btn_Close", -120.0f, -220.0f, dialog, "OnClick_Close",
                                    "Tag_Close");
    });
}
