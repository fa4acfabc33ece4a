/*
 * Drives the screen of the stand-alone result scene. Start adapts the buttons to the stage just
 * played and then launches three independent tasks: the repeat count-down, the experience block's
 * reset and the grade stars. The leave buttons go through NSceneGameResultManager, while the
 * repeat state lives in NGameOption and is read afresh wherever it is needed. RegisterTemplate
 * builds the widgets and binds the buttons to the click methods by name.
 */
#include "client/battle/screen/results/NSceneGameResultRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameOption.h"
#include "client/battle/screen/results/NSceneGameResultManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"

#include <string>

namespace {

// Without an option object, repeat counts as off.
bool RepeatOn() {
    const NGameOption* option = NGameOption::sm_Instance.Get();
    return option && option->GameRepeat();
}

}  // namespace

void NSceneGameResultRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneGameResultRootGui>(this);
}

void NSceneGameResultRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneGameResultRootGui::Start() {
    NSceneRootGuiBase::Start();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const std::shared_ptr<const NStageData> tried = stage ? stage->TryGameData().TryStageData() : nullptr;
    if (tried) {
        if (eng::GuiButton* lobby = m_btnLobby.Get()) {
            // The lobby button is shown when the stage has no wave-clear cut scene and hidden when
            // it has one. Without stage data the button keeps the state it was built with.
            lobby->Owner().SetActive(tried->WaveClearCutScene() == nullptr);
        }
        if (tried->m_GameMode == NGameMode::Infinity) {
            if (eng::SceneObject* repeat = m_BtnRepeat.Get()) {
                repeat->SetActive(false);
            }
        }
    }
    UpdateRepeatToggle();
    // The tasks overlap rather than wait for one another. The stars start after one second,
    // whatever the count-down is doing.
    StartTask(RepeatCountCo());
    StartTask(UpdateUserRewardInfoCo(2.0f));
    StartTask(UpdateGameClearGreadeCo(1.0f, 3));
}

void NSceneGameResultRootGui::OnClick_ChangeToLobby() {
    if (NSceneGameResultManager* manager = NSceneGameResultManager::sm_Instance.Get()) {
        manager->ChangeToLobby();
    }
}

void NSceneGameResultRootGui::OnClick_NextStage() {
    if (NSceneGameResultManager* manager = NSceneGameResultManager::sm_Instance.Get()) {
        // Leads to the stage popped from the session's stack, which need not be a following battle
        // stage.
        manager->ChangePreStage();
    }
}

void NSceneGameResultRootGui::OnClick_Repeat() {
    // A click asks for confirmation when repeat is off; with repeat already on it does nothing.
    if (RepeatOn()) {
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_InGame_Repeat"),
                                          NMessageBoxSlots::MakeRecord(this, "GameRepeat"), std::nullopt);
}

void NSceneGameResultRootGui::OnSetRepeat() {
    if (NGameOption* option = NGameOption::sm_Instance.Get()) {
        // Flips the current value, so two calls in a row cancel out.
        option->SetGameRepeat(!option->GameRepeat());
    }
}

void NSceneGameResultRootGui::UpdateRepeatToggle() {
    if (eng::GuiSprite* mark = m_SpRepeat.Get()) {
        mark->Owner().SetActive(RepeatOn());
    }
}

eng::Task NSceneGameResultRootGui::RepeatCountCo() {
    const auto show = [this](const std::string& text) {
        if (eng::GuiLabel* label = m_TxCount.Get()) {
            label->SetText(text);
        }
    };
    // Cleared before the checks, so that no number stands on the screen when repeat is off or
    // there is no session.
    show("");
    if (!NSession::sm_Session() || !RepeatOn()) {
        co_return;
    }
    // It only counts: the scene starts nothing when it reaches the end.
    float remain = m_AutoNextTime;
    while (remain > 0.0f) {
        // The cast drops the fraction. The default of 5 shows 5, 4, 3, 2, 1 and the loop ends
        // after five seconds; a start of 2.5 would show 2, 1, 0.
        show(std::to_string(static_cast<int>(remain)));
        remain -= 1.0f;
        co_await eng::Seconds(1.0f);
        // The option can change during the pause, so it is read again and the count stops within a
        // second of repeat being turned off.
        if (!RepeatOn()) {
            co_return;
        }
    }
}

eng::Task NSceneGameResultRootGui::UpdateUserRewardInfoCo(float waitTime) {
    // The level-up sign is hidden and the bar emptied ahead of the pause, so neither shows its
    // built state while the task waits.
    if (eng::SceneObject* levelUp = m_UserLevelUpObj.Get()) {
        levelUp->SetActive(false);
    }
    if (eng::GuiSlider* slider = m_UserExpSlider.Get()) {
        slider->SetValue(0.0f);
    }
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
}

eng::Task NSceneGameResultRootGui::UpdateGameClearGreadeCo(float waitTime, int grade) {
    if (!m_StarGradeGrid.Get() || !m_StarGradeGuiPrefab) {
        co_return;
    }
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    for (int i = 0; i < grade; ++i) {
        // The grid is fetched anew for each star because it may be gone after a pause. With a wait
        // of 1 and a grade of 3, stars appear at about 1, 1.5 and 2 seconds.
        eng::GuiGrid* grid = m_StarGradeGrid.Get();
        if (!grid) {
            co_return;
        }
        m_StarGradeGuiPrefab->Instantiate(&grid->Owner());
        grid->Reposition();
        co_await eng::Seconds(0.5f);
    }
}

void NSceneGameResultRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kStarPath, "UI", [](eng::SceneObject& root) { root.SetName("StarGrade"); });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneGameResultRootGui>();
        // The method name is passed as text, so it must match an entry in the header's operation
        // list; the compiler won't notice a mismatch here.
        screen->m_btnNext = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Next", 200.0f, -250.0f, screen, "OnClick_NextStage", "Label"));
        screen->m_btnLobby = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Lobby", -200.0f, -250.0f, screen, "OnClick_ChangeToLobby", "Label"));
        eng::GuiButton* repeat =
            NMessageBoxSlots::AddButton(root, "Btn_Repeat", 0.0f, -250.0f, screen, "OnClick_Repeat", "Label");
        // The button's object is kept instead of the button, since Start switches the whole object
        // off in Infinity mode.
        screen->m_BtnRepeat = eng::Ref<eng::SceneObject>(&repeat->Owner());
        eng::SceneObject* mark = eng::SceneObject::Create("SpRepeat", &root);
        screen->m_SpRepeat = eng::Ref<eng::GuiSprite>(mark->AddComponent<eng::GuiSprite>());
        screen->m_TxCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCount", -180.0f));
        eng::SceneObject* stars = eng::SceneObject::Create("StarGradeGrid", &root);
        screen->m_StarGradeGrid = eng::Ref<eng::GuiGrid>(stars->AddComponent<eng::GuiGrid>());
        screen->m_StarGradeGuiPrefab = NObjectTemplate::Find(kStarPath);
        eng::SceneObject* levelUp = eng::SceneObject::Create("UserLevelUp", &root);
        screen->m_UserLevelUpObj = eng::Ref<eng::SceneObject>(levelUp);
        eng::SceneObject* bar = eng::SceneObject::Create("UserExpSlider", &root);
        screen->m_UserExpSlider = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
    });
}
