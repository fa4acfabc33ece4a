// The scene-change tutorial elements reach the lobby and adventure managers and the lobby's screens here.
#include "client/content/NContentHooks.h"
#include "client/lobby/NBattleSelectDlgGui.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/social/post/NPostBoxGui.h"
#include "client/tutorial/elements/NTutoSceneChangeElements.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

namespace {

// Both managers are looked up at each call, so an action whose manager is absent does nothing, and
// the caller gets no result to tell it so. The cases split by owner: the adventure, hero and item
// moves go through the lobby manager, item making and the story through the rt one.
void PerformSceneAction(NTutoSceneAction action) {
    NLobbyManager* lobby = NLobbyManager::sm_Instance.Get();
    NRtLobbyManager* rtLobby = NRtLobbyManager::sm_RtInstance.Get();
    switch (action) {
    case NTutoSceneAction::ToAdventure:
    // The two actions share a branch and differ in the flag: ToAdventure passes false,
    // ToAdventureForced passes true.
    case NTutoSceneAction::ToAdventureForced:
        if (lobby) {
            lobby->ChangeToAventure(action == NTutoSceneAction::ToAdventureForced);
        }
        break;
    case NTutoSceneAction::ToHero:
        if (lobby) {
            lobby->ChangeToHero();
        }
        break;
    case NTutoSceneAction::ToItem:
        if (lobby) {
            lobby->ChangeToItem();
        }
        break;
    case NTutoSceneAction::ToItemMake:
        if (rtLobby) {
            rtLobby->ChangeToItemMake();
        }
        break;
    case NTutoSceneAction::ToStory:
        if (rtLobby) {
            rtLobby->ChangeToStory();
        }
        break;
    case NTutoSceneAction::AdventureToLobby:
        if (NAdventureManager* adventure = NAdventureManager::sm_Instance.Get()) {
            adventure->ChangeToLobby();
        }
        break;
    case NTutoSceneAction::OpenLobbyFolder:
        // The toggle is tested apart from its root, because the screen can exist while this field
        // is null.
        if (NSceneLobbyRootGui* root = NSceneLobbyRootGui::sm_Instance.Get(); root && root->m_TgFolder) {
            root->m_TgFolder->Set(true);
        }
        break;
    case NTutoSceneAction::CloseLobbyDialogs:
        // The two dialogs are tested independently, with no else, so one action closes both when
        // both are open.
        if (NPostBoxGui* post = NPostBoxGui::sm_NPostBoxGui.Get()) {
            post->OnClick_Close();
        }
        if (NBattleSelectDlgGui* select = NBattleSelectDlgGui::sm_Instance.Get()) {
            select->OnClick_Close();
        }
        break;
    }
}

// Null without the lobby screen. ItemCombine picks the combine button, and any other pointer value
// falls through to the story button, so a new enum value needs its own case here.
eng::SceneObject* ScenePointerTarget(NTutoScenePointer pointer) {
    NSceneLobbyRootGui* root = NSceneLobbyRootGui::sm_Instance.Get();
    if (!root) {
        return nullptr;
    }
    return pointer == NTutoScenePointer::ItemCombine ? root->m_BtnItemCombineObj.Get() : root->m_BtnStoryObj.Get();
}

}  // namespace

void NContentHooks::InstallTutorialSceneChanges() {
    NTutoSceneChangeHooks::sm_Perform = PerformSceneAction;
    NTutoSceneChangeHooks::sm_PointerTarget = ScenePointerTarget;
}
