/*
 * Turns the state of the tutorial overlay and the open dialogs into at most one answer per call: a
 * transcript note with the command lines that tap one object and then wait. Nothing is tapped here
 * and no state is kept between calls, so a caller plays the commands and asks again, and an empty
 * result means there is nothing to do at this moment. Asked reads from the top layer down: box,
 * reward dialog, pointer, talk frame. BackFromModeScreen answers only once Playing() is false.
 */
#include "testing/player/TutorialWalk.h"

#include "client/battle/NGameManager.h"
#include "client/data/NDataManager.h"
#include "client/data/NTutoData.h"
#include "client/model/NUserInstance.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "testing/player/CommandPlayer.h"

#include <algorithm>

namespace testing_player {

namespace {

// A missing label reads as empty text; only spaces at the end are cut.
std::string Shown(const eng::GuiLabel* label) {
    std::string text = label ? label->Text() : std::string();
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// The talk frame has typed the element's last page out: a player who reads it taps on.
bool LastPageTyped(const NTutoTalkFrameGui& frame, const NTutoElementGui& element) {
    // An empty word list counts as typed. With 12 entries the page is done once m_TalkPos reaches
    // 12.
    const bool pageTyped =
        frame.m_TalkWordList.empty() || frame.m_TalkPos >= static_cast<int>(frame.m_TalkWordList.size());
    // With three labels, index 2 passes (2 + 1 >= 3) and index 1 does not, so a page before the
    // last gets no tap from Asked.
    return pageTyped && frame.m_TalkIndex + 1 >= static_cast<int>(element.m_TutoLabelList.size());
}

// An object without a GuiWidget counts like one without a collider: Asked passes over such a
// pointer and goes on to the talk frame.
bool TakesTouches(const eng::SceneObject& object) {
    const eng::GuiWidget* widget = object.GetComponent<eng::GuiWidget>();
    return widget && widget->HasCollider();
}

std::string Prefix(const NTutorialManagerGui& overlay) {
    return "the tutorial " + std::to_string(overlay.TutoIndex());
}

}  // namespace

bool TutorialWalk::BoxOver() {
    const std::vector<DialogView> dialogs = CommandPlayer::OpenDialogs();
    // Only a dialog whose path lies under the popup camera counts; one open elsewhere, or an entry
    // without an object, does not hold the tutorial up.
    return std::any_of(dialogs.begin(), dialogs.end(), [](const DialogView& dialog) {
        return dialog.object && dialog.object->Path().starts_with("UI Root/UI Camera Popup/");
    });
}

std::string TutorialWalk::ClearedReport() {
    const NDataManager* data = NDataManager::sm_Instance.Get();
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!data || !user) {
        return "tutorials not cleared: the tables or the account are not loaded";
    }
    std::string missing;
    // Null rows are skipped. With rows 3 and 5 not cleared the result is "tutorials not cleared:
    // 3, 5".
    for (const auto& [index, row] : data->m_TutoDataMap) {
        if (row && !user->IsTutorialClear(row->m_TutoIndex)) {
            missing += (missing.empty() ? "" : ", ") + std::to_string(row->m_TutoIndex);
        }
    }
    return missing.empty() ? "every tutorial cleared (" + std::to_string(data->m_TutoDataMap.Size()) + ")"
                           : "tutorials not cleared: " + missing;
}

// Decided by exclusion: any named scene outside this list counts as a mode's screen while no game
// manager exists, so a new scene that is not one has to be added here.
bool TutorialWalk::OnModeScreen() {
    const std::string scene = CommandPlayer::SceneName();
    return !scene.empty() && !scene.starts_with("sceneLobbyLv") && scene != "sceneAdventure" &&
           scene != "sceneRegist" && scene != "sceneTitle" && !NGameManager::sm_GameManager;
}

std::optional<TutorialWalk::Answer> TutorialWalk::BackFromModeScreen() {
    if (!OnModeScreen() || Playing() || BoxOver()) {
        return std::nullopt;
    }
    // The mode's root screen is the one under the camera with a back button of its own.
    const eng::SceneObject* camera = eng::World::Get().Find("UI Root/UI Camera");
    for (int i = 0; camera && i < camera->ChildCount(); ++i) {
        const eng::SceneObject* screen = camera->GetChild(i);
        const eng::SceneObject* back = screen ? screen->FindChild("Btn_Back") : nullptr;
        // Both tests must hold, the name and a back button that is up; the first such child in the
        // camera's order is taken.
        if (screen && screen->Name().find("RootGui") != std::string::npos && CommandPlayer::IsUp(back)) {
            return Answer{"the tutorial left the player on " + CommandPlayer::SceneName() + ": back",
                          {CommandPlayer::TapLine(*back), "wait 1s"}};
        }
    }
    return std::nullopt;
}

bool TutorialWalk::Playing() {
    return NTutorialManagerGui::IsPlaying();
}

std::optional<TutorialWalk::Answer> TutorialWalk::Asked() {
    const NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    if (!overlay || !overlay->IsTutoPlaying()) {
        return std::nullopt;
    }
    if (BoxOver()) {
        // A mode's screen tells its news in a box as the lesson starts there (a new league season): the
        // player reads it and goes on with the lesson.
        if (!OnModeScreen()) {
            // Off a mode's screen the box is left to whoever closes boxes, and nothing beneath it
            // is tapped.
            return std::nullopt;
        }
        // Only a message box with text and an OK button that is up is confirmed; with any other
        // box the answer stays empty.
        for (const DialogView& open : CommandPlayer::OpenDialogs()) {
            const eng::SceneObject* ok =
                open.name == "NOkMessageBoxPreFab" && !open.content.empty() && open.object
                    ? open.object->FindChild("Btn_Ok")
                    : nullptr;
            if (CommandPlayer::IsUp(ok)) {
                return Answer{"a notice over " + Prefix(*overlay) + ": " + open.Describe() + ": OK",
                              {CommandPlayer::TapLine(*ok), "wait 0.5s"}};
            }
        }
        return std::nullopt;
    }
    // Once the clear is sent the dialog no longer counts, so a second OK is not asked for while it
    // is still up.
    if (const NTutoRewardDlg* reward = overlay->m_TutoRewardDlg.Get();
        reward && CommandPlayer::IsUp(&reward->Owner()) && !reward->ClearSent()) {
        const eng::SceneObject* ok = reward->Owner().FindChild("Btn_Ok");
        // The dialog is up but its button is not yet: stop here rather than go on to the step
        // below it.
        if (!CommandPlayer::IsUp(ok)) {
            return std::nullopt;
        }
        return Answer{Prefix(*overlay) + " reward \"" + Shown(reward->m_CompleteLabel.Get()) + "\": OK",
                      {CommandPlayer::TapLine(*ok), "wait 0.5s"}};
    }
    const NTutoStepGui* step = overlay->TutoStepGui();
    const NTutoElementGui* element = step ? step->GetCurrentTutoElement() : nullptr;
    // A null step gives a null element, so this first test also guards the read of
    // step->m_ClickLockTime.
    if (!element || element->WaitingForVoices() || step->m_ClickLockTime > 0.0f) {
        return std::nullopt;
    }
    // A pointer on a highlighted control: the touch goes to the pointer, which passes it on. A pointer that
    // takes no touch only shows where the lesson acts (a battle lesson's, over the field): its talk goes on.
    if (const eng::SceneObject* pointer = element->m_BtnNextObj.Get();
        CommandPlayer::IsUp(pointer) && TakesTouches(*pointer)) {
        return Answer{Prefix(*overlay) + " asks for " + pointer->Name() + ": tapped",
                      {CommandPlayer::TapLine(*pointer), "wait 0.5s"}};
    }
    const NTutoTalkFrameGui* frame = step->TutoTalkFrameGui();
    if (!frame || !CommandPlayer::IsUp(&frame->Owner()) || !LastPageTyped(*frame, *element)) {
        return std::nullopt;
    }
    const eng::SceneObject* next = frame->m_BtnObj.Get();
    // Without a next button that is up, the frame itself takes the tap.
    const eng::SceneObject& tapped = CommandPlayer::IsUp(next) ? *next : frame->Owner();
    return Answer{Prefix(*overlay) + " talk \"" + Shown(frame->m_txTalkBalloon.Get()) + "\": next",
                  {CommandPlayer::TapLine(tapped), "wait 0.5s"}};
}

}  // namespace testing_player
