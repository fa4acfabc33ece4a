// The adventure map, its start dialog, the lobby and the hero, enhance and item screens that the adventure
// tutorial elements drive.
#include "client/content/NContentHooks.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/growth/NSceneEnhanceRootGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NAdventureSlotSelectGui.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/tutorial/elements/NTutoAdventureLinks.h"
#include "engine/core/SceneObject.h"

namespace {

using AdvTouch = NTutoAdventureLinks::Touch;
using AdvTarget = NTutoAdventureLinks::Target;

// Accepts null so that callers can pass an instance lookup straight in. The screen is only
// deactivated, not destroyed, and its object can be activated again.
bool HideScreen(eng::Component* screen) {
    if (!screen) {
        return false;
    }
    screen->Owner().SetActive(false);
    return true;
}

// The result tells whether the screen or slot was there to be touched, not whether the click
// achieved anything. `arg` is read only by SelectSlot.
bool AdventureTouch(AdvTouch touch, int arg) {
    NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get();
    NStartAdventureGameDlg* start = NStartAdventureGameDlg::sm_Instance.Get();
    switch (touch) {
        case AdvTouch::HideDifficulties:
            if (!map)
                return false;
            // Empty entries are skipped. The answer is true whenever the map exists, even if the
            // list holds nothing to hide.
            for (const auto& difficulty : map->m_DiffcultyObjList) {
                if (difficulty)
                    difficulty->SetActive(false);
            }
            return true;
        case AdvTouch::SelectSlot: {
            // A missing map and a slot the map does not find both end as null, so the caller gets
            // false for either.
            NAdventureSlotSelectGui* slot = map ? map->FindSlotSelectGui(arg) : nullptr;
            if (slot)
                slot->OnClick_SelectSlot();
            return slot != nullptr;
        }
        case AdvTouch::ClearSlots:
            if (map)
                map->ClearSlotSelectGuiList();
            return map != nullptr;
        case AdvTouch::HideStartDlg:
            return HideScreen(start);
        case AdvTouch::StartGame:
            if (start)
                start->OnClick_StartAdventureGame();
            return start != nullptr;
        case AdvTouch::SpawnMainTroops:
            if (NLobbyManager* lobby = NLobbyManager::sm_Instance.Get()) {
                lobby->SpawnMainTroops();
                return true;
            }
            return false;
        case AdvTouch::HideHeroScreen:
            return HideScreen(NSceneHeroRootGui::sm_Instance.Get());
        case AdvTouch::HideEnhanceScreen:
            return HideScreen(NSceneEnhanceRootGui::sm_Instance.Get());
        case AdvTouch::HideItemScreen:
            return HideScreen(NSceneItemRootGui::sm_Instance.Get());
    }
    // Reached only by a value outside the cases above. The switch has no default, which lets a
    // compiler warn when a new Touch value is not handled.
    return false;
}

// Returns a borrowed pointer to an object of the scene, to be neither deleted by the caller nor
// kept past the screen's life. Null means the target is not there at the moment. `arg` matters
// only for Slot.
eng::SceneObject* AdventureFind(AdvTarget target, int arg) {
    NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get();
    switch (target) {
        case AdvTarget::Slot: {
            NSceneAdventureRootGui* map = NSceneAdventureRootGui::sm_Instance.Get();
            NAdventureSlotSelectGui* slot = map ? map->FindSlotSelectGui(arg) : nullptr;
            return slot ? &slot->Owner() : nullptr;
        }
        case AdvTarget::StartDlg: {
            NStartAdventureGameDlg* start = NStartAdventureGameDlg::sm_Instance.Get();
            return start ? &start->Owner() : nullptr;
        }
        case AdvTarget::Package7Day:
            // Null can mean that there is no lobby or that its button reference is empty; the
            // caller cannot tell the two apart.
            return lobby ? lobby->m_BtnPackage7Day.Get() : nullptr;
        case AdvTarget::Package7DayRuby:
            return lobby ? lobby->m_BtnPackage7DayRuby.Get() : nullptr;
    }
    return nullptr;
}

}  // namespace

// The links are emptied first and then filled. Clearing after the assignments would wipe them out,
// and the tutorial elements would find nothing to call.
void NContentHooks::InstallTutorialAdventureElements() {
    NTutoAdventureLinks::Clear();
    NTutoAdventureLinks::sm_Touch = AdventureTouch;
    NTutoAdventureLinks::sm_Find = AdventureFind;
}
