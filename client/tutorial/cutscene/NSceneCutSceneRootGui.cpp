/*
 * Runs the screen that lies over a cut-scene: its buttons, the fading talk text and the idle
 * countdown. Update lowers m_ProcTime by unscaled time, and at zero the same question opens as for
 * the end button. The questions carry the name of a method to run on the answer, and those methods
 * pass the wish on to the director. Other screens reach this one through sm_Instance, for the
 * typing speed and to restart the countdown after a click.
 */
#include "client/tutorial/cutscene/NSceneCutSceneRootGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NYNMessageBox.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenAlpha.h"

#include <cmath>
#include <cstdio>

void NSceneCutSceneRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneCutSceneRootGui>(this);
}

void NSceneCutSceneRootGui::Start() {
    NSceneRootGuiBase::Start();
    ResetSkipTime();
}

void NSceneCutSceneRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneCutSceneRootGui::Update() {
    UpdateSkipTime(eng::Time::UnscaledDeltaTime());
}

// The label is written before the time is lowered, so it shows what was left at the start of the
// frame. Reaching zero stops the countdown, because the first test then returns on each later
// frame; only ResetSkipTime starts it again, so the question does not reopen every frame.
void NSceneCutSceneRootGui::UpdateSkipTime(float unscaledDelta) {
    if (m_SkipTime <= 0.0f || m_ProcTime <= 0.0f) {
        return;
    }
    if (eng::GuiLabel* label = m_TxSkipTime.Get()) {
        label->SetText(SkipTimeText(m_ProcTime));
    }
    m_ProcTime -= unscaledDelta;
    if (m_ProcTime <= 0.0f) {
        // The player has been idle for the whole countdown: ask once whether to end.
        m_ProcTime = 0.0f;
        OnClick_EndCut();
    }
}

// For example, 3.7 gives "3" and 0.26 gives "0.3"; the decimal is rounded, not cut, so 0.97 gives
// "1.0".
std::string NSceneCutSceneRootGui::SkipTimeText(float remaining) {
    char text[32];
    if (remaining < 1.0f) {
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(remaining));
    } else {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::floor(remaining)));
    }
    return text;
}

// With m_SkipTime at 0 or less this leaves the countdown off.
void NSceneCutSceneRootGui::ResetSkipTime() {
    m_ProcTime = m_SkipTime;
}

// The answer is a method's name as text and has to match an entry in this class's ENG_OPERATIONS,
// so renaming such a method means changing the string too.
void NSceneCutSceneRootGui::AskEnd(const char* answer) {
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Label_Skip_Cut"),
                                          NMessageBoxSlots::MakeRecord(this, answer), std::nullopt);
}

void NSceneCutSceneRootGui::OnClick_EndCut() {
    AskEnd("EndCutScene");
}

void NSceneCutSceneRootGui::OnClick_SkipResist() {
    AskEnd("SkipResistCutScene");
}

// Leads to the same EndCutScene as the end button, but through a notice box with its own message.
void NSceneCutSceneRootGui::OnClick_Pass() {
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_CutScene_0001"), this, "EndCutScene", nullptr, "");
}

// Acts at once without a question, as it skips a step and does not end the cut-scene.
void NSceneCutSceneRootGui::OnClick_Skip() {
    if (NCutSceneDirector* director = NCutSceneDirector::sm_Instance.Get()) {
        director->SkipCutStep();
    }
}

// Runs when the question is answered, which may be much later than the click, so the director is
// looked up now.
void NSceneCutSceneRootGui::EndCutScene() {
    if (NCutSceneDirector* director = NCutSceneDirector::sm_Instance.Get()) {
        director->EndCutScene();
    }
}

void NSceneCutSceneRootGui::SkipResistCutScene() {
    if (NCutSceneDirector* director = NCutSceneDirector::sm_Instance.Get()) {
        director->SkipResist();
    }
}

// Each call restarts the fade from the opposite end: showing a text that is already visible makes
// it vanish and fade in again.
void NSceneCutSceneRootGui::ShowTalkText(bool show) {
    eng::GuiTweenAlpha* fade = m_TwAlphaText.Get();
    if (!fade) {
        return;
    }
    fade->SetFrom(show ? 0.0f : 1.0f);
    fade->SetTo(show ? 1.0f : 0.0f);
    fade->ResetToBeginning();
    fade->PlayForward();
}

void NSceneCutSceneRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* gui = root.AddComponent<NSceneCutSceneRootGui>();
        eng::GuiLabel* text = NMessageBoxSlots::AddLabel(root, "Text", -250.0f);
        gui->m_Text = eng::Ref<eng::GuiLabel>(text);
        auto* fade = text->Owner().AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(0.3f);
        // The text fades in real time, like the countdown, whatever the game's time scale.
        fade->SetIgnoreTimeScale(true);
        gui->m_TwAlphaText = eng::Ref<eng::GuiTweenAlpha>(fade);
        eng::GuiButton* skip =
            NMessageBoxSlots::AddButton(root, "Btn_Skip", 500.0f, 300.0f, gui, "OnClick_Skip", "Label_Skip");
        NMessageBoxSlots::ShowButtonTerm(*skip, "Label_Skip");
        gui->m_SkipBtnObj = eng::Ref<eng::SceneObject>(&skip->Owner());
        // The end button's own term: "Label_Skip_Cut" is the question it asks.
        NMessageBoxSlots::ShowButtonTerm(*NMessageBoxSlots::AddButton(root, "Btn_EndCut", 500.0f, 220.0f, gui,
                                                                      "OnClick_EndCut", "Label_Skip_Cut"),
                                         "Label_CutScene_End");
        NMessageBoxSlots::ShowButtonTerm(
            *NMessageBoxSlots::AddButton(root, "Btn_Pass", 500.0f, 140.0f, gui, "OnClick_Pass", "Label_Pass"),
            "Label_Pass");
        gui->m_TxSkipTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "SkipTime", 500.0f, 60.0f, 120));
        // The countdown is off by default. A length set after Start has no effect until
        // ResetSkipTime copies it into m_ProcTime: with 10 set late, m_ProcTime is still 0 and
        // UpdateSkipTime returns at once.
        gui->m_SkipTime = 0.0f;
    });
}
