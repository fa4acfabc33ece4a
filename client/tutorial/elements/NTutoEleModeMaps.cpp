/*
 * Drives two map introductions by element index: BeginTutoElement sets up the view once, Update
 * mirrors and points while the element stays, and DoNextTutoElement makes the player's touch for
 * them on leaving. Both classes act on the live game screens through their singletons, looked up
 * again in each call, so no screen pointer is kept between calls. The tower class copies texts and
 * a sprite name into its own widgets; the epic dungeon class moves the adventure camera itself.
 * Each tutorial ends through RewardOrClear, on leaving element 5 for the towers and element 3 for
 * the dungeon.
 */
#include "client/tutorial/elements/NTutoEleModeMaps.h"

#include "client/app/NMainCamera.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/data/NAdvStageDepth.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/modes/adventure/NAdvWorldMap.h"
#include "client/modes/adventure/NAdventureCrystalSelectGui.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/adventure/NStageCrystalSlot.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/modes/towers/NSceneInfiniteSelectRootGui.h"
#include "client/modes/towers/NTowerEnterGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

namespace {

// The last gate of the list's opening run of open gates; null when the first is missing or closed. A closed
// gate ends the run even when a later one is open.
const eng::SceneObject* HighestOpenGate(const NSceneInfiniteSelectRootGui& screen) {
    // Trails the loop by one accepted gate: for open, open, closed, open it stops at the third and
    // returns the second.
    const eng::SceneObject* found = nullptr;
    for (const eng::Ref<NTowerEnterGui>& ref : screen.TowerEnterObjList()) {
        const NTowerEnterGui* gate = ref.Get();
        // An empty list entry and a gate without its open sprite both count as closed, so either
        // one ends the run.
        const eng::GuiSprite* open = gate ? gate->m_OpenGate.Get() : nullptr;
        if (!open || !open->Owner().ActiveSelf()) {
            break;
        }
        // Borrowed from the gate, which is why Update searches again each time instead of storing
        // the result.
        found = &open->Owner();
    }
    return found;
}

}  // namespace

// ---- NTutoEle_Infi ----

void NTutoEle_Infi::Update() {
    NSceneInfiniteSelectRootGui* screen = NSceneInfiniteSelectRootGui::sm_Instance.Get();
    if (!screen) {
        return;
    }
    const int index = GetTutorElementIndex();
    if (index == 1) {
        // Copied on each Update because the screen's countdown keeps running; taking the finished
        // text keeps both labels in the same format.
        const eng::GuiLabel* shown = screen->m_RemainTime.Get();
        if (eng::GuiLabel* remain = m_lbRemainTime.Get(); remain && shown) {
            remain->SetText(shown->Text());
        }
        const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
        // The text comes from the selection screen's own helper, fed with the attribute in the
        // tower store; the label keeps its old text while that data is absent.
        if (eng::GuiLabel* join = m_lbAttrJoin.Get(); join && towers && towers->TowerData()) {
            join->SetText(NSceneInfiniteSelectRootGui::AttrJoinText(towers->TowerData()->m_Attribute));
        }
    } else if (index == 3 && m_BtnNextObj) {
        // Takes over from the starting position given in BeginTutoElement and follows a gate that
        // opens or closes during the element. The result is null when the first gate is closed.
        PointAt(HighestOpenGate(*screen));
    }
}

void NTutoEle_Infi::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    NSceneInfiniteSelectRootGui* screen = NSceneInfiniteSelectRootGui::sm_Instance.Get();
    if (!screen) {
        return;
    }
    const int index = GetTutorElementIndex();
    if (index == 2) {
        const eng::GuiSprite* shown = screen->m_SelectAttribute.Get();
        // Copied once as the element begins, so a later change of the screen's sprite shows only
        // when element 2 begins again.
        if (eng::GuiSprite* copy = m_SelectAttribute.Get(); copy && shown) {
            copy->SetSpriteName(shown->SpriteName());
        }
    } else if (index == 3) {
        // Gives the pointer a place on the tower before the first Update aims it at a gate.
        if (eng::SceneObject* pointer = m_BtnNextObj.Get()) {
            pointer->SetPosition(screen->GetTutoTowerPosition());
        }
    }
}

bool NTutoEle_Infi::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
        case 2:
            if (NSceneInfiniteSelectRootGui* screen = NSceneInfiniteSelectRootGui::sm_Instance.Get();
                screen && screen->m_tgSwitchTower) {
                screen->m_tgSwitchTower->Set(true);
            }
            break;
        case 5:
            NTutorialManagerGui::RewardOrClear();
            break;
        default:
            break;
    }
    // True even when the toggle or the screen was absent, so a missing widget never holds the
    // player here.
    return true;
}

// ---- NTutoEle_EpicDungeon ----

void NTutoEle_EpicDungeon::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    NSceneAdventureRootGui* screen = NSceneAdventureRootGui::sm_Instance.Get();
    if (!screen) {
        return;
    }
    const int index = GetTutorElementIndex();
    if (index == 0) {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        // World, chapter and difficulty must all match to leave the map alone: world 1, chapter 2
        // on Epic still triggers the change. Without a user instance the view counts as not shown
        // and is changed too.
        const bool shown = user && user->LastAdvWorld() == 1 && user->LastChapter() == 1 &&
                           user->LastLevelOfDifficulty() == NLevelOfDifficulty::Epic;
        if (!shown) {
            screen->ChangeWorldChapter(NLevelOfDifficulty::Epic, NAdvStageDepth::World1, 1, 0, false);
        }
    } else if (index == 1) {
        NAdventureManager* manager = NAdventureManager::sm_Instance.Get();
        NMainCamera* camera = manager ? manager->m_MainCamera.Get() : nullptr;
        const NAdvWorldMap* map = screen->AdvWorldMap();
        const NStageCrystalSlot* crystal = map ? map->m_StageCrystalSlot.Get() : nullptr;
        if (!camera || !crystal) {
            return;
        }
        // Only x is taken from the crystal; height and depth stay as they were. Position and
        // target get the same x, so a camera at x 10 aimed at x 12, with the crystal at x 30, ends
        // with both at 30 and looks without a sideways angle.
        const float x = crystal->Owner().Position().x;
        eng::Vector3 position = camera->CamPos();
        eng::Vector3 target = camera->CamTarPos();
        position.x = x;
        target.x = x;
        camera->SetCamPos(position);
        camera->SetCamTarPos(target);
        camera->ApplyCamPosition(0.0f);
        // The move receives the two points just applied, so it has no other place to take the
        // camera to.
        camera->SetCameraMove(position, target, false, 0.0f);
    }
}

// The press on leaving element 1 opens the start dialog that leaving element 2 closes. If the
// selector was not found, there may be no dialog, and the close is then passed over.
bool NTutoEle_EpicDungeon::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
        case 1:
            if (NSceneAdventureRootGui* screen = NSceneAdventureRootGui::sm_Instance.Get()) {
                if (NAdventureCrystalSelectGui* selector = screen->FindCrystalSlotSelectGui()) {
                    selector->OnClick_SelectCrystal();
                }
            }
            break;
        case 2:
            if (NStartCrystalDungeonDlg* dialog = NStartCrystalDungeonDlg::sm_Instance.Get()) {
                dialog->OnClick_Close();
            }
            break;
        case 3:
            NTutorialManagerGui::RewardOrClear();
            break;
        default:
            break;
    }
    return true;
}
