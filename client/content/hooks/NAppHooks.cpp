/*
 * Wires the application shell, touch input, the camera drag and the shared screen manager to the
 * battle, lobby, hero and crafting screens. Each link is a callback in a static slot: a query
 * holds one callable that returns an answer and is set by assignment, while a hook list gathers
 * handlers through Add. The callbacks look up their screens through static instance pointers at
 * the moment they run, so a closed screen gives false, null or no action. The back key's battle
 * behaviour depends on the order of the checks inside its two queries, because the first match
 * returns.
 */
#include "client/app/NApplication.h"
#include "client/app/NCameraDragGui.h"
#include "client/app/NGameOptionGui.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/base/NUtil.h"
#include "client/battle/NBattleHooks.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/results/NGameRewardDirectGui.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/effects/NcEffectBase.h"
#include "client/content/NContentHooks.h"
#include "client/gui/NManagerBase.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"
#include "client/items/crafting/NpanelAwakenItemGui.h"
#include "client/lobby/NLobbyManager.h"
#include "client/lobby/NMessageBoxAppQuit.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/social/chat/NPanelChannelWindow.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/Camera.h"

#include <memory>
#include <utility>

// No callback registered here captures anything, so none of them keeps a screen or battle alive or
// holds a stale pointer to one. Keep it that way when adding a hook: look the target up inside the
// body.
void NContentHooks::InstallApp() {
    // Registration empties the hook lists but not the queries: every registration starts them afresh.
    NApplication::sm_AppQuitQuestionQuery = nullptr;
    NApplication::sm_ScreenPresentingQuery = nullptr;
    NApplication::sm_BattleDialogBackKeyQuery = nullptr;
    NApplication::sm_BattleBackKeyQuery = nullptr;
    NCameraDragGui::sm_BattleHoldsZoomQuery = nullptr;
    NManagerBase::sm_LobbyShownQuery = nullptr;
    NManagerBase::sm_IsGameModelQuery = nullptr;
    NUtil::sm_ServerNowQuery = nullptr;
    // The lower rooms' "now" is the session's server clock (the device clock while no session exists).
    NUtil::sm_ServerNowQuery = [] { return NSession::ServerNow(); };
    // A touch picks the scene object whose collider the main camera's ray meets first, on the layers that
    // camera shows: the lobby's heroes, the detail scenes' models and the map's places answer a tap by it.
    eng::GestureRecognizer::SetPicker([](const eng::Vector2& point) -> eng::SceneObject* {
        const eng::Camera* camera = eng::Camera::Main();
        eng::RaycastHit hit;
        // The camera test has to come first because the ray call dereferences it. No main camera
        // and a ray that meets nothing both answer null, meaning nothing was picked.
        if (!camera || !eng::Physics::RaycastFromScreen(*camera, point, hit, eng::Physics::kInfinity,
                                                        camera->CullingMask())) {
            return nullptr;
        }
        const eng::Collider* collider = hit.collider.Get();
        return collider ? &collider->Owner() : nullptr;
    });
    // The dump names the term a label's text came from (remembered at debug level only).
    eng::GuiLabel::sm_TermKeyQuery = [](std::string_view text) { return NUtil::TermKeyOf(text); };

    // The back key's quit question.
    NApplication::sm_AppQuitQuestionQuery = []() -> NGuiBase* {
        // Null while no quit box is open, so the caller can tell an open question from one still
        // to be asked.
        return NMessageBoxAppQuit::sm_Instance.Get();
    };
    NApplication::sm_OnAppQuitAsked.Add([](NApplication& app) {
        // The application keeps a reference to the box it opened, which lets it find the same box
        // again later.
        app.m_AppQuitdlg = eng::Ref<eng::SceneObject>(
            NMessageBoxAppQuit::OpenMessagAppQuit(NUtil::Localize("Message_System_EndGame")));
    });

    // The back key waits for the crafting presentations: the awaken panel's on the hero and item scenes,
    // the make and enhance screens' own.
    NApplication::sm_ScreenPresentingQuery = [](NSceneStage stage) {
        // Each case first checks that the panel exists, so a closed panel never holds the back
        // key. Stages without a case here answer false; a new screen with a presentation of its
        // own needs its own case.
        switch (stage) {
            case NSceneStage::SceneStage_Hero:
            case NSceneStage::SceneStage_Item: {
                const NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get();
                return panel && panel->IsPresentCut();
            }
            case NSceneStage::SceneStage_ItemMake: {
                const NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get();
                return make && make->IsPresentCut();
            }
            case NSceneStage::SceneStage_ItemEnhance: {
                const NSceneItemEnhanceRootGui* enhance = NSceneItemEnhanceRootGui::sm_Instance.Get();
                return enhance && enhance->IsPresentCut();
            }
            default:
                return false;
        }
    };

    // The battle's back key. The chat's channel window, then the chat window, close first; once the battle
    // is past its fail state a reward presentation on show leaves the battle before any dialog closes (the
    // presentation is a dialog itself).
    NApplication::sm_BattleDialogBackKeyQuery = [] {
        // The return after each close means one call closes one window. With both open, the
        // channel window goes and the chat window stays for the next press.
        if (NPanelChannelWindow* channels = NPanelChannelWindow::sm_Instance.Get()) {
            channels->OnClick_Close();
            return true;
        }
        if (NChatWindowGui* chat = NChatWindowGui::sm_Instance.Get()) {
            chat->OnClick_Close();
            return true;
        }
        NGameManager* battle = NGameManager::sm_GameManager.Get();
        // The comparison relies on the declaration order of the game states: the fail state and
        // every state declared before it answer false, and only later ones go on to leave the
        // battle. A state inserted into that enum can change the result here.
        if (!NGameRewardDirectGui::sm_Instance || !battle ||
            battle->GetGameState() <= NGameState::NGameState_GameFail) {
            return false;
        }
        battle->ChangePreStage();
        return true;
    };
    // The checks run from the topmost screen down: reward presentation, reward panel, game over
    // panel, tactical system, then the pause dialog. Moving one changes which screen a press
    // reaches when two exist together. False is returned only when none of them, nor the battle's
    // root screen, is there.
    NApplication::sm_BattleBackKeyQuery = [] {
        NGameManager* battle = NGameManager::sm_GameManager.Get();
        if (NGameRewardDirectGui* direct = NGameRewardDirectGui::sm_Instance.Get()) {
            direct->OnNextSignal();
            return true;
        }
        if (NPanelRewardGui* panel = NPanelRewardGui::sm_Instance.Get()) {
            panel->OnClick_RewardNext();
            return true;
        }
        // Answers true even without a battle manager, so a press over the game over panel can't
        // fall through and open the pause dialog.
        if (NPanelGameOver::sm_Instance) {
            if (battle) {
                battle->ChangePreStage();
            }
            return true;
        }
        // The instance alone is not enough: the tactical screen can exist while closed, and then
        // the press must go on to the pause branch below.
        if (NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
            tactical && tactical->IsOpenTacticalSystem()) {
            using M = NTacticalMode;
            // Each press goes back one step. From Select_Target the first press returns to
            // Select_Action, the second to Select_Hero, and the third finds no case for
            // Select_Hero and takes the default, which switches the tactical toggle off.
            switch (tactical->CurrentTacticalMode()) {
                case M::Select_Action:
                    tactical->SetTacticalMode(M::Select_Hero);
                    break;
                case M::Select_Target:
                case M::Select_Move:
                case M::Select_Hold:
                    tactical->SetTacticalMode(M::Select_Action);
                    break;
                default:
                    // Closing goes through the root screen's toggle rather than the tactical
                    // object. The press still counts as handled when the root or the toggle is
                    // absent.
                    if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
                        if (eng::GuiToggle* toggle = root->m_TgTactical.Get()) {
                            toggle->Set(false);
                        }
                    }
                    break;
            }
            return true;
        }
        if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
            root->OnClick_GamePause();
            return true;
        }
        return false;
    };

    // Leaving the game mid-battle: the battle waits behind its pause dialog, unless a cut-scene or a lesson
    // holds the screen or the dialog is already open.
    NApplication::sm_OnBackground.Add([] {
        NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
        // An existing tutorial overlay is enough to block the pause, whether or not a lesson is
        // running in it.
        if (root && !NBattleHooks::CutScenePlaying() && !NTutorialManagerGui::sm_Instance &&
            !NGamePauseDlg::sm_Instance) {
            root->OnClick_GamePause();
        }
    });

    // Answers false without a battle and in the BattleBegin state, and true in every other battle
    // state.
    NCameraDragGui::sm_BattleHoldsZoomQuery = [] {
        NGameManager* game = NGameManager::sm_GameManager.Get();
        return game && game->GetGameState() != NGameState::NGameState_BattleBegin;
    };

    NGameOptionGui::sm_OnAccountLinkRewardChanged.Add(
        [](NUpdateItemInfo& slot, std::shared_ptr<NItemInstance> item) {
            // Read before the move below: a moved-from shared_ptr is null, so testing the item
            // afterwards would hide a slot that has just been filled.
            const bool shown = item != nullptr;
            if (item) {
                slot.SetItem_Inst(std::move(item));
            }
            // Runs for a null item too. The slot is then hidden and keeps its earlier content,
            // since SetItem_Inst was skipped.
            slot.Owner().SetActive(shown);
        });

    // The effect scripts under a zero-time updater.
    NZeroTimeUpdater::sm_OnZeroTimeStart.Add([](NZeroTimeUpdater& updater) {
        // Each effect receives the address of this updater, so the clear handler below has to take
        // it back before the updater goes away.
        for (NcEffectBase* effect : updater.Owner().GetComponentsInChildren<NcEffectBase>(true)) {
            effect->SetZeroTimeUpdater(&updater);
        }
    });
    NZeroTimeUpdater::sm_OnZeroTimeClear.Add([](NZeroTimeUpdater& updater) {
        for (NcEffectBase* effect : updater.Owner().GetComponentsInChildren<NcEffectBase>(true)) {
            // Only effects that still point at this updater are released. With nested updaters an
            // effect may since have been given to another one, and clearing it blindly would cut
            // that link.
            if (effect->ZeroTimeUpdater() == &updater) {
                effect->SetZeroTimeUpdater(nullptr);
            }
        }
    });

    // The screen manager's top menu and lobby.
    NManagerBase::sm_OnTopMenuGuiSet.Add(
        [](NManagerBase::NTopMenu topMenu) { NPanelTopMenu::OpenTopMenu(topMenu); });
    NManagerBase::sm_LobbyShownQuery = [] { return static_cast<bool>(NLobbyManager::sm_Instance); };
    NManagerBase::sm_OnLobbyReentered.Add([] {
        // The lobby is set up again on the existing instance; without one the event passes with no
        // effect.
        if (NLobbyManager* lobby = NLobbyManager::sm_Instance.Get()) {
            lobby->InitLobby();
        }
    });

    // Replies the hero, item and battle screens redraw from.
    NManagerBase::sm_OnItemListAll.Add([] {
        // The three checks are independent and none returns early, because more than one of these
        // screens may be open when the list arrives.
        if (NPanelItemInvenGui* inven = NPanelItemInvenGui::sm_Instance.Get()) {
            inven->UpdateItemInven();
        }
        if (NSceneItemMakeRootGuiV3* make = NSceneItemMakeRootGuiV3::sm_Instance.Get()) {
            make->UpdatePossibleCombineCategory();
            make->UpdateCombineDataSort(false);
        }
        if (NPeriodCardUnLockPopup* popup = NPeriodCardUnLockPopup::sm_Instance.Get()) {
            popup->UpdateGui();
        }
    });
    NManagerBase::sm_OnPvpDeckIn.Add([] {
        if (NHeroDeckInfoGui* info = NHeroDeckInfoGui::sm_Instance.Get()) {
            // The shown troops are cleared before the deck is set again, so the old entries don't
            // stay beside the new ones.
            info->ClearTroopInGuiList();
            info->SetDeckInfoGui(NTroopsNo::TroopsNo_1, 0);
        }
        if (NHeroDeckInvenGui* inven = NHeroDeckInvenGui::sm_Instance.Get()) {
            inven->UpdateHeroDeckInvenBySession(false);
        }
        if (NHeroManager* hero = NHeroManager::sm_Instance.Get()) {
            hero->SetSpawnDeckList(NTroopsNo::TroopsNo_1, 0);
            hero->SetSpawnDeckList(NTroopsNo::TroopsNo_None, 0);
        }
    });
    NManagerBase::sm_OnItemEquipAsked.Add([] {
        NSession* session = NSession::sm_Session();
        if (!session) {
            return;
        }
        // The selected card and item are looked up when the request is made, not when they were
        // selected. If either GUID no longer finds its instance, no request is started.
        const auto card = NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid());
        const auto item = NItemInven::Instance().FindItemInst(session->m_SelectItemGuid);
        if (card && item) {
            // The equip request runs as a task of the session, so it isn't tied to the lifetime of
            // the screen that asked for it.
            session->StartTask(session->Process_ItemEquip(card->m_CardGuid, item->ItemGuid(), false));
        }
    });
    NManagerBase::sm_IsGameModelQuery = [] { return NGameManager::IsGameModel(); };
}
